// SDL events to the game's touches: real touch events pass through with their finger ids; the
// left mouse button is one finger; the mouse wheel scrolls the UI under the pointer and is a
// two-finger pinch elsewhere. Keys: Escape is back; Tab, Shift+Tab and the arrows move the focus,
// Enter presses, Space taps, Page Up / Page Down step through tabs, the digits open panels.
#pragma once

#include <SDL2/SDL_events.h>

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace engine::sdl {

class SdlInputMapper {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kPinchFingerA = 1;
    static constexpr int kPinchFingerB = 2;
    static constexpr float kPinchStartSpread = 120.0f;  // pixels from the centre to each finger
    static constexpr float kPinchStepPerNotch = 24.0f;  // pixels each finger moves per wheel notch
    static constexpr std::uint32_t kPinchEndAfterMs = 250;

    // The window's size in SDL's coordinates and the drawable size in pixels (they differ on
    // high-density screens).
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // Starts a frame: ages the input and lifts the pinch fingers once the wheel has been still.
    void BeginFrame(Input& input, std::uint32_t nowMs);
    void Handle(const SDL_Event& event, Input& input);
    // The world whose UI takes the wheel: a wheel turned while the pointer is over its UI goes to
    // the input's scroll delta, for the list there, rather than zooming the camera. Each gesture
    // goes one way only: a pinch under way goes on wherever the pointer is. Without a world
    // (nullptr, the default) every wheel is a pinch.
    void RouteWheelToUiOf(World* world) { uiWorld_ = world; }

private:
    void Key(const SDL_KeyboardEvent& key, Input& input);
    Vector2 FromWindow(float x, float y) const;
    Vector2 PinchFinger(int which) const;
    void Pinch(int notches, std::uint32_t timestamp, Input& input);

    int windowWidth_ = 540, windowHeight_ = 960;
    int pixelWidth_ = 540, pixelHeight_ = 960;
    bool pinching_ = false;
    Vector2 pinchCenter_{0.0f};
    float spread_ = kPinchStartSpread;
    std::uint32_t lastWheelMs_ = 0;
    World* uiWorld_ = nullptr;
};

}  // namespace engine::sdl
