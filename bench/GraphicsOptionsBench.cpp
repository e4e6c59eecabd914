// A drawn frame of the game scene's opening overview at 540x960 under each setting of the graphics
// options: shadows and snow on and off, anti-aliasing off and at two samples, and the 30-frames mode (its
// reduced resolution without anti-aliasing, shadows and snow off); and a drawn frame of the part-change show
// in the garage, the show started again each time it ends. Needs a display (Xvfb with Mesa's software
// renderer in CI); skipped without one. BM_RenderFrame540x960 is the frame-cost baseline these stand beside.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>

#include "bench/BenchGame.h"
#include "bench/BenchWindow.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Screen.h"
#include "engine/sdl/GlRenderer.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "scene/GameScene.h"
#include "scene/SceneNames.h"
#include "tests/engine/alloc/CountingNew.h"
#include "tests/support/GameWorld.h"
#include "ui/CarModelController.h"
#include "ui/GraphicsController.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kWidth = 540, kHeight = 960;

struct Options {
    const char* name;
    bool shadows, snow;
    int antiAliasing;  // samples a pixel
    bool fps30;
};
// The first is a new game's.
constexpr Options kOptions[] = {
    {"shadows off, snow on", false, true, 4, false},
    {"shadows on, snow on", true, true, 4, false},
    {"shadows off, snow off", false, false, 4, false},
    {"shadows on, snow off", true, false, 4, false},
    {"no anti-aliasing", false, true, 0, false},
    {"30 frames", false, false, 4, true},
    {"two samples (software renderer)", false, true, 2, false},
};

// A new game past its consent, two seconds in, at the opening overview.
void StartGame(engine::World& world) {
    benchsupport::BuildGame(world, testsupport::StoreWithConsent(), kWidth, kHeight);
    for (int i = 0; i < 120; ++i) world.Frame(kStep);  // start-up, the load, the snow guard
}

void Report(benchmark::State& state, const engine::sdl::GlRenderer& renderer, std::uint64_t allocations) {
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["shadows"] = renderer.stats().shadows ? 1 : 0;
    state.counters["samples"] = renderer.stats().samples;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_OverviewFrameDrawn540x960(benchmark::State& state) {
    benchsupport::Drawing& drawing = benchsupport::Drawing::Get();
    if (!drawing.renderer) {
        state.SkipWithError(drawing.problem.c_str());
        return;
    }
    engine::sdl::GlRenderer& renderer = *drawing.renderer;
    const Options& options = kOptions[state.range(0)];
    engine::World world;
    StartGame(world);
    auto& graphics = *vantrel::GraphicsController::Instance();
    if (options.fps30) {
        graphics.Switch30fps(true);
    } else {
        graphics.ShowShadows(options.shadows);
        graphics.ShowSnow(options.snow);
        engine::GraphicsSettings::Of(world).antiAliasing = options.antiAliasing;
    }
    world.Frame(kStep);
    renderer.Render(world, kWidth, kHeight);  // uploads, text caches, the shadow map
    glFinish();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = testsupport::HeapAllocations();
        world.Frame(kStep);
        renderer.Render(world, kWidth, kHeight);
        allocations += testsupport::HeapAllocations() - before;
        glFinish();  // the frame is done only when the software renderer has drawn it
    }
    Report(state, renderer, allocations);
    state.SetLabel(options.name);
}
BENCHMARK(BM_OverviewFrameDrawn540x960)
    ->DenseRange(0, static_cast<int>(std::size(kOptions)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// In the garage with a new game's options: the front wing is set to one of its model thresholds
// whenever no show is running, so every measured frame is one of a show (the flights, the car
// apart and together, the swap).
void BM_PartChangeShowFrameDrawn540x960(benchmark::State& state) {
    benchsupport::Drawing& drawing = benchsupport::Drawing::Get();
    if (!drawing.renderer) {
        state.SkipWithError(drawing.problem.c_str());
        return;
    }
    engine::sdl::GlRenderer& renderer = *drawing.renderer;
    engine::World world;
    StartGame(world);
    auto* camera = vantrel::CameraMoveController::Instance();
    engine::GameObject* garage = world.scene().Find(scene::names::kGarage);
    auto* cars = vantrel::CarModelController::Instance();
    vantrel::Part* wing = vantrel::StateController::Instance()->FWing.get();
    if (camera == nullptr || garage == nullptr || cars == nullptr || wing == nullptr) {
        state.SkipWithError("the game scene lacks the garage, its car or the camera");
        return;
    }
    garage->GetComponent<vantrel::ClickHandle>()->OnTouch(garage, engine::Vector2(0.0f));
    for (int i = 0; i < 60 * 5 && !camera->IsCameraDown; ++i) world.Frame(kStep);
    if (!camera->IsCameraDown) {
        state.SkipWithError("the camera did not come down into the garage");
        return;
    }
    renderer.Render(world, kWidth, kHeight);
    glFinish();
    const auto& thresholds = wing->Thresholds();
    size_t next = 0;
    long shows = 0, showFrames = 0;
    bool asked = false;  // a change is asked for and its show has not begun yet
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        if (!cars->changingPart && !asked) {
            // A threshold after the last one wraps round to the first: each is a model change.
            wing->SetLevel(thresholds[next++ % thresholds.size()]);
            asked = true;
            ++shows;
        }
        const auto before = testsupport::HeapAllocations();
        world.Frame(kStep);
        renderer.Render(world, kWidth, kHeight);
        allocations += testsupport::HeapAllocations() - before;
        glFinish();
        if (cars->changingPart) asked = false;
        showFrames += cars->changingPart ? 1 : 0;
    }
    Report(state, renderer, allocations);
    state.counters["shows"] = static_cast<double>(shows);
    state.counters["inShow"] =
        benchmark::Counter(static_cast<double>(showFrames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PartChangeShowFrameDrawn540x960)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
