// The economy's two hot spots: recalculating every earning rate of a late game, and formatting
// amounts, which the UI does for every row it refreshes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/StateController.h"
#include "engine/core/World.h"
#include "flow/GameController.h"

namespace {

using namespace vantrel;

// Every part at level 400, every specialist hired: each part's yield sums 400 rounded terms.
void BM_RecalculateEverythingLateGame(benchmark::State& state) {
    engine::World world;
    engine::GameObject& object = world.scene().CreateObject("Economy");
    object.AddComponent<GameController>();
    MoneyController& ledger = object.AddComponent<MoneyController>();
    StateController& registry = object.AddComponent<StateController>();
    registry.CreateItems();
    registry.CreateAllPeople();
    registry.CreateAllCarParts();
    registry.CreateAllBuildigns();
    registry.CreateAllSponsors();
    for (Part* part : registry.AllCarParts) part->SetLevel(400);
    for (Person* person : registry.AllPeople) person->bought = true;
    for (auto _ : state) {
        ledger.RecalculateEverything();
        benchmark::DoNotOptimize(ledger.rpps);
    }
}
BENCHMARK(BM_RecalculateEverythingLateGame)->Unit(benchmark::kMicrosecond);

// A million amounts spread evenly over the magnitudes the game shows, from 0.5 to 10^36.
void BM_ToGoodStringMillion(benchmark::State& state) {
    constexpr int COUNT = 1000000;
    std::vector<double> amounts(COUNT);
    for (int i = 0; i < COUNT; ++i) amounts[static_cast<size_t>(i)] = 0.5 * std::pow(10.0, 36.0 * i / COUNT);
    const Culture culture = Culture::Invariant();
    for (auto _ : state) {
        size_t length = 0;
        for (double amount : amounts) length += Extensions::ToGoodString(amount, false, culture).size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_ToGoodStringMillion)->Unit(benchmark::kMillisecond);

}  // namespace
