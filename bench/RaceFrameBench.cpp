// A frame of the game scene during a race: the car on the circuit through its zones, the ghost
// replaying its lap, the race recording its samples, the drive camera and read-outs, and the
// ordinary cars on the road beside the compound (none, or twenty). Headless, and drawn at 540x960
// in the benchmarks' one window (skipped without a display). The race is made endless so every
// measured frame is a race frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "bench/BenchGame.h"
#include "bench/BenchWindow.h"
#include "driving/CarMoveController.h"
#include "driving/PublicCarPoolController.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/sdl/GlRenderer.h"
#include "flow/GameController.h"
#include "scene/GameScene.h"
#include "tests/engine/alloc/CountingNew.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kWidth = 540, kHeight = 960;

// The game scene three seconds into an endless race with a ghost ahead and `cars` on the road;
// false when the race did not start.
bool StartRace(engine::World& world, int cars) {
    benchsupport::BuildGame(world, std::make_unique<engine::MemoryPreferenceStore>(), kWidth, kHeight);
    auto& pool = *world.FindInstance<vantrel::PublicCarPoolController>();
    pool.poolSize = cars;
    // All of them out within a second, crawling so that none leaves the road while measured.
    pool.cooldownMin = pool.cooldownMax = 0.02f;
    pool.speedMin = pool.speedMax = 0.002f;
    world.Frame(kStep);
    auto* game = vantrel::GameController::Instance();
    vantrel::StateController::Instance()->Garage->SetLevel(20);
    vantrel::MoneyController::Instance()->SetMoney(5000.0);
    vantrel::CarMoveController::Instance()->lapsToMake = 1000000;
    vantrel::GhostLap lap;  // ten minutes of a ghost a little ahead of the car
    for (int i = 0; i <= 6000; ++i)
        lap.emplace_back(static_cast<float>(i) * 0.1f, static_cast<float>(i % 80) * 26.0f);
    game->ghostCarPositions = lap;
    game->Drive();
    for (int i = 0;
         i < 60 * 40 && !(game->gameState() == vantrel::GameState::Race && game->driveElapsed > 3.0f); ++i)
        world.Frame(kStep);
    return game->gameState() == vantrel::GameState::Race;
}

void Report(benchmark::State& state, engine::World& world, std::uint64_t allocations) {
    const auto* game = vantrel::GameController::Instance();
    long onRoad = 0;
    if (const engine::GameObject* cars = world.scene().Find("Public Cars"))
        for (const engine::Transform* car : cars->transform().children())
            onRoad += car->gameObject().activeSelf() ? 1 : 0;
    state.counters["onRoad"] = static_cast<double>(onRoad);
    state.counters["ghost"] = game->ghostCar != nullptr && game->ghostCar->activeSelf() ? 1 : 0;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_RaceFrameCarGhostRecording(benchmark::State& state) {
    engine::World world;
    if (!StartRace(world, static_cast<int>(state.range(0)))) {
        state.SkipWithError("the race did not start");
        return;
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = testsupport::HeapAllocations();
        world.Frame(kStep);
        allocations += testsupport::HeapAllocations() - before;
    }
    Report(state, world, allocations);
}
BENCHMARK(BM_RaceFrameCarGhostRecording)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_RaceFrameDrawn540x960(benchmark::State& state) {
    benchsupport::Drawing& drawing = benchsupport::Drawing::Get();
    if (!drawing.renderer) {
        state.SkipWithError(drawing.problem.c_str());
        return;
    }
    engine::sdl::GlRenderer& renderer = *drawing.renderer;
    engine::World world;
    if (!StartRace(world, static_cast<int>(state.range(0)))) {
        state.SkipWithError("the race did not start");
        return;
    }
    renderer.Render(world, kWidth, kHeight);  // uploads and text caches
    glFinish();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = testsupport::HeapAllocations();
        world.Frame(kStep);
        renderer.Render(world, kWidth, kHeight);
        allocations += testsupport::HeapAllocations() - before;
        glFinish();  // the frame is done only when the software renderer has drawn it
    }
    Report(state, world, allocations);
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["draws"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_RaceFrameDrawn540x960)->Arg(20)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
