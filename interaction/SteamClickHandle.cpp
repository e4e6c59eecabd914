#include "interaction/SteamClickHandle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "interaction/TouchControl.h"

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
    if (g != &gameObject() || foundSteam) return;
    // The message ("Ingame.Nothing", "Ingame.Steam", "Ingame.OhOk") opens in the modal dialog once
    // that dialog exists.
    foundSteam = true;
    if (thisBoxCollider != nullptr) thisBoxCollider->SetEnabled(false);
}

}  // namespace vantrel
