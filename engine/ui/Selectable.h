// The base of widgets the player presses: interactable or not, and the look of each state.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Graphic;

// A non-interactable selectable still catches the touch (nothing beneath gets it) but does
// nothing with it, and is drawn in its disabled colour.
class Selectable : public Component {
public:
    Graphic* targetGraphic = nullptr;  // tinted by state; the object's own graphic when unset
    Color normalColor = colors::kWhite;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself and not locked by a canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    // --- called by the event system ---
    void SetPressed(bool pressed);
    // A press that began on this widget was released over it.
    virtual void OnPointerClick() {}
    // A press began on this widget (sliders jump to the finger).
    virtual void OnPointerDown(Vector2 /*screen*/) {}
    void RefreshTint();

private:
    Graphic* Target() const;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
