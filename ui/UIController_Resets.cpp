// The prestige panel's part in the resets: its labels and the button that asks for a bonus reset.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "services/LanguageController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

// The earnings factor reached, as a percentage. Shown in single precision, so a factor grown by a
// float bonus (1.100000023841858) reads as 110 and not as 110.00000238418579.
constexpr double PERCENT = 100.0;

}  // namespace

void UIController::ResetFromPrestigePanel() {
    if (PrestigePanel != nullptr) PrestigePanel->SetActive(false);
    if (GameController* game = GameController::Instance()) game->ConfirmReset(false);
}

void UIController::FillPrestigeLabels() {
    const LanguageController* language = LanguageController::Instance();
    const GameController* game = GameController::Instance();
    if (language == nullptr) return;
    if (prestigeTitleText != nullptr) prestigeTitleText->text = language->PRESTIGE_TITLE;
    if (prestigeResetButton != nullptr)
        for (engine::Transform* child : prestigeResetButton->gameObject().transform().children())
            if (auto* label = child->gameObject().GetComponent<engine::Text>())
                label->text = language->PRESTIGE_RESET_NOW;
    if (prestigeCurrentText != nullptr && game != nullptr)
        prestigeCurrentText->text = world().localization().Format(
            language->PRESTIGE_CURRENT, static_cast<float>(game->resetBonus * PERCENT));
}

}  // namespace vantrel
