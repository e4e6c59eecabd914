#include "app/HeadlessRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/Bot.h"
#include "app/ExitCodes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "scene/GameScene.h"

namespace app {

namespace {

constexpr int kStepsPerSecond = 60;
constexpr float kStep = 1.0f / kStepsPerSecond;

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

// One frame, and the silent sound device: sources play on and end as they would with sound. The
// bot's fingers go in as the window's events would, between frames.
void Step(engine::World& world, Bot* bot) {
    if (bot != nullptr) {
        engine::Input::Of(world).BeginFrame();
        bot->Drive(world, kStep);
    }
    world.Frame(kStep);
    engine::AudioMixer::Of(world).Advance(kStep);
}

int Finish(engine::World& world, const Bot* bot) {
    // A restart replaced the saved game: the old one must not be saved over it.
    if (engine::Application::Of(world).restartRequested()) return kExitDone;
    const bool saved = scene::EndGame(world);
    if (bot != nullptr) std::cout << bot->Summary(world) << std::endl;
    return saved ? kExitDone : kExitNotSaved;
}

}  // namespace

int RunHeadless(engine::World& world, std::optional<double> seconds, Bot* bot) {
    world.time().targetFrameRate = kStepsPerSecond;
    if (seconds) {
        // The command line refuses these already; the check here keeps the step count defined.
        if (!(*seconds > 0.0 && *seconds <= kMaxRunSeconds)) {
            engine::Log::Warning(fmt::format("vantrel: cannot run {} seconds", *seconds));
            return kExitUsage;
        }
        const long long steps = std::max(1LL, std::llround(*seconds * kStepsPerSecond));
        for (long long i = 0; i < steps && !engine::Application::Of(world).endRequested(); ++i)
            Step(world, bot);
        return Finish(world, bot);
    }
    stopRequested = 0;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    auto next = std::chrono::steady_clock::now();
    while (!stopRequested && !engine::Application::Of(world).endRequested()) {
        Step(world, bot);
        next += std::chrono::microseconds(1'000'000 / kStepsPerSecond);
        std::this_thread::sleep_until(next);
    }
    return Finish(world, bot);
}

}  // namespace app
