// A frame of the game scene during a race, headless: the car on the circuit through its zones,
// the ghost replaying its lap, the race recording its samples, the drive camera and read-outs.
// The race is made endless so every measured frame is a race frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "driving/CarMoveController.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Screen.h"
#include "flow/GameController.h"
#include "scene/GameScene.h"
#include "tests/engine/alloc/CountingNew.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void BM_RaceFrameCarGhostRecording(benchmark::State& state) {
    engine::World world;
    world.SetClock(std::make_unique<engine::FakeClock>(*engine::DateTime::FromParts(2026, 12, 23, 10)));
    world.SetPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Screen::Of(world).SetSize(540, 960);
    scene::BuildGameScene(world);
    world.Frame(kStep);
    auto* game = vantrel::GameController::Instance();
    auto* car = vantrel::CarMoveController::Instance();
    vantrel::StateController::Instance()->Garage->SetLevel(20);
    vantrel::MoneyController::Instance()->SetMoney(5000.0);
    car->lapsToMake = 1000000;
    vantrel::GhostLap lap;  // ten minutes of a ghost a little ahead of the car
    for (int i = 0; i <= 6000; ++i) lap.emplace_back(static_cast<float>(i) * 0.1f, static_cast<float>(i % 80) * 26.0f);
    game->ghostCarPositions = lap;
    game->Drive();
    for (int i = 0; i < 60 * 40 && !(game->gameState() == vantrel::GameState::Race && game->driveElapsed > 3.0f); ++i)
        world.Frame(kStep);
    if (game->gameState() != vantrel::GameState::Race) {
        state.SkipWithError("the race did not start");
        return;
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = testsupport::HeapAllocations();
        world.Frame(kStep);
        allocations += testsupport::HeapAllocations() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["ghost"] = game->ghostCar != nullptr && game->ghostCar->activeSelf() ? 1 : 0;
}
BENCHMARK(BM_RaceFrameCarGhostRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
