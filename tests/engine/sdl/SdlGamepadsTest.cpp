// Gamepads through SDL's virtual joystick: plugged in and out at any time, their buttons and
// left stick turned into navigation actions, a held direction repeating like a held key.
#include "engine/sdl/SdlGamepads.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "tests/support/LibraryLeaks.h"
#include "tests/support/VirtualPad.h"

namespace {

using engine::Input;
using engine::NavigationAction;
using engine::sdl::SdlGamepads;
using testsupport::VirtualPad;

struct Pads {
    // SDL's controller subsystem keeps a desktop-bus allocation past its end.
    testsupport::IgnoreLibraryLeaks libraryLeaks;
    SdlGamepads gamepads;
    Input input;
    std::uint32_t now = 10'000;

    Pads() {
        std::string problem;
        opened = gamepads.Open(problem);
        EXPECT_TRUE(opened) << problem;
    }
    // A frame `ms` later, as the window runs one: the input aged, SDL's queue, the pads' update.
    void Frame(std::uint32_t ms = 16) {
        now += ms;
        input.BeginFrame();
        SDL_Event event;
        SDL_PumpEvents();
        while (SDL_PollEvent(&event)) gamepads.Handle(event, input, now);
        gamepads.Update(input, now);
    }
    int Count(NavigationAction action) const { return input.GetNavigationCount(action); }
    bool opened = false;
};

TEST(SdlGamepads, PadsComeAndGoAndTheirButtonsBecomeActions) {
    Pads pads;
    ASSERT_TRUE(pads.opened);
    pads.Frame();
    ASSERT_EQ(pads.gamepads.count(), 0);
    {
        VirtualPad pad;
        ASSERT_TRUE(pad.attached()) << SDL_GetError();
        pads.Frame();
        ASSERT_EQ(pads.gamepads.count(), 1) << "opened when it was plugged in";

        struct Case {
            SDL_GameControllerButton button;
            int action;  // -1: the back key
        } cases[] = {
            {SDL_CONTROLLER_BUTTON_A, static_cast<int>(NavigationAction::Confirm)},
            {SDL_CONTROLLER_BUTTON_B, -1},
            {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, static_cast<int>(NavigationAction::PreviousTab)},
            {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, static_cast<int>(NavigationAction::NextTab)},
            {SDL_CONTROLLER_BUTTON_DPAD_LEFT, static_cast<int>(NavigationAction::Left)},
        };
        for (const Case& c : cases) {
            pad.Button(c.button, true);
            pads.Frame();
            EXPECT_EQ(pads.input.backKeyDown(), c.action < 0) << c.button;
            for (int a = 0; a < engine::kNavigationActionCount; ++a)
                EXPECT_EQ(pads.Count(static_cast<NavigationAction>(a)), a == c.action ? 1 : 0)
                    << c.button << " " << a;
            pad.Button(c.button, false);
            pads.Frame();
            EXPECT_FALSE(pads.input.backKeyDown());
            EXPECT_EQ(pads.Count(NavigationAction::Confirm), 0) << "a release is no press";
        }
        pad.Button(SDL_CONTROLLER_BUTTON_X, true);
        pads.Frame();
        for (int a = 0; a < engine::kNavigationActionCount; ++a)
            EXPECT_EQ(pads.Count(static_cast<NavigationAction>(a)), 0) << "X does nothing";
    }
    pads.Frame();
    EXPECT_EQ(pads.gamepads.count(), 0) << "closed when it was pulled out";

    // Plugged in again, it plays again.
    VirtualPad again;
    pads.Frame();
    ASSERT_EQ(pads.gamepads.count(), 1);
    again.Button(SDL_CONTROLLER_BUTTON_A, true);
    pads.Frame();
    EXPECT_EQ(pads.Count(NavigationAction::Confirm), 1);
}

TEST(SdlGamepads, AHeldDirectionRepeatsAndTheStickHasADeadZone) {
    Pads pads;
    ASSERT_TRUE(pads.opened);
    VirtualPad pad;
    pads.Frame();
    ASSERT_EQ(pads.gamepads.count(), 1);

    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, SdlGamepads::kDeadZone);
    pads.Frame();
    EXPECT_EQ(pads.Count(NavigationAction::Down), 0) << "at the dead zone's edge the stick rests";

    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, SdlGamepads::kDeadZone + 1);
    pads.Frame();
    EXPECT_EQ(pads.Count(NavigationAction::Down), 1) << "past it: one move at once";
    // Held: nothing more until the delay, then one move every interval.
    pads.Frame(SdlGamepads::kRepeatDelayMs - 1);
    EXPECT_EQ(pads.Count(NavigationAction::Down), 0);
    pads.Frame(1);
    EXPECT_EQ(pads.Count(NavigationAction::Down), 1) << "the first repeat at the delay";
    pads.Frame(SdlGamepads::kRepeatEveryMs - 1);
    EXPECT_EQ(pads.Count(NavigationAction::Down), 0);
    pads.Frame(1);
    EXPECT_EQ(pads.Count(NavigationAction::Down), 1);
    pads.Frame(3 * SdlGamepads::kRepeatEveryMs);
    EXPECT_EQ(pads.Count(NavigationAction::Down), 3) << "a late frame catches up";

    // Pushed further up than sideways: up, at once.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -25000);
    pads.Frame();
    EXPECT_EQ(pads.Count(NavigationAction::Up), 1);
    EXPECT_EQ(pads.Count(NavigationAction::Down) + pads.Count(NavigationAction::Right), 0);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    pads.Frame();
    pads.Frame(2 * SdlGamepads::kRepeatDelayMs);
    EXPECT_EQ(pads.Count(NavigationAction::Up), 0) << "let go, it stops";

    // The d-pad repeats the same way, and stops when its button is let go.
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pads.Frame();
    EXPECT_EQ(pads.Count(NavigationAction::Right), 1);
    pads.Frame(SdlGamepads::kRepeatDelayMs);
    EXPECT_EQ(pads.Count(NavigationAction::Right), 1);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    pads.Frame();
    pads.Frame(2 * SdlGamepads::kRepeatDelayMs);
    EXPECT_EQ(pads.Count(NavigationAction::Right), 0);
}

}  // namespace
