// The building panels, offers and reward dialogs, driven by touches on the real widgets of the
// game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/DynoBuilding.h"
#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/UrlOpener.h"
#include "engine/localization/TextCase.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "scene/Offers.h"
#include "scene/SceneNames.h"
#include "services/LanguageController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TouchTargets.h"
#include "tests/support/Tutorial.h"
#include "ui/AnimationController.h"
#include "ui/BuildingModelController.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace {

using vantrel::Extensions;

std::string Upper(const std::string& text) { return engine::TextCase::ToUpper(text, "en"); }

engine::Vector2 Centre(const engine::Component& widget) {
    return widget.gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
}
engine::Vector2 Centre(const engine::GameObject& widget) {
    return widget.GetComponent<engine::RectTransform>()->screenRect().center();
}

class Panels : public testing::Test {
protected:
    void SetUp() override {
        game.StartUp();
        testsupport::EndTutorial(game.world);  // its speech panel sits over the compound
        fingers.Idle(1.2f);  // the headless locale names no culture: English comes after a second
        ASSERT_FALSE(vantrel::LanguageController::Instance()->INGAME_WELCOME_BACK.empty());
    }
    // Taps the building's roof and waits for the camera to arrive.
    void Enter(const std::string& building) {
        // A new model is swapped in behind its particles first; the buildings take no taps meanwhile.
        for (int frame = 0; frame < 120 && vantrel::BuildingModelController::Instance()->modelChanging; ++frame)
            fingers.Frame();
        fingers.Tap(*game.world.scene().Find(building + " Roof"));
        for (int frame = 0; frame < 300 && !camera().IsCameraDown; ++frame) fingers.Frame();
        ASSERT_TRUE(camera().IsCameraDown) << building;
    }
    // The dialog's box rises into place before a finger can aim at its buttons.
    void TapDialog(const engine::Component& button) {
        fingers.Idle(0.6f);
        fingers.Tap(Centre(button));
    }
    vantrel::CameraMoveController& camera() { return *vantrel::CameraMoveController::Instance(); }
    vantrel::ModalPanelController& dialog() { return *vantrel::ModalPanelController::Instance(); }
    vantrel::UIController& ui() { return *vantrel::UIController::Instance(); }
    vantrel::MoneyController& ledger() { return *vantrel::MoneyController::Instance(); }
    vantrel::GameController& controller() { return *vantrel::GameController::Instance(); }

    testsupport::GameWorld game;
    testsupport::Fingers fingers{game.world, game.clock};
};

// Not owned: no panel, the buy dialog instead, its yes button waiting for the money; no flies up.
TEST_F(Panels, ThePaintGarageNotOwnedIsOfferedAndNoFliesBackUp) {
    auto& paint = *vantrel::StateController::Instance()->PaintGarage;
    const double cost = paint.CurrentCost();
    ledger().SetMoney(cost - 1.0);
    Enter(scene::names::kPaintGarage);
    EXPECT_FALSE(ui().PaintPanel->activeSelf());
    ASSERT_TRUE(dialog().IsShowing());
    EXPECT_EQ(dialog().MoneyText->text, Extensions::ToGoodString(cost, true));
    EXPECT_FALSE(dialog().yesButton->interactable()) << "one short of the cost";
    TapDialog(*dialog().yesButton);
    EXPECT_EQ(paint.Level(), 0) << "a tap on the disabled button buys nothing";

    ledger().SetMoney(cost);
    fingers.Idle(0.3f);
    EXPECT_TRUE(dialog().yesButton->interactable()) << "enabled while open once the money suffices";
    ledger().SetMoney(cost - 1.0);
    TapDialog(*dialog().noButtonCross);
    EXPECT_FALSE(dialog().IsShowing());
    EXPECT_EQ(paint.Level(), 0);
    for (int frame = 0; frame < 300 && !camera().IsCameraUp; ++frame) fingers.Frame();
    EXPECT_TRUE(camera().IsCameraUp) << "no sends the camera back up";
}

TEST_F(Panels, BuyingTheDynoInItsDialogShowsItsPanelNextTime) {
    auto& dyno = *vantrel::StateController::Instance()->Dyno;
    ledger().SetMoney(dyno.CurrentCost() * 3.0);
    Enter(scene::names::kDyno);
    ASSERT_TRUE(dialog().IsShowing());
    EXPECT_TRUE(dialog().yesButton->interactable());
    TapDialog(*dialog().yesButton);
    EXPECT_EQ(dyno.Level(), 1);
    fingers.Back();  // no panel is out: the back key leaves
    for (int frame = 0; frame < 300 && !camera().IsCameraUp; ++frame) fingers.Frame();
    ASSERT_TRUE(camera().IsCameraUp);
    EXPECT_FALSE(ui().DynoPanel->activeSelf()) << "put away on leaving";
    Enter(scene::names::kDyno);
    EXPECT_FALSE(dialog().IsShowing()) << "owned: no offer";
    EXPECT_TRUE(ui().DynoPanel->activeSelf());
    auto& animations = *vantrel::AnimationController::Instance();
    EXPECT_FALSE(animations.DynoGarageUpgradesPanelAnimator->GetBool("isHidden")) << "its upgrades slide out";
    fingers.Back();
    EXPECT_TRUE(animations.DynoGarageUpgradesPanelAnimator->GetBool("isHidden"))
        << "the first back closes it";
    EXPECT_TRUE(camera().IsCameraDown);
}

// At exactly 30 seconds of income per tap the car's parts slide out; just below they stay in.
TEST_F(Panels, TheGarageSlidesThePartsOutFromThirtyTimesTheTap) {
    for (const double ratio : {30.0, 29.999}) {
        SCOPED_TRACE(ratio);
        auto& ledger = this->ledger();
        ledger.rppt = 10.0;
        ledger.rpps = ratio * ledger.rppt;
        ui().SlideOutUIForBuilding(vantrel::Buildings::Garage);
        auto& animator = *vantrel::AnimationController::Instance()->CarUpgradesPanelAnimator;
        EXPECT_EQ(animator.GetBool("isHidden"), ratio < 30.0);
        vantrel::AnimationController::Instance()->HideBuildingPanel(vantrel::Buildings::Garage);
    }
}

TEST_F(Panels, AZeroWelcomeBackIsNotShownButAZeroAdvertRewardIs) {
    ui().ShowEarnedPoints(0.0, 0.0, false, true);
    EXPECT_FALSE(dialog().IsShowing());
    ui().ShowEarnedPoints(0.0, 0.0, true, false);
    EXPECT_TRUE(dialog().IsShowing());
    EXPECT_EQ(dialog().title->text, Upper(vantrel::LanguageController::Instance()->INGAME_HERES_YOUR_REWARD));
}

// A failed welcome-back advert still pays the single amounts, through the same dialog, and counts
// them as earned from adverts; the back key credits like OK.
TEST_F(Panels, AFailedStartAdvertGrantsTheSingleAmountsAndBackCreditsThem) {
    controller().StartRPReward = 1000.0;
    controller().StartMoneyReward = 40.0;
    controller().AdFromStart = true;
    const double rp = ledger().researchPoints(), money = ledger().money();
    ui().ShowEarnedPointsFromStartAd(false);
    EXPECT_FALSE(controller().AdFromStart);
    ASSERT_TRUE(dialog().IsShowing());
    EXPECT_FALSE(dialog().AdButton->gameObject().activeSelf()) << "no second doubling";
    EXPECT_DOUBLE_EQ(vantrel::StatsController::Instance()->Stats.RPEarnedFromAds, 1000.0);
    fingers.Back();
    fingers.Idle(1.2f);
    EXPECT_DOUBLE_EQ(ledger().researchPoints() - rp, 1000.0);
    EXPECT_DOUBLE_EQ(ledger().money() - money, 40.0);

    ui().ShowEarnedPointsFromStartAd(true);
    EXPECT_DOUBLE_EQ(vantrel::StatsController::Instance()->Stats.RPEarnedFromAds, 3000.0);
    TapDialog(*dialog().OKButton);
    fingers.Idle(1.2f);
    EXPECT_DOUBLE_EQ(ledger().researchPoints() - rp, 3000.0) << "a paid-out advert doubles";
}

// Away 59 s: credited at once. Away 60 s: the dialog, credited only when it closes.
TEST_F(Panels, ResumingAfterAMinuteShowsTheEarningsDialog) {
    for (const double away : {59.0, 60.0}) {
        SCOPED_TRACE(away);
        ledger().rpps = 10.0;
        ledger().mps = 0.0;
        const double before = ledger().researchPoints();
        game.world.ApplicationPause(true);
        game.clock->Advance(away);
        game.world.ApplicationPause(false);
        ledger().rpps = 0.0;  // from here on only the welcome earnings move the balance
        const double earned = ledger().CalculateIncome(
            game.clock->Now().AddSeconds(-away), 10.0,
            static_cast<float>(vantrel::StateController::Instance()->Office->CurrentBonus()));
        ASSERT_GT(earned, 0.0);
        if (away < 60.0) {
            EXPECT_FALSE(dialog().IsShowing());
            EXPECT_NEAR(ledger().researchPoints() - before, earned, 1e-9);
            continue;
        }
        ASSERT_TRUE(dialog().IsShowing());
        EXPECT_EQ(dialog().title->text, Upper(vantrel::LanguageController::Instance()->INGAME_WELCOME_BACK));
        EXPECT_DOUBLE_EQ(ledger().researchPoints(), before);
        TapDialog(*dialog().OKButton);
        fingers.Idle(1.2f);
        EXPECT_NEAR(ledger().researchPoints() - before, earned, 1e-9);
    }
}

// Leaving (quitting, or minimising) while the welcome dialog is still open pays what it shows: the
// save made on the way out stamps the new date, so the absence could never be paid again. Coming
// back, the next absence is paid on top, once.
TEST_F(Panels, LeavingWithTheWelcomeDialogOpenPaysItsEarnings) {
    ledger().rpps = 10.0;
    ledger().mps = 2.0;
    const float percent = static_cast<float>(vantrel::StateController::Instance()->Office->CurrentBonus());
    const double before = ledger().researchPoints(), moneyBefore = ledger().money();
    game.world.ApplicationPause(true);
    game.clock->Advance(3600.0);
    game.world.ApplicationPause(false);
    ASSERT_TRUE(dialog().IsShowing());
    ASSERT_EQ(ledger().researchPoints(), before);
    ledger().rpps = 0.0;  // from here on only the welcome earnings move the balances
    ledger().mps = 0.0;

    game.world.ApplicationPause(true);
    EXPECT_FALSE(dialog().IsShowing()) << "paid: the dialog would pay a second time";
    EXPECT_DOUBLE_EQ(ledger().researchPoints() - before,
                     vantrel::MoneyController::IncomeOver(3600.0, 10.0, percent));
    EXPECT_DOUBLE_EQ(ledger().money() - moneyBefore,
                     vantrel::MoneyController::IncomeOver(3600.0, 2.0, percent));

    const double paid = ledger().researchPoints();
    game.clock->Advance(10.0);
    game.world.ApplicationPause(false);
    fingers.Idle(1.2f);
    EXPECT_DOUBLE_EQ(ledger().researchPoints(), paid) << "nothing is owed twice";
}

// Coming back while another dialog is open (a confirmation left showing when the window was
// minimised): the welcome dialog cannot open, so the earnings are paid at once, not dropped.
TEST_F(Panels, ComingBackOverAnotherDialogPaysTheEarningsAtOnce) {
    dialog().Choice("Sure?", "Really?", [] {}, [] {}, nullptr);
    ASSERT_TRUE(dialog().IsShowing());
    ledger().rpps = 10.0;
    const float percent = static_cast<float>(vantrel::StateController::Instance()->Office->CurrentBonus());
    const double before = ledger().researchPoints();
    game.world.ApplicationPause(true);
    game.clock->Advance(3600.0);
    game.world.ApplicationPause(false);
    EXPECT_DOUBLE_EQ(ledger().researchPoints() - before,
                     vantrel::MoneyController::IncomeOver(3600.0, 10.0, percent));
    EXPECT_EQ(dialog().title->text, Upper("Sure?")) << "the open dialog stays";
}

// A dialog asked for while another shows is dropped, and its actions never run.
TEST_F(Panels, ARewardAskedForOverAnotherDialogIsDroppedWithItsCredit) {
    ui().ShowEarnedPoints(500.0, 0.0, false, false);
    ui().ShowEarnedPoints(7000.0, 0.0, false, false);
    const double before = ledger().researchPoints();
    TapDialog(*dialog().OKButton);
    fingers.Idle(1.2f);
    EXPECT_DOUBLE_EQ(ledger().researchPoints() - before, 500.0);
    EXPECT_FALSE(dialog().IsShowing());
}

TEST_F(Panels, TheRatingBadgeOpensItsDialogAndOKRatesTheGame) {
    vantrel::StatsController::Instance()->Stats.totalRPEarned = 12'000'000.0;
    controller().showingRateOffer = true;
    ui().SlideRateOffer(true);
    fingers.Tap(Centre(*ui().RateOffer));
    EXPECT_FALSE(controller().showingRateOffer);
    ASSERT_TRUE(dialog().IsShowing());
    EXPECT_NE(dialog().question->text.find(Upper(Extensions::ToGoodString(12'000'000.0, true))),
              std::string::npos)
        << dialog().question->text;
    TapDialog(*dialog().OKButton);
    EXPECT_TRUE(controller().ratedGame);
    EXPECT_EQ(engine::UrlOpener::Of(game.world).recorded(),
              std::vector<std::string>{controller().ratePageUrl})
        << "the game's page went to the browser, once";
}

// An address in the scene's values that is no web page is never handed to the desktop.
TEST_F(Panels, ARatingPageThatIsNoWebAddressIsRefusedAndLogged) {
    controller().ratePageUrl = "file:///home/player/.bashrc";
    testsupport::LogCapture log;
    controller().RateGame();
    EXPECT_TRUE(controller().ratedGame);
    EXPECT_TRUE(engine::UrlOpener::Of(game.world).recorded().empty());
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("refused") != std::string::npos;
    }));
}

TEST_F(Panels, TheDriveBadgeOpensTheOfferWithTheDrivesCost) {
    int shown = 0;
    auto subscription = ui().OnDriveOfferShown.Subscribe([&] { ++shown; });
    controller().noOfSuccessfulDrives = 2;
    ui().SlideDriveOffer(true);
    EXPECT_TRUE(testsupport::SmallTouchTargets(game.world).empty());
    fingers.Tap(Centre(*ui().DriveOffer));
    EXPECT_FALSE(ui().DriveOffer->activeSelf());
    ASSERT_TRUE(ui().DriveOfferPanel->activeSelf());
    EXPECT_EQ(ui().DriveOfferCostText->text, Extensions::ToGoodString(3200.0, true));
    EXPECT_EQ(shown, 1);
    for (const std::string& line : testsupport::SmallTouchTargets(game.world)) ADD_FAILURE() << line;
}

TEST_F(Panels, TheResetBadgeShowsTheBonusPreview) {
    controller().showingResetBonus = true;
    ui().SlideResetBonusOfferOut(true);
    fingers.Tap(Centre(*ui().ResetBonusOffer));
    EXPECT_FALSE(controller().showingResetBonus);
    ASSERT_TRUE(ui().PrestigePanel->activeSelf());
    EXPECT_EQ(ui().prestigeText->text, vantrel::LanguageController::Instance()->INGAME_NO_BONUS)
        << "nothing past the chassis bought";
    for (const std::string& line : testsupport::SmallTouchTargets(game.world)) ADD_FAILURE() << line;
}

}  // namespace

namespace {

// The statistics screen follows the record only while the dyno's panel is open.
TEST_F(Panels, TheStatisticsScreenRefreshesOnlyInsideTheDyno) {
    auto& stats = *vantrel::StatsController::Instance();
    ASSERT_EQ(stats.screenValues.size(), vantrel::StatsController::Lines(stats.Texts()).size());
    engine::Text& taps = *stats.screenValues[2];
    stats.Stats.taps = 41;
    fingers.Idle(0.5f);
    EXPECT_NE(taps.text, "41") << "closed: not refreshed";
    ui().DynoPanel->SetActive(true);
    stats.Stats.taps = 42;
    fingers.Idle(0.25f);
    EXPECT_EQ(taps.text, "42");
    EXPECT_EQ(stats.screenValues[1]->text, "99:99.999") << "no lap record yet";
}

}  // namespace
