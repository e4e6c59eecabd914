/*
 * Runs the click actions only while the button is interactable; other clicks end here.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
