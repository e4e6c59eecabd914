// The UI pass alone, over a drawn frame of the real game scene at 540x960: the overview with
// nothing open and the car-parts panel out. A second UI renderer in the benchmarks' window draws
// the same canvases the game's would, timed to the software renderer's finish, so that the cost
// of the quads (programs, blending, covered panels) shows apart from the scene under them. Needs a
// display (Xvfb with Mesa's software renderer in CI); skipped without one. "cpu" is the whole
// process's processor time per pass, the software renderer's threads included: on a shared
// machine the wall-clock time says more about the neighbours.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "bench/BenchWindow.h"
#include "bench/ProcessCpu.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/sdl/GlUiRenderer.h"
#include "scene/GameScene.h"
#include "tests/support/UpgradePanels.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kWidth = 540, kHeight = 960;

void UiPass(benchmark::State& state, const testsupport::PanelToOpen* panel) {
    benchsupport::Drawing& drawing = benchsupport::Drawing::Get();
    if (!drawing.renderer) {
        state.SkipWithError(drawing.problem.c_str());
        return;
    }
    engine::sdl::GlUiRenderer ui(*drawing.text);
    std::string problem;
    if (!ui.Init(problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    engine::World world;
    benchsupport::BuildGame(world, std::make_unique<engine::MemoryPreferenceStore>(), kWidth, kHeight);
    for (int i = 0; i < 120; ++i) world.Frame(kStep);  // start-up, the load, the language
    testsupport::PlayForAWhile();
    if (panel != nullptr) testsupport::OpenPanel(*panel);
    for (int i = 0; i < 60; ++i) world.Frame(kStep);   // a panel slides out
    drawing.renderer->Render(world, kWidth, kHeight);  // the scene under the UI, uploads, text caches
    ui.Render(world, kWidth, kHeight);
    glFinish();
    int draws = 0;
    const double cpuBefore = benchsupport::ProcessCpuSeconds();
    for (auto _ : state) {
        draws = ui.Render(world, kWidth, kHeight);
        glFinish();  // the pass is done only when the software renderer has drawn it
    }
    state.counters["cpu"] = benchmark::Counter((benchsupport::ProcessCpuSeconds() - cpuBefore) * 1e3,
                                               benchmark::Counter::kAvgIterations);  // ms
    state.counters["draws"] = draws;
}

void BM_UiPassOverview540x960(benchmark::State& state) { UiPass(state, nullptr); }
void BM_UiPassCarPartsPanel540x960(benchmark::State& state) { UiPass(state, &testsupport::kCarParts); }
BENCHMARK(BM_UiPassOverview540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UiPassCarPartsPanel540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
