// Turns the frame's touches into UI actions: presses, clicks, drags; gives the mouse wheel to the
// scroll list under the pointer; answers whether a finger is over the UI, so that the game
// ignores touches meant for a panel; and keeps the keyboard and gamepad focus.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/ui/FocusTargets.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class DragHandler;
class GameObject;
class Selectable;

// One per scene. Runs before every other behaviour's Update, so that a click has done its work
// before the game reads the frame's touches.
class EventSystem : public Behaviour {
public:
    static constexpr int kMouseFinger = -1;

    float dragThreshold = 10.0f;  // pixels a finger moves before a press becomes a drag

    int ExecutionOrder() const override { return -100000; }

    // A press was released over the widget it began on, interactable or not; raised before the
    // widget acts, so whatever the action sets off comes after (a sound it plays wins).
    Event<Selectable&> OnSelectableClicked;

    // Whether the finger (or the mouse, kMouseFinger) is over a UI element that catches pointers.
    bool IsPointerOverUI(int fingerId = kMouseFinger) const;
    // The UI object that catches pointers at a screen point, or nullptr.
    GameObject* RaycastAt(Vector2 screen) const;

    // Handles this frame's touches and wheel; the World calls it through Update.
    void Process();

    // --- keyboard and gamepad focus ---
    // The focused control is drawn with a ring round it. There is none until a key or a pad moves
    // it, and any touch or click takes it away, so a player who only touches never sees it.
    Color focusRingColor{1.0f, 0.82f, 0.18f, 1.0f};
    float focusRingWidth = 3.0f;  // pixels on a screen 540 px wide; wider screens scale it up
    // Controls outside this object never take the focus (nullptr: the whole screen); the game
    // narrows it to the panel on top.
    GameObject* focusScope = nullptr;

    // nullptr when nothing is in focus, or the control went away.
    Selectable* focused() const;
    void SetFocus(Selectable* selectable);
    void ClearFocus() { SetFocus(nullptr); }
    // Moves the focus (FocusTargets::Step) and scrolls its list to it; a slider in focus takes
    // Left and Right for its value. Returns whether the focus or a value changed.
    bool MoveFocus(FocusMove move);
    // Presses the focused control as a release over it would (OnSelectableClicked, then its
    // action). False when nothing is in focus.
    bool SubmitFocused();
    // Drops the focus of a control that a touch could no longer reach (its panel slid away or a
    // dialog covers it).
    void ForgetUnreachableFocus();

protected:
    void Update() override { Process(); }

private:
    struct Pointer {
        int fingerId = 0;
        GameObject* pressed = nullptr;  // the object hit when the finger went down
        Selectable* selectable = nullptr;
        DragHandler* dragHandler = nullptr;
        GameObject* dragObject = nullptr;
        bool dragging = false;
        bool eligibleForClick = false;
        Vector2 pressPosition{0.0f};
    };
    Pointer* Find(int fingerId);
    void Press(Pointer& pointer, Vector2 position);
    void Move(Pointer& pointer, Vector2 position);
    void Release(Pointer& pointer, Vector2 position, bool canceled);
    void Scroll(Vector2 position, Vector2 notches);
    bool Alive(const GameObject* object) const;
    void ForgetDead(Pointer& pointer) const;

    std::vector<Pointer> pointers_;
    GameObject* focus_ = nullptr;
    mutable std::vector<UiNode> nodes_;
};

}  // namespace engine
