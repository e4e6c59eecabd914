// The welcome-back dialog, the fullest one the game opens: two amounts, a long message, the OK
// label of the reward and the advert button. For tests that measure or photograph the dialog.
#pragma once

#include "services/LanguageController.h"
#include "ui/ModalPanelController.h"

namespace engine {
class World;
}

namespace testsupport {

// Opens it over whatever shows now, in the current language. Takes the world as the staging
// callbacks are given it; the dialog is the world's own.
inline void OpenWelcomeBack(engine::World&) {
    const vantrel::LanguageController* language = vantrel::LanguageController::Instance();
    vantrel::ModalPanelController::Instance()->Choice(
        language->INGAME_WELCOME_BACK, language->INGAME_YOU_EARNED_WHILE_GONE, nullptr, [] {}, [] {},
        1234567.0, 98765.0, language->INGAME_THANKS, -1.0, true);
}

}  // namespace testsupport
