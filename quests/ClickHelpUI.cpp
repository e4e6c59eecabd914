/*
 * Receives the recogniser's taps, whatever they landed on, and opens the help only when the tapped
 * object is its own and a help is set.
 */
#include "quests/ClickHelpUI.h"

#include "engine/core/GameObject.h"
#include "interaction/TouchControl.h"
#include "quests/ShowHelpUI.h"

namespace vantrel {

void ClickHelpUI::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnTouch, [this](engine::GameObject* g, engine::Vector2 at) { OnTouch(g, at); });
}

void ClickHelpUI::OnTouch(engine::GameObject* touched, engine::Vector2 /*coordinates*/) {
    if (touched == &gameObject() && helpUI != nullptr) helpUI->ShowUI();
}

}  // namespace vantrel
