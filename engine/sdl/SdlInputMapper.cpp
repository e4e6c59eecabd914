/*
 * Turns SDL's mouse, wheel, touch and key events into calls on Input, with positions in drawable
 * pixels counted from the bottom left. Handle sorts the events, and SetSizes supplies the scale
 * they are converted with, so it has to follow every change of the window's size. The wheel's
 * pinch is the one gesture that outlasts an event: Pinch puts two fingers down and spreads them,
 * and BeginFrame lifts them after a pause. BeginFrame therefore has to run every frame, with nowMs
 * from the clock that stamps SDL's events.
 */
#include "engine/sdl/SdlInputMapper.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/UiLayout.h"

namespace engine::sdl {

void SdlInputMapper::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // FromWindow divides by the window's size, so a zero must not get through.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
}

Vector2 SdlInputMapper::FromWindow(float x, float y) const {
    // SDL counts from the top left in window units; the game from the bottom left in pixels.
    const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    // The top row is pixelHeight_ - 1. With a 540x960 window and 1080x1920 pixels, the window's
    // (100, 0) becomes (200, 1919).
    return {x * sx, static_cast<float>(pixelHeight_) - 1.0f - y * sy};
}

Vector2 SdlInputMapper::PinchFinger(int which) const {
    // The fingers lie level on either side of the centre, so the distance between them is twice
    // spread_.
    return pinchCenter_ + Vector2(which == kPinchFingerA ? -spread_ : spread_, 0.0f);
}

void SdlInputMapper::BeginFrame(Input& input, std::uint32_t nowMs) {
    input.BeginFrame();
    // The age is an unsigned difference, so it survives the clock's wrap, but nowMs must not be
    // earlier than the last wheel event's timestamp.
    if (pinching_ && nowMs - lastWheelMs_ >= kPinchEndAfterMs) {
        input.FingerUp(kPinchFingerA, PinchFinger(kPinchFingerA));
        input.FingerUp(kPinchFingerB, PinchFinger(kPinchFingerB));
        pinching_ = false;
    }
}

void SdlInputMapper::Pinch(int notches, std::uint32_t timestamp, Input& input) {
    // The centre is taken once, at the first notch, so moving the pointer during the pinch does
    // not drag the fingers along.
    if (!pinching_) {
        pinching_ = true;
        pinchCenter_ = input.mousePosition();
        spread_ = kPinchStartSpread;
        input.FingerDown(kPinchFingerA, PinchFinger(kPinchFingerA));
        input.FingerDown(kPinchFingerB, PinchFinger(kPinchFingerB));
    }
    // Wheel up spreads the fingers (zooms in), as on a phone.
    spread_ = std::max(8.0f, spread_ + static_cast<float>(notches) * kPinchStepPerNotch);
    // From the start, one notch up takes spread_ from 120 to 144; five down would reach 0, but the
    // floor of 8 keeps the fingers from meeting or changing sides.
    input.FingerMove(kPinchFingerA, PinchFinger(kPinchFingerA));
    input.FingerMove(kPinchFingerB, PinchFinger(kPinchFingerB));
    // Each notch restarts the wait in BeginFrame, so a steadily turned wheel stays one pinch.
    lastWheelMs_ = timestamp;
}

void SdlInputMapper::Key(const SDL_KeyboardEvent& key, Input& input) {
    const SDL_Keycode sym = key.keysym.sym;
    // Moving the focus follows the keyboard's own repeat, as in a text field; a held key never
    // taps, presses or opens more than once.
    switch (sym) {
        case SDLK_UP:
            input.NavigationPressed(NavigationAction::Up);
            return;
        case SDLK_DOWN:
            input.NavigationPressed(NavigationAction::Down);
            return;
        case SDLK_LEFT:
            input.NavigationPressed(NavigationAction::Left);
            return;
        case SDLK_RIGHT:
            input.NavigationPressed(NavigationAction::Right);
            return;
        case SDLK_TAB:
            input.NavigationPressed((key.keysym.mod & KMOD_SHIFT) != 0 ? NavigationAction::Previous
                                                                       : NavigationAction::Next);
            return;
        default:
            break;
    }
    if (key.repeat != 0) return;
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            input.BackPressed();
            return;
        case SDLK_SPACE:
            input.NavigationPressed(NavigationAction::Tap);
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.NavigationPressed(NavigationAction::Submit);
            return;
        case SDLK_PAGEUP:
            input.NavigationPressed(NavigationAction::PreviousTab);
            return;
        case SDLK_PAGEDOWN:
            input.NavigationPressed(NavigationAction::NextTab);
            return;
        default:
            break;
    }
    // With Ctrl or Alt held a digit is a shortcut of the desktop's, not the game's.
    if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return;
    // SDL numbers the keypad from 1 to 9 with 0 after them, so keypad 3 is 2 + 1 and keypad 0
    // needs its own case.
    if (sym >= SDLK_0 && sym <= SDLK_9)
        input.NumberKeyPressed(static_cast<int>(sym - SDLK_0));
    else if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        input.NumberKeyPressed(static_cast<int>(sym - SDLK_KP_1) + 1);
    else if (sym == SDLK_KP_0)
        input.NumberKeyPressed(0);
}

void SdlInputMapper::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touch screens also send made-up mouse events; their touches come on their own.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const Vector2 at =
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            input.MouseButton(down, at);
            if (down)
                input.FingerDown(kMouseFinger, at);
            else
                input.FingerUp(kMouseFinger, at);
            return;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            const Vector2 at =
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            // The pointer is noted even with no button down, because the wheel looks up its target
            // and pinch centre from it.
            input.MouseMove(at);
            // Hovering touches nothing: the finger only moves while the input has the button down.
            if (input.GetMouseButton()) input.FingerMove(kMouseFinger, at);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID || (event.wheel.x == 0 && event.wheel.y == 0)) return;
            // With natural scrolling SDL reports the wheel negated; undoing that makes a flipped y
            // of -1 count as one notch up.
            const int flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            const Vector2 notches(static_cast<float>(event.wheel.x * flip),
                                  static_cast<float>(event.wheel.y * flip));
            // A pinch under way is tested first, so passing over the UI does not turn it into
            // scrolling halfway.
            if (!pinching_ && uiWorld_ != nullptr &&
                UiLayout::Raycast(*uiWorld_, input.mousePosition()) != nullptr) {
                input.MouseWheel(notches);
                return;
            }
            // Only the vertical wheel zooms; a tilt away from the UI does nothing.
            if (event.wheel.y != 0) Pinch(event.wheel.y * flip, event.wheel.timestamp, input);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touches come as fractions of the window, not window units, so they scale straight to
            // pixels: (0.25, 0.25) on 540x960 pixels is (135, 719).
            const Vector2 at(event.tfinger.x * static_cast<float>(pixelWidth_),
                             (1.0f - event.tfinger.y) * static_cast<float>(pixelHeight_) - 1.0f);
            const int id = static_cast<int>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                input.FingerDown(id, at);
            else if (event.type == SDL_FINGERMOTION)
                input.FingerMove(id, at);
            else
                input.FingerUp(id, at);
            return;
        }
        // Keys act when pressed; their release is not handled, so nothing here remembers a key as
        // held.
        case SDL_KEYDOWN:
            Key(event.key, input);
            return;
        default:
            return;
    }
}

}  // namespace engine::sdl
