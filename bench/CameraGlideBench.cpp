// One headless frame of the game scene while the camera glides after a pan: the overview's
// per-frame cost on top of the controllers'.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchGame.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "interaction/CameraMoveController.h"
#include "scene/GameScene.h"
#include "tests/support/GameWorld.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kGlideFrames = 30;  // a glide lasts half a second

void BM_GameFrameCameraGliding(benchmark::State& state) {
    engine::World world;
    benchsupport::BuildGame(world, testsupport::StoreWithConsent());  // a new game past its consent
    world.Frame(kStep);  // start-up and load
    auto* camera = vantrel::CameraMoveController::Instance();
    if (camera == nullptr) {
        state.SkipWithError("the game scene has no camera controller");
        return;
    }
    int frame = 0;
    float direction = 1.0f;
    for (auto _ : state) {
        // A new pan every half second, back and forth, so the frames between are a glide.
        if (frame++ % kGlideFrames == 0) {
            direction = -direction;
            camera->SwipeMove(engine::Vector3(0.3f * direction, 0.2f * direction, 0.0f));
        }
        world.Frame(kStep);
    }
    benchmark::DoNotOptimize(camera->transform().position());
}
BENCHMARK(BM_GameFrameCameraGliding)->Unit(benchmark::kMicrosecond);

}  // namespace
