#include "app/HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "scene/GameScene.h"

namespace app {

namespace {

constexpr int kStepsPerSecond = 60;
constexpr float kStep = 1.0f / kStepsPerSecond;

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

// One frame, and the silent sound device: sources play on and end as they would with sound.
void Step(engine::World& world) {
    world.Frame(kStep);
    engine::AudioMixer::Of(world).Advance(kStep);
}

}  // namespace

int RunHeadless(engine::World& world, std::optional<double> seconds) {
    world.time().targetFrameRate = kStepsPerSecond;
    if (seconds) {
        const long long steps = std::max(1LL, std::llround(*seconds * kStepsPerSecond));
        for (long long i = 0; i < steps && !engine::Application::Of(world).quitRequested(); ++i) Step(world);
        scene::EndGame(world);
        return 0;
    }
    stopRequested = 0;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    auto next = std::chrono::steady_clock::now();
    while (!stopRequested && !engine::Application::Of(world).quitRequested()) {
        Step(world);
        next += std::chrono::microseconds(1'000'000 / kStepsPerSecond);
        std::this_thread::sleep_until(next);
    }
    scene::EndGame(world);
    return 0;
}

}  // namespace app
