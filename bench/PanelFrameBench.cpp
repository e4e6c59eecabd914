// One drawn frame of the real game scene at 540x960 with the garage's car-parts panel out and a
// finger dragging its list up and down every frame: the world's frame (the list's layout, the HUD,
// the buttons routine) and the drawing of it, with the allocations per frame beside. Needs a
// display (Xvfb with Mesa's software renderer in CI); skipped without one.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "bench/BenchWindow.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scene/GameScene.h"
#include "scene/UpgradeRows.h"
#include "tests/engine/alloc/CountingNew.h"
#include "tests/support/UpgradePanels.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kWidth = 540, kHeight = 960;
// The finger travels this far up, then as far down, over this many frames: about a row and a half
// a frame at its fastest, as a thumb flicking through the list does.
constexpr float kSwing = 300.0f;
constexpr int kSwingFrames = 40;

void BM_DrawnFramePanelScrolling540x960(benchmark::State& state) {
    benchsupport::Drawing& drawing = benchsupport::Drawing::Get();
    if (!drawing.renderer) {
        state.SkipWithError(drawing.problem.c_str());
        return;
    }
    engine::sdl::GlRenderer& renderer = *drawing.renderer;
    engine::World world;
    benchsupport::BuildGame(world, std::make_unique<engine::MemoryPreferenceStore>(), kWidth, kHeight);
    for (int i = 0; i < 120; ++i) world.Frame(kStep);  // start-up, the load, the language
    testsupport::PlayForAWhile();
    testsupport::OpenPanel(testsupport::kCarParts);
    for (int i = 0; i < 60; ++i) world.Frame(kStep);  // the panel slides out
    const engine::GameObject* list = world.scene().Find(scene::kCarPartsList);
    if (list == nullptr) {
        state.SkipWithError("no car-parts list in the scene");
        return;
    }
    const auto& scroll = *list->GetComponent<engine::ScrollView>();
    const engine::Vector2 centre = list->GetComponent<engine::RectTransform>()->screenRect().center();
    renderer.Render(world, kWidth, kHeight);  // uploads and text caches
    glFinish();

    engine::Input& input = engine::Input::Of(world);
    input.BeginFrame();
    input.FingerDown(0, centre);
    world.Frame(kStep);
    long frame = 0, moved = 0;
    float lastY = scroll.content->anchoredPosition.y;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // A triangle wave: up for kSwingFrames frames, down for as many.
        const int phase = static_cast<int>(++frame % (2 * kSwingFrames));
        const float t =
            static_cast<float>(phase < kSwingFrames ? phase : 2 * kSwingFrames - phase) / kSwingFrames;
        const auto before = testsupport::HeapAllocations();
        input.BeginFrame();
        input.FingerMove(0, centre + engine::Vector2(0.0f, kSwing * t));
        world.Frame(kStep);
        renderer.Render(world, kWidth, kHeight);
        allocations += testsupport::HeapAllocations() - before;
        glFinish();  // the frame is done only when the software renderer has drawn it
        const float y = scroll.content->anchoredPosition.y;
        if (y != lastY) ++moved;
        lastY = y;
    }
    state.counters["moved"] =
        benchmark::Counter(static_cast<double>(moved), benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawnFramePanelScrolling540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
