// A headless world with one canvas and a finger to touch it with, for the UI toolkit's tests.
#pragma once

#include <functional>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"

namespace uitest {

struct UiTestWorld {
    engine::World world;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* root = nullptr;

    explicit UiTestWorld(int width = 540, int height = 960, float match = 0.0f) {
        engine::Screen::Of(world).SetSize(width, height);
        canvas = &engine::UiFactory::CreateCanvas(world, "Canvas", match);
        root = canvas->gameObject().GetComponent<engine::RectTransform>();
        world.Frame(1.0f / 60.0f);  // start-up
    }

    engine::Input& input() { return engine::Input::Of(world); }
    engine::EventSystem& events() { return *engine::Instance<engine::EventSystem>(); }

    // One frame in which `feed` gives the input its events.
    void Frame(const std::function<void(engine::Input&)>& feed = {}) {
        input().BeginFrame();
        if (feed) feed(input());
        world.Frame(1.0f / 60.0f);
    }
    void Press(engine::Vector2 at, int finger = 0) {
        Frame([&](engine::Input& in) { in.FingerDown(finger, at); });
    }
    void Move(engine::Vector2 at, int finger = 0) {
        Frame([&](engine::Input& in) { in.FingerMove(finger, at); });
    }
    void Release(engine::Vector2 at, int finger = 0) {
        Frame([&](engine::Input& in) { in.FingerUp(finger, at); });
    }
    void Tap(engine::Vector2 at) {
        Press(at);
        Release(at);
    }
    // The mouse over `at` and its wheel turned by `notches` (y up) in one frame.
    void Wheel(engine::Vector2 at, engine::Vector2 notches) {
        Frame([&](engine::Input& in) {
            in.MouseMove(at);
            in.MouseWheel(notches);
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

}  // namespace uitest
