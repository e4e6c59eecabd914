/*
 * Turns a tap on this object into the daily reward. Start subscribes to touches, and OnTouch works
 * out the sum, hands a dialog the callback that pays it, then switches the object off.
 */
#include "interaction/ClickToShowUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "flow/GameController.h"
#include "interaction/TouchControl.h"
#include "services/LanguageController.h"
#include "ui/ModalPanelController.h"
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
    ModalPanelController* dialog = ModalPanelController::Instance();
    const LanguageController* language = LanguageController::Instance();
    // Everything the dialog needs is looked up before anything changes, so when a controller is
    // absent the object stays active and can be tapped again.
    if (dialog == nullptr || language == nullptr) return;
    const double reward = game->everyDayBonusReward * game->resetBonus;
    // Taken or dismissed, the reward flies from the screen's centre to the RP counter.
    const auto grant = [ui, reward] { ui->ShowPlusTexts(reward, 0.0); };
    std::string text = language->INGAME_ITS_ANOHTER_DAY;
    // Only the first {0} becomes the day count, the 3 being the placeholder's length; a text
    // without one is shown unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(game->noOfDaysInARow));
    dialog->Choice(language->INGAME_WELCOME_AGAIN, text, nullptr, grant, grant, reward, 0.0,
                   language->INGAME_THANKS);
    gameObject().SetActive(false);
}

}  // namespace vantrel
