// The HUD's per-frame work (counters and rates rewritten from the ledger) and one pass of the buy
// buttons' affordability routine with every building panel present and every row showing.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchGame.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Resources.h"
#include "scene/GameScene.h"
#include "tests/support/GameWorld.h"
#include "scene/RowIcons.h"
#include "tests/engine/alloc/CountingNew.h"
#include "ui/UIController.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Game {
    Game() {
        benchsupport::BuildGame(world, testsupport::StoreWithConsent());  // a new game past its consent
        for (int i = 0; i < 120; ++i) world.Frame(kStep);  // start-up, load, the language
        ui = vantrel::UIController::Instance();
        ledger = vantrel::MoneyController::Instance();
    }
    engine::World world;
    vantrel::UIController* ui = nullptr;
    vantrel::MoneyController* ledger = nullptr;
};

void BM_HudUpdate(benchmark::State& state) {
    Game game;
    double balance = 1234567.0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // The balances move every frame, as the ledger's per-second earnings make them.
        balance += 17.25;
        game.ledger->SetResearchPoints(balance);
        game.ledger->SetMoney(balance * 0.5);
        const auto before = testsupport::HeapAllocations();
        game.ui->UpdateHud();
        allocations += testsupport::HeapAllocations() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HudUpdate)->Unit(benchmark::kMicrosecond);

void BM_ButtonsPassEveryRowActive(benchmark::State& state) {
    Game game;
    vantrel::StateController& registry = *vantrel::StateController::Instance();
    // Every part, specialist and sponsor on show, in every panel at once.
    for (vantrel::Part* part : registry.AllCarParts) part->SetLevel(60);
    for (vantrel::Sponsor* sponsor : registry.AllSponsors) sponsor->SetLevel(3);
    vantrel::UIController& ui = *game.ui;
    for (engine::GameObject* panel :
         {ui.CarAndGaragePanel, ui.PaintPanel, ui.DynoPanel, ui.AeroPanel, ui.OfficePanel})
        panel->SetActive(true);
    for (auto& row : ui.StaffRows) row.row->SetActive(true);
    double balance = 1e12;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // Alternating either side of many costs, so buttons really change state.
        balance = balance > 1e12 ? 1e6 : 1e15;
        game.ledger->SetResearchPoints(balance);
        game.ledger->SetMoney(balance);
        const auto before = testsupport::HeapAllocations();
        ui.UpdateButtonsOnce();
        allocations += testsupport::HeapAllocations() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ButtonsPassEveryRowActive)->Unit(benchmark::kMicrosecond);

// Drawing every row icon (480 pictures), which each new game scene does once.
void BM_RegisterRowIcons(benchmark::State& state) {
    for (auto _ : state) {
        engine::World world;
        scene::RegisterRowIcons(engine::Resources::Of(world));
    }
}
BENCHMARK(BM_RegisterRowIcons)->Unit(benchmark::kMillisecond);

}  // namespace
