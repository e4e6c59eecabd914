// One headless frame of the game scene while the player taps: twenty plus texts in flight.
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Screen.h"
#include "scene/GameScene.h"
#include "ui/UIController.h"

namespace {

void BM_FrameWithTwentyPlusTexts(benchmark::State& state) {
    engine::World world;
    world.SetClock(std::make_unique<engine::FakeClock>(*engine::DateTime::FromParts(2026, 12, 23, 10)));
    world.SetPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Screen::Of(world).SetSize(540, 960);
    scene::BuildGameScene(world);
    world.Frame(1.0f / 60.0f);  // start-up and the load
    vantrel::UIController& ui = *vantrel::UIController::Instance();
    int launched = 0;
    for (auto _ : state) {
        // Texts that landed are sent off again at once, from spread-out points of the screen.
        while (!ui.PlusTexts->Pool().empty()) {
            ++launched;
            ui.ShowPlusText(engine::Vector2(static_cast<float>(100 + launched * 37 % 340),
                                            static_cast<float>(200 + launched * 53 % 500)),
                            1.0f);
        }
        world.Frame(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(launched);
}
BENCHMARK(BM_FrameWithTwentyPlusTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
