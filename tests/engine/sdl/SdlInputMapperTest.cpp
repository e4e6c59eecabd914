/*
 * Feeds hand-built SDL events to a mapper and checks what they leave in an engine Input: touches,
 * scroll, back key, digits and navigation actions. The Mapper struct carries both objects and a
 * clock that moves only through Frame, so delays can be hit to the millisecond. A test runs Frame,
 * then Send, then its checks, because presses, phases and notches belong to one frame and the next
 * Frame ages or clears them. SDL counts rows from the top and Input from the bottom, so expected
 * heights are the last row minus the event's row.
 */
#include "engine/sdl/SdlInputMapper.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::sdl::SdlInputMapper;

// A 540x960 window whose drawable is the same size.
struct Mapper {
    SdlInputMapper mapper;
    Input input;
    // Milliseconds. BeginFrame gets this value and Wheel stamps its events with it, so the pinch's
    // timeout is measured on a single clock.
    std::uint32_t now = 1000;

    // Window size first, drawable size second; equal pairs make one window unit one pixel.
    Mapper() { mapper.SetSizes(540, 960, 540, 960); }
    void Frame(std::uint32_t ms = 16) {
        now += ms;
        mapper.BeginFrame(input, now);
    }
    // Does not move the clock, so several events can land in the same frame.
    void Send(SDL_Event event) { mapper.Handle(event, input); }
    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        // Marks a real mouse; a touch screen's made-up mouse events carry SDL_TOUCH_MOUSEID here
        // instead and are dropped.
        e.button.which = 0;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // Not static like the other builders, since it needs the current time.
    SDL_Event Wheel(int notches) const {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        e.wheel.timestamp = now;
        return e;
    }
    // SDL gives finger positions as fractions of the window, not pixels: 0.5 across 540 is 270.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST(SdlInputMapper, TheMouseIsOneFingerWithItsPhases) {
    Mapper m;
    m.Frame();
    m.Send(Mapper::Button(SDL_MOUSEBUTTONDOWN, 100, 200));
    ASSERT_EQ(m.input.touchCount(), 1);
    const engine::Touch& began = m.input.GetTouch(0);
    EXPECT_EQ(began.fingerId, SdlInputMapper::kMouseFinger);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    // Row 200 from the top of 960 becomes 959 - 200 = 759.
    EXPECT_EQ(began.position, Vector2(100.0f, 759.0f)) << "origin at the bottom left";
    EXPECT_TRUE(m.input.GetMouseButtonDown());

    m.Frame();
    m.Send(Mapper::Motion(130, 180));
    EXPECT_EQ(m.input.GetTouch(0).phase, TouchPhase::Moved);
    // The y change is positive because the pointer went up the window: from 759 to 959 - 180 =
    // 779.
    EXPECT_EQ(m.input.GetTouch(0).deltaPosition, Vector2(30.0f, 20.0f));

    // With no motion event in this frame, the held finger must fall back from Moved to Stationary.
    m.Frame();
    EXPECT_EQ(m.input.GetTouch(0).phase, TouchPhase::Stationary);
    m.Send(Mapper::Button(SDL_MOUSEBUTTONUP, 130, 180));
    EXPECT_EQ(m.input.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for the frame it ended in and goes with the next one.
    m.Frame();
    EXPECT_EQ(m.input.touchCount(), 0);

    // Moving without the button is no touch, and other buttons are no finger.
    m.Send(Mapper::Motion(10, 10));
    SDL_Event right = Mapper::Button(SDL_MOUSEBUTTONDOWN, 10, 10);
    right.button.button = SDL_BUTTON_RIGHT;
    m.Send(right);
    EXPECT_EQ(m.input.touchCount(), 0);
    // The pointer's position is still followed when no touch comes of it: 959 - 10 = 949.
    EXPECT_EQ(m.input.mousePosition(), Vector2(10.0f, 949.0f));
}

TEST(SdlInputMapper, TheWheelIsATwoFingerPinch) {
    Mapper m;
    m.Frame();
    m.Send(Mapper::Motion(270, 480));
    m.Send(m.Wheel(2));
    ASSERT_EQ(m.input.touchCount(), 2);
    EXPECT_EQ(m.input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(m.input.GetTouch(1).phase, TouchPhase::Began);
    // The gap on the Began frame is the baseline; the first notches show as a spread only from the
    // next frame.
    const float startGap = glm::distance(m.input.GetTouch(0).position, m.input.GetTouch(1).position);

    m.Frame();
    ASSERT_EQ(m.input.touchCount(), 2);
    EXPECT_EQ(m.input.GetTouch(0).phase, TouchPhase::Moved);
    const float apart = glm::distance(m.input.GetTouch(0).position, m.input.GetTouch(1).position);
    EXPECT_GT(apart, startGap) << "wheel up spreads the fingers";
    const Vector2 centre = (m.input.GetTouch(0).position + m.input.GetTouch(1).position) * 0.5f;
    EXPECT_EQ(centre, Vector2(270.0f, 479.0f)) << "around the mouse";

    // In a pinch already running, a notch moves the fingers at once, without waiting for a frame.
    m.Send(m.Wheel(-3));
    EXPECT_LT(glm::distance(m.input.GetTouch(0).position, m.input.GetTouch(1).position), apart);

    // Exactly the delay after the last notch, so the limit itself already ends the pinch.
    m.Frame(SdlInputMapper::kPinchEndAfterMs);
    ASSERT_EQ(m.input.touchCount(), 2);
    EXPECT_EQ(m.input.GetTouch(0).phase, TouchPhase::Ended) << "the fingers lift once the wheel is still";
    EXPECT_EQ(m.input.GetTouch(1).phase, TouchPhase::Ended);
    m.Frame();
    EXPECT_EQ(m.input.touchCount(), 0);
}

TEST(SdlInputMapper, TheWheelOverTheUiScrollsItAndPinchesOnlyElsewhere) {
    // A panel over the top half of a 540x960 screen (window rows 0..479).
    engine::World world;
    engine::Screen::Of(world).SetSize(540, 960);
    auto& canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
    // The size is in canvas units: 1080x960 covers 540x480 pixels here, two units to a pixel.
    engine::UiFactory::CreateImage(*canvas.gameObject().GetComponent<engine::RectTransform>(), "Panel",
                                   engine::colors::kWhite)
        .gameObject()
        .GetComponent<engine::RectTransform>()
        ->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, 960.0f});
    Mapper m;
    // Without this call the wheel has no UI to scroll and pinches everywhere, as in the test
    // above. The world is declared before the mapper and so outlives it.
    m.mapper.RouteWheelToUiOf(&world);
    m.Frame();
    m.Send(Mapper::Motion(270, 100));
    SDL_Event flipped = m.Wheel(-2);
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    m.Send(flipped);
    m.Send(m.Wheel(-1));
    EXPECT_EQ(m.input.touchCount(), 0) << "no pinch over the panel";
    // Both events add up within the frame: -2 flipped is +2, and with -1 that leaves 1.
    EXPECT_EQ(m.input.mouseScrollDelta(), Vector2(0.0f, 1.0f)) << "flipped notches count the other way";
    m.Frame();
    EXPECT_EQ(m.input.mouseScrollDelta(), Vector2(0.0f)) << "one frame's notches only";

    // Below the panel the wheel zooms the camera, and that pinch goes on over the panel.
    m.Send(Mapper::Motion(270, 800));
    m.Send(m.Wheel(1));
    EXPECT_EQ(m.input.touchCount(), 2);
    m.Send(Mapper::Motion(270, 100));
    m.Frame();
    // The pointer is over the panel now, but the running pinch keeps the wheel, so nothing
    // scrolls.
    m.Send(m.Wheel(1));
    EXPECT_EQ(m.input.mouseScrollDelta(), Vector2(0.0f));
    EXPECT_EQ(m.input.GetTouch(0).phase, TouchPhase::Moved);
    m.Frame(SdlInputMapper::kPinchEndAfterMs);
    // The frame before only marks the two fingers Ended; this one removes them.
    m.Frame();
    ASSERT_EQ(m.input.touchCount(), 0);
    m.Send(m.Wheel(1));
    EXPECT_EQ(m.input.touchCount(), 0) << "once the pinch is over, the panel takes the wheel again";
    EXPECT_EQ(m.input.mouseScrollDelta(), Vector2(0.0f, 1.0f));
}

TEST(SdlInputMapper, RealTouchesPassThroughWithTheirFingerIds) {
    Mapper m;
    m.Frame();
    m.Send(Mapper::Finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f));
    m.Send(Mapper::Finger(SDL_FINGERDOWN, 12, 0.1f, 0.9f));
    // The mouse events a touch screen makes up as well are ignored.
    SDL_Event fake = Mapper::Button(SDL_MOUSEBUTTONDOWN, 270, 240);
    fake.button.which = SDL_TOUCH_MOUSEID;
    m.Send(fake);
    ASSERT_EQ(m.input.touchCount(), 2);
    EXPECT_EQ(m.input.GetTouch(0).fingerId, 11);
    EXPECT_EQ(m.input.GetTouch(1).fingerId, 12);
    EXPECT_EQ(m.input.GetTouch(0).position, Vector2(270.0f, 719.0f));

    m.Frame();
    // A tenth of the width further right: 0.1 * 540 = 54 pixels, compared with a tolerance because
    // the fractions are inexact floats.
    m.Send(Mapper::Finger(SDL_FINGERMOTION, 12, 0.2f, 0.9f));
    m.Send(Mapper::Finger(SDL_FINGERUP, 11, 0.5f, 0.25f));
    ASSERT_NE(m.input.FindTouch(12), nullptr);
    EXPECT_EQ(m.input.FindTouch(12)->phase, TouchPhase::Moved);
    EXPECT_NEAR(m.input.FindTouch(12)->deltaPosition.x, 54.0f, 1e-3f);
    EXPECT_EQ(m.input.FindTouch(11)->phase, TouchPhase::Ended);
}

TEST(SdlInputMapper, EscapeIsTheBackKey) {
    Mapper m;
    m.Frame();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    m.Send(key);
    EXPECT_TRUE(m.input.backKeyDown());
    // Clears the first press, so the check below sees only what the repeat event does.
    m.Frame();
    key.key.repeat = 1;
    m.Send(key);
    EXPECT_FALSE(m.input.backKeyDown()) << "holding the key is one press";
}

TEST(SdlInputMapper, HighDensityWindowsMapToPixels) {
    Mapper m;
    // Replaces the sizes from the constructor. Each window unit is now two pixels, so 100 becomes
    // 200 and row 200 becomes 1919 - 400 = 1519.
    m.mapper.SetSizes(540, 960, 1080, 1920);
    m.Frame();
    m.Send(Mapper::Button(SDL_MOUSEBUTTONDOWN, 100, 200));
    EXPECT_EQ(m.input.GetTouch(0).position, Vector2(200.0f, 1519.0f));
}

// What each key asks for: the focus keys follow the keyboard's repeat, the others go once a press.
TEST(SdlInputMapper, KeysBecomeNavigationActionsAndDigits) {
    using engine::NavigationAction;
    // Actions are held as int so that -1 can stand for none. Digits need -1 as well, because 0 is
    // a real key.
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        int action;  // a NavigationAction, or -1 for none
        int digit;   // -1 for none
        bool repeats;
    } cases[] = {
        {SDLK_TAB, KMOD_NONE, static_cast<int>(NavigationAction::Next), -1, true},
        {SDLK_TAB, KMOD_LSHIFT, static_cast<int>(NavigationAction::Previous), -1, true},
        {SDLK_UP, KMOD_NONE, static_cast<int>(NavigationAction::Up), -1, true},
        {SDLK_DOWN, KMOD_NONE, static_cast<int>(NavigationAction::Down), -1, true},
        {SDLK_LEFT, KMOD_NONE, static_cast<int>(NavigationAction::Left), -1, true},
        {SDLK_RIGHT, KMOD_NONE, static_cast<int>(NavigationAction::Right), -1, true},
        {SDLK_RETURN, KMOD_NONE, static_cast<int>(NavigationAction::Submit), -1, false},
        {SDLK_KP_ENTER, KMOD_NONE, static_cast<int>(NavigationAction::Submit), -1, false},
        {SDLK_SPACE, KMOD_NONE, static_cast<int>(NavigationAction::Tap), -1, false},
        {SDLK_PAGEDOWN, KMOD_NONE, static_cast<int>(NavigationAction::NextTab), -1, false},
        {SDLK_PAGEUP, KMOD_NONE, static_cast<int>(NavigationAction::PreviousTab), -1, false},
        {SDLK_1, KMOD_NONE, -1, 1, false},
        {SDLK_9, KMOD_NONE, -1, 9, false},
        {SDLK_0, KMOD_NONE, -1, 0, false},
        {SDLK_KP_1, KMOD_NONE, -1, 1, false},
        {SDLK_KP_9, KMOD_NONE, -1, 9, false},
        {SDLK_KP_0, KMOD_NONE, -1, 0, false},
        {SDLK_3, KMOD_LCTRL, -1, -1, false},
        {SDLK_a, KMOD_NONE, -1, -1, false},
    };
    for (const Case& c : cases) {
        // A fresh mapper for each key, so nothing carries over from the case before.
        Mapper m;
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = c.sym;
        key.key.keysym.mod = c.mod;
        // Pass 0 is the press itself and pass 1 the keyboard's repeat, each in its own frame.
        for (int repeat = 0; repeat < 2; ++repeat) {
            m.Frame();
            key.key.repeat = static_cast<Uint8>(repeat);
            m.Send(key);
            const bool expected = repeat == 0 || c.repeats;
            // Goes through every action, not just the wanted one, so a key that also sets off a
            // second action fails.
            for (int a = 0; a < engine::kNavigationActionCount; ++a)
                EXPECT_EQ(m.input.GetNavigationCount(static_cast<NavigationAction>(a)),
                          a == c.action && expected ? 1 : 0)
                    << "key " << c.sym << " mod " << c.mod << " repeat " << repeat << " action " << a;
            EXPECT_EQ(m.input.numberKeyDown(), expected ? c.digit : -1) << "key " << c.sym;
            EXPECT_FALSE(m.input.backKeyDown());
        }
    }
}

}  // namespace
