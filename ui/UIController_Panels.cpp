// The second half of UIController: which building panel is present, what slides out on arrival,
// the paint garage and dyno buy offers, the offer badges, the drive and advert panels, and the
// reward dialogs.
#include <string>

#include "economy/Building.h"
#include "economy/DynoBuilding.h"
#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "services/LanguageController.h"
#include "ui/AnimationController.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

// Arriving in the garage slides the car's parts out only once a second's income is worth this
// many taps; before that the car stays clear for tapping.
constexpr double INCOME_PER_TAP_TO_SLIDE_PARTS = 30.0;

// Null objects are skipped, so the panel methods below can pass their fields without checking
// them.
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

std::string G(double amount) { return Extensions::ToGoodString(amount, true); }

// The text with its "{0}" replaced; a text without one is left as it is.
std::string Fill(std::string text, const std::string& value) {
    // Only the first placeholder is replaced, and 3 is its length: "a{0}b" with the value "7"
    // becomes "a7b".
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// Hiding works for any of the five panels. Showing the paint garage's or the dyno's needs a level
// above 0; the other three have no such condition.
void UIController::ShowHidePanel(Buildings building, bool show) {
    const StateController* registry = StateController::Instance();
    // A building that is missing counts as not owned.
    const auto owned = [&](const auto& item) { return item != nullptr && item->Level() > 0; };
    switch (building) {
        case Buildings::Garage:
            SetActive(CarAndGaragePanel, show);
            break;
        case Buildings::Paint:
            // The test for hiding comes first, so a panel can be closed even without a registry or
            // an owned building.
            if (!show || (registry != nullptr && owned(registry->PaintGarage))) SetActive(PaintPanel, show);
            break;
        case Buildings::Dyno:
            if (!show || (registry != nullptr && owned(registry->Dyno))) SetActive(DynoPanel, show);
            break;
        case Buildings::Aero:
            SetActive(AeroPanel, show);
            break;
        case Buildings::Office:
            SetActive(OfficePanel, show);
            break;
        default:
            break;
    }
}

// Called without animations or a language it does nothing. For the paint garage and the dyno the
// offer is put up first, then the panel's animation is toggled.
void UIController::SlideOutUIForBuilding(Buildings building) {
    AnimationController* animations = AnimationController::Instance();
    if (animations == nullptr) return;
    const StateController* registry = StateController::Instance();
    const LanguageController* language = LanguageController::Instance();
    if (language == nullptr) return;
    const LanguageController& texts = *language;
    // The paint garage and the dyno are offered before they are owned: yes buys, no leaves.
    const auto offer = [&](Building* item, const std::string& title, const std::string& text) {
        ModalPanelController* dialog = ModalPanelController::Instance();
        // Once the building has a level there is nothing to offer, and the lambda returns without
        // opening a dialog.
        if (item == nullptr || item->Level() > 0 || dialog == nullptr) return;
        const double cost = item->CurrentCost();
        // The answer comes after this method has returned, when its locals are gone. The callbacks
        // therefore hold copies of the type and the item pointer, and the building itself must
        // outlive the dialog.
        const Buildings type = building;
        dialog->Choice(
            title, text, [item] { item->Buy(); },
            [type] {
                // The controllers are looked up when the answer is given, so one that has gone by
                // then is just skipped.
                if (AnimationController* a = AnimationController::Instance()) a->HideBuildingPanel(type);
                if (CameraMoveController* camera = CameraMoveController::Instance()) camera->GoUp();
            },
            nullptr, 0.0, cost, "", cost);
        // The dialog enables the button itself once the money reaches the cost.
        if (dialog->yesButton != nullptr) dialog->yesButton->SetInteractable(item->CanBeBought());
    };
    switch (building) {
        case Buildings::Garage: {
            const MoneyController* ledger = MoneyController::Instance();
            // The first test keeps the division from a zero tap income. With 20 per tap, 600 a
            // second gives 30 and slides the parts out, while 580 gives 29 and leaves the car
            // clear.
            if (ledger != nullptr && ledger->rppt > 0.0 &&
                ledger->rpps / ledger->rppt >= INCOME_PER_TAP_TO_SLIDE_PARTS)
                animations->ToggleCarUpgradesPanel();
            break;
        }
        case Buildings::Paint:
            if (registry != nullptr)
                offer(registry->PaintGarage.get(), texts.BUILDING_UPGRADES_PAINT_GARAGE,
                      texts.INGAME_BUILDING_UNLOCK_TEXT_PAINT);
            // This runs whether or not the garage is owned; it is ShowHidePanel that refuses to
            // switch on an unowned garage's panel.
            animations->TogglePaintGarageUpgradesPanel();
            break;
        case Buildings::Dyno:
            if (registry != nullptr)
                offer(registry->Dyno.get(), texts.BUILDING_UPGRADES_DYNO,
                      texts.INGAME_BUILDING_UNLOCK_TEXT_DYNO);
            animations->ToggleDynoGarageUpgradesPanel();
            break;
        case Buildings::Aero:
            animations->ToggleAeroUpgradesPanel();
            break;
        case Buildings::Office:
            animations->ToggleOfficeUpgradesPanel();
            break;
        default:
            break;
    }
}

// These four switch their badge on or off at once; no animation is started here.
void UIController::SlideAdOffer(bool slideOut) { SetActive(AdOffer, slideOut); }
void UIController::SlideDriveOffer(bool slideOut) { SetActive(DriveOffer, slideOut); }
void UIController::SlideRateOffer(bool slideOut) { SetActive(RateOffer, slideOut); }
void UIController::SlideResetBonusOfferOut(bool slideOut) { SetActive(ResetBonusOffer, slideOut); }

// Only the game's flag changes here; the badge itself is switched by SlideResetBonusOfferOut.
void UIController::ShowResetOffer(bool show) {
    if (GameController* game = GameController::Instance()) game->showingResetBonus = show;
}

void UIController::ShowNoAdPanel() { SetActive(NoAdPanel, true); }
void UIController::DrivePanelSetActive(bool active) { SetActive(DrivePanel, active); }
void UIController::DrivingHandsSetActive(bool active) { SetActive(DrivingHands, active); }
void UIController::SetLoadingAdPanelActive(bool active) { SetActive(LoadingAdPanel, active); }

// The price is written before the panel appears, so it opens with the current cost. Subscribers
// are told last, when the panel has already been switched on. Whether the button can be pressed is
// left to UpdateButtonsOnce.
void UIController::ShowDriveOffer() {
    const GameController* game = GameController::Instance();
    if (DriveOfferCostText != nullptr && game != nullptr) DriveOfferCostText->text = G(game->DriveCost());
    SetActive(DriveOfferPanel, true);
    if (OnDriveOfferShown.HasSubscribers()) OnDriveOfferShown.Invoke();
}

void UIController::ShowRateOffer() {
    GameController* game = GameController::Instance();
    ModalPanelController* dialog = ModalPanelController::Instance();
    const LanguageController* language = LanguageController::Instance();
    // The checks come before any change, so if the dialog cannot be opened, the flag and the badge
    // stay and the offer is not lost.
    if (game == nullptr || dialog == nullptr || language == nullptr) return;
    const LanguageController& texts = *language;
    game->showingRateOffer = false;
    SlideRateOffer(false);
    const StatsController* stats = StatsController::Instance();
    // Without statistics the text reports 0 earned.
    const double earned = stats != nullptr ? stats->Stats.totalRPEarned : 0.0;
    dialog->Choice(
        texts.INGAME_GREAT_TO_HAVE_YOU, Fill(texts.INGAME_YOU_SCORED, G(earned)), nullptr, [] {},
        [] {
            // The game is looked up again when the callback runs, since the pointer above belongs
            // to the moment the dialog was opened.
            GameController* g = GameController::Instance();
            if (g != nullptr) g->RateGame();
        },
        0.0, 0.0, texts.INGAME_YEAH_SURE);
}

void UIController::ShowEarnedPoints(double rpEarned, double moneyEarned, bool fromAd, bool showAdOffer) {
    // A return with nothing earned opens no dialog, but an ad's reward is shown even if both
    // amounts are 0.
    if (!fromAd && rpEarned == 0.0 && moneyEarned == 0.0) return;
    ModalPanelController* dialog = ModalPanelController::Instance();
    const LanguageController* language = LanguageController::Instance();
    if (dialog == nullptr || language == nullptr) return;
    const LanguageController& texts = *language;
    // However the dialog is closed, the amounts fly to the counters and are credited on landing.
    // Until then the welcome earnings are owed: leaving the game first pays them (GameController).
    const bool welcome = !fromAd && !dialog->IsShowing();
    // The amounts are copied because the callback runs after this method has returned. The copy of
    // welcome lets only the dialog that marked the earnings as owed clear that mark.
    const auto credit = [this, rpEarned, moneyEarned, welcome] {
        if (GameController* game = GameController::Instance(); welcome && game != nullptr)
            game->welcomeUnpaid = false;
        // The mark is cleared before the amounts are handed on; if it stayed, leaving the game
        // later would pay them a second time.
        ShowPlusTexts(rpEarned, moneyEarned);
    };
    // The same callback goes into two slots so that either way out credits the amounts. The ad
    // offer is passed on only for the welcome, never for an ad's own reward.
    dialog->Choice(fromAd ? texts.INGAME_HERES_YOUR_REWARD : texts.INGAME_WELCOME_BACK,
                   fromAd ? texts.INGAME_AD_REWARD : texts.INGAME_YOU_EARNED_WHILE_GONE, nullptr, credit,
                   credit, rpEarned, moneyEarned, texts.INGAME_THANKS, -1.0, !fromAd && showAdOffer);
    // For an ad's reward, or when a dialog was already showing, welcome is false and the mark
    // keeps its value.
    if (GameController* game = GameController::Instance(); welcome && game != nullptr)
        game->welcomeUnpaid = true;
}

// The loading panel is closed first, so it goes away even when there is no game to pay a reward.
void UIController::ShowEarnedPointsFromStartAd(bool succeeded) {
    SetLoadingAdPanelActive(false);
    GameController* game = GameController::Instance();
    if (game == nullptr) return;
    game->AdFromStart = false;
    // A finished ad doubles the start reward and a failed one still pays it plain: 500 becomes
    // 1000 or stays 500.
    const double f = succeeded ? 2.0 : 1.0;
    // Passed as an ad's reward, so the dialog opens even for zero amounts and the welcome mark is
    // not touched.
    ShowEarnedPoints(f * game->StartRPReward, f * game->StartMoneyReward, true, false);
    if (StatsController* stats = StatsController::Instance())
        stats->Stats.RPEarnedFromAds += f * game->StartRPReward;
}

// The labels and figures are filled while the panel is still off, so it does not open with old
// text.
void UIController::ShowPrestigePanel() {
    FillPrestigeLabels();
    UpdatePrestigeText();
    SetActive(PrestigePanel, true);
}


}  // namespace vantrel
