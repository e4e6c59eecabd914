/*
 * Waits for a tap on its own object, shows the message and then switches itself off by setting
 * foundSteam and disabling its collider. LateStart puts a restored find straight back into that
 * state, without listening at all.
 */
#include "interaction/SteamClickHandle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "interaction/TouchControl.h"
#include "services/LanguageController.h"
#include "ui/ModalPanelController.h"

namespace vantrel {

void SteamClickHandle::LateStart() {
    thisBoxCollider = gameObject().GetComponent<engine::BoxCollider>();
    if (foundSteam) {
        if (thisBoxCollider != nullptr) thisBoxCollider->SetEnabled(false);
        return;
    }
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnTouch, [this](engine::GameObject* g, engine::Vector2 at) { OnTouch(g, at); });
}

void SteamClickHandle::OnTouch(engine::GameObject* g, engine::Vector2 /*coordinates*/) {
    // OnTouch carries taps on other objects and on empty scene too, so only its own object passes;
    // foundSteam stops a repeat.
    if (g != &gameObject() || foundSteam) return;
    ModalPanelController* dialog = ModalPanelController::Instance();
    const LanguageController* language = LanguageController::Instance();
    if (dialog != nullptr && language != nullptr)
        dialog->Choice(
            language->INGAME_NOTHING, language->INGAME_STEAM, nullptr, [] {}, [] {}, 0.0, 0.0,
            language->INGAME_OH_OK);
    foundSteam = true;
    if (thisBoxCollider != nullptr) thisBoxCollider->SetEnabled(false);
}

}  // namespace vantrel
