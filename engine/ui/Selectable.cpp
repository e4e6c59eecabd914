/*
 * Holds the enabled and pressed state of a widget and shows it as a tint; both setters store their
 * flag, then call RefreshTint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

namespace engine {

Graphic* Selectable::Target() const {
    return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && UiLayout::GroupsAllowInteraction(gameObject());
}

void Selectable::SetPressed(bool pressed) {
    pressed_ = pressed && interactable_;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* target = Target();
    if (target == nullptr) return;
    // Disabled wins over pressed. A lock by a canvas group stops interaction but leaves the tint
    // alone.
    target->tint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
