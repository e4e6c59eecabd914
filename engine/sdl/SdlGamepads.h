// Gamepads through SDL's game controller API: every pad plugged in (at start or later) is opened
// and every one pulled out is closed, and their buttons and left stick become the input's
// navigation actions: A confirms, B is back, the d-pad and the stick move the focus, the shoulder
// buttons step through tabs.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine::sdl {

// Owns the controller subsystem and the open pads for its lifetime (one per window session). A
// direction held on a d-pad or past the stick's dead zone moves once at once, then repeats after
// kRepeatDelayMs every kRepeatEveryMs, like a held key.
class SdlGamepads {
public:
    static constexpr int kDeadZone = 12000;  // of 32767: a resting stick drifts well below this
    static constexpr std::uint32_t kRepeatDelayMs = 400;
    static constexpr std::uint32_t kRepeatEveryMs = 120;

    SdlGamepads() = default;
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;
    ~SdlGamepads();

    // Starts SDL's controller subsystem; the pads already plugged in then arrive as added
    // events. On failure (the text says why) the game stays playable without pads.
    bool Open(std::string& error);
    // Adds and removes pads, turns their buttons into actions and notes where the sticks are.
    void Handle(const SDL_Event& event, Input& input, std::uint32_t nowMs);
    // Once a frame, after its events: judges each stick from both its axes (so the two events of
    // one diagonal push never read as two moves) and fires the repeats due by now.
    void Update(Input& input, std::uint32_t nowMs);
    int count() const { return static_cast<int>(pads_.size()); }

private:
    // One source of a direction (the d-pad or the stick): since when it is held, how often it
    // has repeated.
    struct Held {
        int direction = -1;  // a NavigationAction from Up to Right, or -1 for none
        std::uint32_t since = 0;
        std::uint32_t repeats = 0;
    };
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        int stickX = 0, stickY = 0;
        Held dpad, stick;
    };
    Pad* Find(SDL_JoystickID id);
    void Add(int deviceIndex);
    void Remove(SDL_JoystickID id);
    void Button(Pad& pad, std::uint8_t button, bool down, Input& input, std::uint32_t nowMs);
    void Stick(Pad& pad, Input& input, std::uint32_t nowMs);
    static void Hold(Held& held, int direction, Input& input, std::uint32_t nowMs);
    static void Repeat(Held& held, Input& input, std::uint32_t nowMs);

    bool open_ = false;
    std::vector<Pad> pads_;
};

}  // namespace engine::sdl
