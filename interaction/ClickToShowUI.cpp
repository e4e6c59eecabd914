#include "interaction/ClickToShowUI.h"

#include "engine/core/GameObject.h"
#include "flow/GameController.h"
#include "interaction/TouchControl.h"
#include "ui/UIController.h"

namespace vantrel {

void ClickToShowUI::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnTouch, [this](engine::GameObject* g, engine::Vector2 at) { OnTouch(g, at); });
}

void ClickToShowUI::OnTouch(engine::GameObject* touched, engine::Vector2 /*coordinates*/) {
    if (touched != &gameObject()) return;
    const GameController* game = GameController::Instance();
    UIController* ui = UIController::Instance();
    if (game == nullptr || ui == nullptr) return;
    // The welcome-again dialog (with the streak and the amount) comes first once the modal dialog
    // exists; both of its buttons grant the reward, so the grant itself does not depend on it.
    ui->ShowPlusTexts(game->everyDayBonusReward * game->resetBonus, 0.0);
    gameObject().SetActive(false);
}

}  // namespace vantrel
