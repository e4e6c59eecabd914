// Touches for headless tests, fed through engine::Input the way the window's event pump feeds
// them: the events of a frame, then the frame.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace testsupport {

class Fingers {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit Fingers(engine::World& world) : world_(&world) {}

    // Where the main camera shows a scene object's origin, in screen pixels.
    static engine::Vector2 ScreenPointOf(const engine::GameObject& object) {
        const engine::Camera* camera = engine::Camera::Main();
        if (camera == nullptr) return engine::Vector2(-1.0f);
        const engine::Vector3 point = camera->WorldToScreenPoint(object.transform().position());
        return {point.x, point.y};
    }

    // One frame whose input is what `events` does.
    void Frame(const std::function<void(engine::Input&)>& events = {}) {
        engine::Input& input = engine::Input::Of(*world_);
        input.BeginFrame();
        if (events) events(input);
        world_->Frame(kStep);
    }
    // A finger down in one frame and up in the next: two frames.
    void Tap(engine::Vector2 at, int finger = 0) {
        Frame([&](engine::Input& input) { input.FingerDown(finger, at); });
        Frame([&](engine::Input& input) { input.FingerUp(finger, at); });
    }
    void TapObject(const engine::GameObject& object, int finger = 0) { Tap(ScreenPointOf(object), finger); }
    // Frames without input, for about `seconds`.
    void Idle(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5); i < n; ++i) Frame();
    }

private:
    engine::World* world_;
};

}  // namespace testsupport
