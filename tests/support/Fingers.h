// A player's fingers on a headless world: taps, swipes and pinches fed to engine::Input one frame
// at a time, as the window's event pump feeds them.
#pragma once

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace testsupport {

class Fingers {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    using Check = std::function<void()>;

    // A fake clock, when given, moves with the frames as it does in play.
    explicit Fingers(engine::World& world, engine::FakeClock* clock = nullptr)
        : world_(world), clock_(clock) {}

    // One frame: the input is aged, `events` feed this frame's fingers, then the world runs.
    void Frame(const std::function<void(engine::Input&)>& events = {}) {
        engine::Input& input = engine::Input::Of(world_);
        input.BeginFrame();
        if (events) events(input);
        if (clock_ != nullptr) clock_->Advance(kStep);
        world_.Frame(kStep);
        if (afterFrame) afterFrame();
    }
    void Idle(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) Frame();
    }

    void Tap(engine::Vector2 at) {
        Frame([&](engine::Input& input) { input.FingerDown(0, at); });
        Frame([&](engine::Input& input) { input.FingerUp(0, at); });
    }
    // Taps where the main camera sees the object's position.
    void Tap(const engine::GameObject& object) { Tap(ScreenPoint(object)); }

    // Down at `from`, `steps` frames of moves to `to`, up at `to`.
    void Swipe(engine::Vector2 from, engine::Vector2 to, int steps = 10) {
        Frame([&](engine::Input& input) { input.FingerDown(0, from); });
        for (int i = 1; i <= steps; ++i) {
            const engine::Vector2 at = from + (to - from) * (static_cast<float>(i) / steps);
            Frame([&](engine::Input& input) { input.FingerMove(0, at); });
        }
        Frame([&](engine::Input& input) { input.FingerUp(0, to); });
    }

    // Two fingers either side of `centre` along x, their gap going from `fromGap` to `toGap`.
    void Pinch(engine::Vector2 centre, float fromGap, float toGap, int steps = 10) {
        const auto at = [&](float gap, float side) {
            return centre + engine::Vector2(side * gap * 0.5f, 0.0f);
        };
        Frame([&](engine::Input& input) {
            input.FingerDown(0, at(fromGap, -1));
            input.FingerDown(1, at(fromGap, 1));
        });
        for (int i = 1; i <= steps; ++i) {
            const float gap = fromGap + (toGap - fromGap) * (static_cast<float>(i) / steps);
            Frame([&](engine::Input& input) {
                input.FingerMove(0, at(gap, -1));
                input.FingerMove(1, at(gap, 1));
            });
        }
        Frame([&](engine::Input& input) {
            input.FingerUp(0, at(toGap, -1));
            input.FingerUp(1, at(toGap, 1));
        });
    }

    void Back() {
        Frame([](engine::Input& input) { input.BackPressed(); });
    }

    static engine::Vector2 ScreenPoint(const engine::GameObject& object) {
        const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(object.transform().position());
        return {p.x, p.y};
    }

    // Runs after every frame: a test's invariant, checked all along a gesture.
    Check afterFrame;

private:
    engine::World& world_;
    engine::FakeClock* clock_;
};

}  // namespace testsupport
