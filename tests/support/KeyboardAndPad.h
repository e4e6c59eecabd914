// A player at a keyboard or with a gamepad on a headless game: SDL's key events go through the
// window's key mapper, a pad's through SdlGamepads, one frame at a time as the window runs them.
#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sdl/SdlGamepads.h"
#include "engine/sdl/SdlInputMapper.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LibraryLeaks.h"

namespace testsupport {

class KeyboardAndPad {
public:
    explicit KeyboardAndPad(GameWorld& game) : game_(game) {}

    // Starts SDL's controller subsystem, for the tests that plug a pad in.
    bool OpenGamepads(std::string& problem) {
        libraryLeaks_.emplace();
        return gamepads.Open(problem);
    }

    // One frame: the input aged, `events` (SDL events a test makes) and SDL's own queue handed to
    // the mapper and the pads, then the game runs.
    void Frame(const std::function<void()>& events = {}) {
        engine::Input& input = engine::Input::Of(game_.world);
        now_ += 16;
        mapper.BeginFrame(input, now_);
        if (events) events();
        SDL_Event event;
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
            SDL_PumpEvents();
            while (SDL_PollEvent(&event)) gamepads.Handle(event, input, now_);
            gamepads.Update(input, now_);
        }
        game_.clock->Advance(GameWorld::kStep);
        game_.world.Frame(GameWorld::kStep);
    }
    void Idle(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / GameWorld::kStep + 0.5f); ++i) Frame();
    }
    // Frames until `done` holds, at most `seconds` of them; whether it came true.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10.0f) {
        for (int i = 0; i < static_cast<int>(seconds / GameWorld::kStep) && !done(); ++i) Frame();
        return done();
    }

    // A key pressed and let go within one frame.
    void Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        Frame([&] {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = sym;
            key.key.keysym.mod = mod;
            mapper.Handle(key, engine::Input::Of(game_.world));
            key.type = SDL_KEYUP;
            mapper.Handle(key, engine::Input::Of(game_.world));
        });
    }

    // The control in the focus ring, or nullptr.
    engine::Selectable* Focused() const {
        auto* events = game_.world.FindInstance<engine::EventSystem>();
        return events ? events->focused() : nullptr;
    }

private:
    // SDL's controller subsystem keeps a desktop-bus allocation past its end: ignored from the
    // moment it starts until after it is closed (the pads go first, this after them).
    std::optional<IgnoreLibraryLeaks> libraryLeaks_;

public:
    engine::sdl::SdlInputMapper mapper;
    engine::sdl::SdlGamepads gamepads;

private:
    GameWorld& game_;
    std::uint32_t now_ = 1000;
};

}  // namespace testsupport
