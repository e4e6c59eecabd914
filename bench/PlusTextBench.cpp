// One headless frame of the game scene while the player taps: twenty plus texts in flight, with
// and without the camera gliding after a pan at the same time.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchGame.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Screen.h"
#include "interaction/CameraMoveController.h"
#include "scene/GameScene.h"
#include "tests/support/GameWorld.h"
#include "ui/UIController.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void FrameWithTwentyPlusTexts(benchmark::State& state, bool gliding) {
    engine::World world;
    benchsupport::BuildGame(world, testsupport::StoreWithConsent(), 540, 960);  // a new game past its consent
    world.Frame(kStep);  // start-up and the load
    vantrel::UIController& ui = *vantrel::UIController::Instance();
    vantrel::CameraMoveController* camera = vantrel::CameraMoveController::Instance();
    int launched = 0, frame = 0;
    for (auto _ : state) {
        // Texts that landed are sent off again at once, from spread-out points of the screen.
        while (!ui.PlusTexts->Pool().empty()) {
            ++launched;
            ui.ShowPlusText(engine::Vector2(static_cast<float>(100 + launched * 37 % 340),
                                            static_cast<float>(200 + launched * 53 % 500)),
                            1.0f);
        }
        // A pan every half second, back and forth: the frames between are a glide.
        if (gliding && camera != nullptr && frame++ % 30 == 0)
            camera->SwipeMove(engine::Vector3(frame % 60 == 1 ? 0.3f : -0.3f, 0.2f, 0.0f));
        world.Frame(kStep);
    }
    benchmark::DoNotOptimize(launched);
}

void BM_FrameWithTwentyPlusTexts(benchmark::State& state) { FrameWithTwentyPlusTexts(state, false); }
void BM_FrameWithTwentyPlusTextsCameraGliding(benchmark::State& state) {
    FrameWithTwentyPlusTexts(state, true);
}
BENCHMARK(BM_FrameWithTwentyPlusTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTwentyPlusTextsCameraGliding)->Unit(benchmark::kMicrosecond);

}  // namespace
