// The racing years and the two resets of GameController: the offer of a bonus reset every few
// minutes, the confirmation dialogs, and the reset itself, which starts the team over with a bigger
// earnings factor (bonus reset) or in the second year at higher prices (year reset).
#include <string>

#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/GameController.h"
#include "flow/ResetConfirmations.h"
#include "flow/SaveController.h"
#include "interaction/CameraMoveController.h"
#include "quests/QuestController.h"
#include "quests/QuestUIController.h"
#include "quests/ShowHelpUI.h"
#include "services/AdController.h"
#include "services/LanguageController.h"
#include "services/PluginsController.h"
#include "ui/ExplosionController.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

constexpr int SECOND_YEAR = 2017;
constexpr double PLAYED_ENOUGH_CHECK = 5.0;  // seconds between checks for the front wing
constexpr double CONFIRMATION_WAIT = 0.2;    // lets the dialog that asked for it close first
constexpr double RESET_EFFECT_WAIT = 0.5;    // the year's flight or the twirl under way
// Below this the bonus is not worth a number: the dialog says there is none.
constexpr float MIN_SHOWN_BONUS = 1.01f;
// The second year's prices grow by half of what the reset bonus adds.
constexpr double YEAR_MULTIPLIER_SHARE = 0.5;

}  // namespace

void GameController::ListenForYearReset() {
    Listen(ShowHelpUI::OnYearResetConfirmed, [this] { ConfirmReset(true); });
}

void GameController::ConfirmReset(bool resetYear) {
    if (resetProgress != ResetProgress::None) return;
    resetProgress = ResetProgress::Confirming;
    StartRoutine(StartConfirmation(resetYear));
}

engine::Routine GameController::StartConfirmation(bool resetYear) {
    co_await engine::WaitSeconds(CONFIRMATION_WAIT);
    // The player has told this dialog not to ask again: the answer is yes.
    const SaveController* save = SaveController::Instance();
    const char16_t scramble = save != nullptr ? save->scrambleKey : u'\0';
    if (!ResetConfirmations::Asks(world().prefs(), scramble, resetYear)) {
        resetProgress = ResetProgress::Resetting;
        StartRoutine(BeginResetGame(resetYear));
        co_return;
    }
    ModalPanelController* dialog = ModalPanelController::Instance();
    const LanguageController* language = LanguageController::Instance();
    // A dialog that is showing keeps the screen and drops this request, whose answers would then
    // never come: the request ends here instead.
    if (dialog == nullptr || language == nullptr || dialog->IsShowing()) {
        resetProgress = ResetProgress::None;
        co_return;
    }
    std::string text;
    std::string okText = language->INGAME_GIVE_ME_BONS;
    if (resetYear) {
        text = language->INGAME_ARE_YOU_SURE_TO_RESET_YEAR;
        okText = "OK";
    } else if (const float bonus = CurrentSingleResetBonus(); bonus < MIN_SHOWN_BONUS) {
        text = language->INGAME_ARE_YOU_SURE_TO_RESET_NO_BONUS;
    } else {
        // In single precision, as the bonus is kept: 1.1 shows as 110.
        text = world().localization().Format(language->INGAME_ARE_YOU_SURE_TO_RESET, bonus * 100.0f);
    }
    dialog->Choice(
        language->INGAME_ARE_YOU_SURE, text, nullptr, [this] { resetProgress = ResetProgress::None; },
        [this, resetYear, dialog, scramble] {
            // A second tap on OK finds the dialog closed; only this one starts the reset.
            if (resetProgress != ResetProgress::Confirming) return;
            if (dialog->DontAskAgainChosen()) ResetConfirmations::StopAsking(world().prefs(), scramble, resetYear);
            resetProgress = ResetProgress::Resetting;
            StartRoutine(BeginResetGame(resetYear));
        },
        0.0, 0.0, okText);
    dialog->OfferDontAskAgain();
}

engine::Routine GameController::BeginResetGame(bool resetYear) {
    CameraMoveController* camera = CameraMoveController::Instance();
    if (camera != nullptr) {
        // A reset never starts in the middle of a flight.
        if (camera->IsCameraDown) camera->GoUp();
        co_await engine::WaitUntil([camera] { return camera->IsCameraUp; });
    }
    if (resetYear) {
        if (camera != nullptr) camera->SetYearCameraPosition();
        if (ExplosionController* explosion = ExplosionController::Instance()) explosion->StartExplosion();
        year = SECOND_YEAR;
    } else if (camera != nullptr) {
        camera->StartTwirl();
    }
    co_await engine::WaitSeconds(RESET_EFFECT_WAIT);
    // Every offer, race and message of the old team ends here, this routine included: it only
    // returns once the reset has started.
    StopAllRoutines();
    StartRoutine(ResetGame(resetYear));
    engine::Log::Line(std::string("GAME CONTROLLER - ") + (resetYear ? "year reset" : "bonus reset"));
}

engine::Routine GameController::ResetGame(bool resetYear) {
    // 1. The new factors, the bonus taken before the counters change.
    if (resetYear) {
        if (Hand3D != nullptr) Hand3D->SetActive(false);
        yearMultiplier = (resetBonus - 1.0) * YEAR_MULTIPLIER_SHARE + 1.0;
        noOfResetsInYear = 0;
    } else {
        resetBonus *= static_cast<double>(CurrentSingleResetBonus());
        ++noOfResets;
        ++noOfResetsInYear;
    }
    co_await engine::NextFrame();
    // 2.-3. The adverts' routines stopped and their flags cleared, then this controller's.
    if (AdController* ads = AdController::Instance()) ads->ResetGame();
    Reset();
    if (PluginsController* plugins = PluginsController::Instance()) plugins->RegisterReset();
    co_await engine::NextFrame();
    // 4. The offers and the quest notification tucked away.
    UIController* ui = UIController::Instance();
    if (ui != nullptr) {
        ui->SlideAdOffer(false);
        ui->SlideDriveOffer(false);
        ui->SlideRateOffer(false);
    }
    if (QuestUIController* quests = QuestUIController::Instance()) quests->ShowNotification(false);
    co_await engine::NextFrame();
    // 5. Every item back to level 0.
    if (StateController* registry = StateController::Instance()) registry->Reset();
    co_await engine::NextFrame();
    // 6. The year's prices in the staff and paint job costs.
    if (resetYear && ui != nullptr) {
        ui->FillPeopleCosts();
        ui->FillPaintCosts();
    }
    co_await engine::NextFrame();
    // 7.
    if (ui != nullptr) ui->UpdateEverything();
    co_await engine::NextFrame();
    // 8. Balances at 0, the rates with the new factor.
    if (MoneyController* ledger = MoneyController::Instance()) ledger->Reset();
    co_await engine::NextFrame();
    // 9.
    StartRoutine(CheckIfPlayedEnoughForReset());
    StartRoutine(OfferRateGame());
    co_await engine::NextFrame();
    // 10. The next advert offer and a new quest for the new team.
    if (AdController* ads = AdController::Instance()) ads->WaitForNewAd();
    if (QuestController* quests = QuestController::Instance()) quests->GenerateNewQuest();
    co_await engine::NextFrame();
    // 11. The new team is kept at once: a quit now cannot bring the old one back.
    if (SaveController* save = SaveController::Instance()) save->Save(false, false);
    resetProgress = ResetProgress::None;
}

void GameController::Reset() {
    showEveryDayReward = false;
    everyDayBonusReward = 0.0;
    showingResetBonus = false;
    showingRateOffer = false;
    noOfSuccessfulDrives = 0;
    noOfDaysInARow = 1;
    // The reset stopped the controller's routines: the next drive offer takes the full wait.
    showedFirstOffer = true;
    driveCoroutine = {};
    SetGameState(GameState::None);
}

engine::Routine GameController::CheckIfPlayedEnoughForReset() {
    for (;;) {
        const StateController* registry = StateController::Instance();
        if (registry != nullptr && registry->FWing != nullptr && registry->FWing->Level() > 0) {
            StartRoutine(ShowResetBonusOffer());
            co_return;
        }
        co_await engine::WaitSeconds(PLAYED_ENOUGH_CHECK);
    }
}

engine::Routine GameController::ShowResetBonusOffer() {
    for (;;) {
        co_await engine::WaitSeconds(world().random().Range(minResetBonusOfferWait, maxResetBonusOfferWait));
        co_await engine::WaitWhile([this] { return IsRaceDriveState(_gameState); });
        if (UIController* ui = UIController::Instance()) ui->SlideResetBonusOfferOut(true);
        showingResetBonus = true;
    }
}

}  // namespace vantrel
