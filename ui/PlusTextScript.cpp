#include "ui/PlusTextScript.h"

#include <optional>

#include "economy/MoneyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Statics.h"
#include "ui/UIController.h"
#include "ui/UIPoolSystem.h"

namespace vantrel {

namespace {

// The centre of a counter on screen; nullopt when the HUD does not have it.
std::optional<engine::Vector3> CounterCentre(const engine::Text* counter) {
    if (counter == nullptr) return std::nullopt;
    const auto* rect = counter->gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) return std::nullopt;
    return engine::Vector3(rect->screenRect().center(), 0.0f);
}

}  // namespace

void PlusTextScript::Launch(engine::Vector3 position) {
    if (wrench != nullptr) wrench->SetActive(rp);
    if (dollar != nullptr) dollar->SetActive(!rp);
    startPosition = position;
    std::optional<engine::Vector3> target;
    if (const UIController* ui = UIController::Instance())
        target = CounterCentre(rp ? ui->ResearchPointsText : ui->MoneyPerSecondText);
    // Without its counter the text stays where it was launched and still lands on time.
    deltaPosition = target.value_or(startPosition) - startPosition;
    gameObject().transform().SetLocalScale(engine::Vector3(1.0f));
    PlaceAt(startPosition);
}

void PlusTextScript::Update() {
    const float t = current;
    gameObject().transform().SetLocalScale(
        Statics::Ease_In_Quintic(t, total, engine::Vector3(1.0f), deltaScale));
    PlaceAt(Statics::Ease_In_Quintic(t, total, startPosition, deltaPosition));
    current += world().time().deltaTime;
    // The last frame drew the text just short of its counter; it vanishes into it now.
    if (current >= total) Land();
}

void PlusTextScript::Land() {
    current = 0.0f;
    if (pool != nullptr) pool->DestroyObject(gameObject());
    if (UIController* ui = UIController::Instance()) {
        if (rp)
            ui->FlashResearchPointsText();
        else
            ui->FlashMoneyText();
    }
    if (MoneyController* ledger = MoneyController::Instance()) ledger->AddTapPoints(pointsToAdd, rp);
}

void PlusTextScript::PlaceAt(engine::Vector3 screen) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::RectTransform* panel = rect != nullptr ? rect->parentRect() : nullptr;
    if (panel == nullptr) return;
    const auto placement = panel->Locate();
    if (!placement) return;
    // The text is anchored at the panel's bottom-left corner, so its anchored position is the
    // screen point in the panel's units, measured from that corner.
    rect->anchorMin = rect->anchorMax = engine::Vector2(0.0f);
    rect->anchoredPosition =
        placement->toScreen.Inverse(engine::Vector2(screen.x, screen.y)) - placement->rect.min();
}

}  // namespace vantrel
