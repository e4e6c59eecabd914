/*
 * Turns SDL's controller events into presses on Input. Handle opens and closes pads and acts on
 * buttons at once, but only stores where the stick is; Update later judges the stored position and
 * fires repeats. The d-pad and the stick each keep their own Held: Hold starts or ends a
 * direction, and Repeat adds the moves due while it lasts. Open comes first, then each frame its
 * events and one Update, with nowMs taken from the same clock throughout.
 */
#include "engine/sdl/SdlGamepads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// Has to equal the default of Held::direction, or a pad just added would seem to hold a direction.
constexpr int kNone = -1;

int Direction(NavigationAction action) { return static_cast<int>(action); }

}  // namespace

SdlGamepads::~SdlGamepads() {
    // The handles belong to the subsystem, so they are closed before it quits.
    for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
    pads_.clear();
    if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Open(std::string& error) {
    // SDL counts subsystem starts; starting once keeps the destructor's single quit in balance.
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        error = SDL_GetError();
        return false;
    }
    open_ = true;
    return true;
}

// The pointer is into pads_, so it holds only until Add or Remove changes the vector.
SdlGamepads::Pad* SdlGamepads::Find(SDL_JoystickID id) {
    for (Pad& pad : pads_)
        if (pad.id == id) return &pad;
    return nullptr;
}

void SdlGamepads::Add(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Line(std::string("gamepad refused: ") + SDL_GetError());
        return;
    }
    // An added event carries a device index, which shifts as devices come and go; the later events
    // carry the instance id, so the pad is kept under that.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL announces a pad already open again when the subsystem starts; one handle is enough.
    if (Find(id) != nullptr) {
        // SDL counts opens of one device, so this gives back only the extra one and the stored
        // handle stays good.
        SDL_GameControllerClose(controller);
        return;
    }
    Pad pad;
    pad.controller = controller;
    pad.id = id;
    pads_.push_back(pad);
    const char* name = SDL_GameControllerName(controller);
    Log::Line(std::string("gamepad connected: ") + (name != nullptr ? name : "unnamed"));
}

void SdlGamepads::Remove(SDL_JoystickID id) {
    const auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; });
    // A pad that Add could not open has no entry here, yet its removal is still announced.
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->controller);
    pads_.erase(it);
    Log::Line("gamepad disconnected");
}

void SdlGamepads::Hold(Held& held, int direction, Input& input, std::uint32_t nowMs) {
    // Stick calls this every frame; an unchanged direction must keep its start time, or the repeat
    // delay would never run out.
    if (direction == held.direction) return;
    held.direction = direction;
    held.since = nowMs;
    held.repeats = 0;
    if (direction != kNone) input.NavigationPressed(static_cast<NavigationAction>(direction));
}

void SdlGamepads::Repeat(Held& held, Input& input, std::uint32_t nowMs) {
    if (held.direction == kNone || nowMs - held.since < kRepeatDelayMs) return;
    // A frame that came late catches up with the moves it missed, as a held key's repeats queue.
    const std::uint32_t due = (nowMs - held.since - kRepeatDelayMs) / kRepeatEveryMs + 1;
    // Held for 650 ms, due is (650 - 400) / 120 + 1 = 3, for the repeats at 400, 520 and 640 ms;
    // those already counted in repeats are not fired again.
    for (; held.repeats < due; ++held.repeats)
        input.NavigationPressed(static_cast<NavigationAction>(held.direction));
}

void SdlGamepads::Update(Input& input, std::uint32_t nowMs) {
    for (Pad& pad : pads_) {
        // The stick is judged before the repeats, so a direction let go or changed in this frame
        // does not repeat once more.
        Stick(pad, input, nowMs);
        Repeat(pad.dpad, input, nowMs);
        Repeat(pad.stick, input, nowMs);
    }
}

void SdlGamepads::Button(Pad& pad, std::uint8_t button, bool down, Input& input, std::uint32_t nowMs) {
    // The newest press takes over: with Up held, pressing Right moves right and restarts the
    // delay, and letting go of Right ends the hold even if Up is still down.
    const auto dpad = [&](NavigationAction action) {
        // Releasing a d-pad button other than the one held (a roll between two) keeps the hold.
        if (down)
            Hold(pad.dpad, Direction(action), input, nowMs);
        else if (pad.dpad.direction == Direction(action))
            Hold(pad.dpad, kNone, input, nowMs);
    };
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            dpad(NavigationAction::Up);
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            dpad(NavigationAction::Down);
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            dpad(NavigationAction::Left);
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            dpad(NavigationAction::Right);
            return;
        default:
            break;
    }
    if (!down) return;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            input.NavigationPressed(NavigationAction::Confirm);
            return;
        case SDL_CONTROLLER_BUTTON_B:
            input.BackPressed();
            return;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            input.NavigationPressed(NavigationAction::PreviousTab);
            return;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            input.NavigationPressed(NavigationAction::NextTab);
            return;
        default:
            return;
    }
}

void SdlGamepads::Stick(Pad& pad, Input& input, std::uint32_t nowMs) {
    // The positions are kept as int, so the axis's lowest value, -32768, has a positive
    // counterpart here.
    const int ax = std::abs(pad.stickX), ay = std::abs(pad.stickY);
    int direction = kNone;
    // The axis pushed further wins, so a diagonal moves one way at a time. SDL's y grows downwards.
    if (std::max(ax, ay) > kDeadZone) {
        // With x 15000 and y -20000 the vertical axis wins and the move is Up; equal pushes also
        // count as vertical.
        if (ax > ay)
            direction = Direction(pad.stickX > 0 ? NavigationAction::Right : NavigationAction::Left);
        else
            direction = Direction(pad.stickY > 0 ? NavigationAction::Down : NavigationAction::Up);
    }
    Hold(pad.stick, direction, input, nowMs);
}

void SdlGamepads::Handle(const SDL_Event& event, Input& input, std::uint32_t nowMs) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Add(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(event.cdevice.which);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (Pad* pad = Find(event.cbutton.which))
                Button(*pad, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, input, nowMs);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = Find(event.caxis.which);
            if (pad == nullptr) return;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                pad->stickX = event.caxis.value;
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                pad->stickY = event.caxis.value;
            return;
        }
        default:
            return;
    }
}

}  // namespace engine::sdl
