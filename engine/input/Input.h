// What the player did this frame: touches, the mouse, the back key, and the keys and gamepad
// buttons that move a focus between the controls. A backend (the SDL event pump, or a test) feeds
// it between frames; game code only reads it.
#pragma once

#include <array>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/Touch.h"

namespace engine {

class World;

// What a key or a gamepad button asks of the game, whichever device it came from. Up to Previous
// move the focus; Submit presses the focused control; Confirm presses it or, with nothing in
// focus, does what Tap does; Tap is the game's one-key action on the scene; the tabs step
// through the panels of what is open.
enum class NavigationAction {
    Up,
    Down,
    Left,
    Right,
    Next,
    Previous,
    Submit,
    Confirm,
    Tap,
    NextTab,
    PreviousTab
};
inline constexpr int kNavigationActionCount = 11;
static_assert(static_cast<int>(NavigationAction::PreviousTab) + 1 == kNavigationActionCount,
              "a new NavigationAction goes before PreviousTab's count: update kNavigationActionCount");

// A system of the World (World::System<Input>()). Each frame a touch goes through Began, then
// Moved or Stationary, then Ended or Canceled, after which it is gone. A finger that goes down and
// up between two frames is still seen as Began in one frame and Ended in the next.
class Input : public WorldSystem {
public:
    Input() = default;
    explicit Input(World&) {}

    static Input& Of(World& world);
    // The input of World::Current(); only valid while a world exists.
    static Input& Current();

    // --- read by the game ---
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // An index past the touches gives a canceled touch rather than stopping the game.
    const Touch& GetTouch(int index) const;
    // nullptr when that finger is not on the screen this frame.
    const Touch* FindTouch(int fingerId) const;
    // Off: only the first finger down counts; others are ignored until it lifts.
    bool multiTouchEnabled = true;

    Vector2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton() const { return mouseHeld_; }
    bool GetMouseButtonDown() const { return mouseDown_; }
    bool GetMouseButtonUp() const { return mouseUp_; }
    bool backKeyDown() const { return backDown_; }
    // Wheel notches this frame (y up, x right) that the backend gave to the UI: a wheel over a
    // scroll list scrolls it. Elsewhere the SDL backend turns the wheel into a pinch instead.
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    // How many times the action was asked for this frame (a held key or stick repeats).
    int GetNavigationCount(NavigationAction action) const { return navigation_[Index(action)]; }
    bool GetNavigationDown(NavigationAction action) const { return GetNavigationCount(action) > 0; }
    // The digit key (0..9) that went down this frame, or -1; the last one when several did.
    int numberKeyDown() const { return numberKey_; }

    // --- fed by a backend ---
    // Ages the previous frame's input: ended touches go, the rest become Stationary, and the
    // "this frame" flags clear. Call once before the events of a new frame.
    void BeginFrame();
    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerUp(int fingerId, Vector2 position, bool canceled = false);
    void MouseMove(Vector2 position) { mousePosition_ = position; }
    void MouseButton(bool down, Vector2 position);
    void BackPressed() { backDown_ = true; }
    void MouseWheel(Vector2 notches) { scrollDelta_ += notches; }
    void NavigationPressed(NavigationAction action) { ++navigation_[Index(action)]; }
    void NumberKeyPressed(int digit) { numberKey_ = digit; }
    // Lifts every finger (the window lost the mouse or the touch screen went away).
    void CancelAll();

private:
    static size_t Index(NavigationAction action) { return static_cast<size_t>(action); }
    Touch* Find(int fingerId);
    Touch* Deferred(int fingerId);

    std::vector<Touch> touches_;
    // Moves and lifts of fingers that went down this frame: they show from the next frame on.
    std::vector<Touch> deferred_;
    Vector2 mousePosition_{0.0f};
    bool mouseHeld_ = false;
    bool mouseDown_ = false;
    bool mouseUp_ = false;
    bool backDown_ = false;
    Vector2 scrollDelta_{0.0f};
    std::array<int, kNavigationActionCount> navigation_{};
    int numberKey_ = -1;
};

}  // namespace engine
