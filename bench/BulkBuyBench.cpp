// One Max purchase late in the game, as a press of the front tyres' button makes it in the running
// game: the quote, the prices paid one at a time, the one level change with its row refresh and
// rate recalculation, and the save.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchGame.h"
#include "economy/BulkBuy.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "scene/GameScene.h"
#include "tests/support/GameWorld.h"
#include "ui/UIController.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kLevel = 400;
constexpr int kLevelsAfforded = 50;

void BM_MaxPurchaseAtLevel400(benchmark::State& state) {
    engine::World world;
    benchsupport::BuildGame(world, testsupport::StoreWithConsent());
    for (int i = 0; i < 120; ++i) world.Frame(kStep);  // start-up, load, the language
    vantrel::UIController& ui = *vantrel::UIController::Instance();
    vantrel::MoneyController& ledger = *vantrel::MoneyController::Instance();
    vantrel::StateController& registry = *vantrel::StateController::Instance();
    // Every part at level 400, so each rate recalculation sums 400 terms a part.
    for (vantrel::Part* part : registry.AllCarParts) part->SetLevel(kLevel);
    vantrel::Part& tires = *registry.FTires;
    double balance = 0.0;
    for (int i = 0; i < kLevelsAfforded; ++i) balance += tires.CostAt(kLevel + i);
    ui.SetBulkBuyMode(vantrel::BulkBuyMode::Max);

    for (auto _ : state) {
        state.PauseTiming();
        tires.SetLevel(kLevel);
        ledger.SetResearchPoints(balance);
        state.ResumeTiming();
        ui.AddPartLevel(static_cast<int>(vantrel::Parts::FrontTires));
        benchmark::DoNotOptimize(tires.Level());
    }
    if (tires.Level() != kLevel + kLevelsAfforded) state.SkipWithError("Max did not buy the levels afforded");
}
BENCHMARK(BM_MaxPurchaseAtLevel400)->Unit(benchmark::kMicrosecond);

}  // namespace
