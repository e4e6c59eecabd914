// The resets in the real scene: the exact bonus and year factors, what a reset keeps, the
// confirmation's texts and answers, a reset asked for twice, the wait for the camera, and when the
// reset-bonus offer comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "scene/SceneNames.h"
#include "services/LanguageController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace vantrel {
namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

class Years : public testing::Test {
protected:
    void SetUp() override {
        scene.StartUp();
        fingers.Idle(1.0f);
    }
    void PressOK() {
        fingers.Idle(0.6f);  // the dialog has risen into place
        fingers.Tap(
            dialog.OKButton->gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    }
    // The confirmation asked for, answered OK, and the reset played to its end.
    void Reset(bool year) {
        game.ConfirmReset(year);
        fingers.Idle(0.3f);
        ASSERT_TRUE(dialog.IsShowing());
        PressOK();
        fingers.Idle(2.0f);
        ASSERT_FALSE(game.IsResetting());
    }
    // Long waits in coarse frames: nothing here needs the fine step.
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            scene.clock->Advance(0.1);
            scene.world.Frame(0.1f);
        }
    }

    testsupport::GameWorld scene;
    testsupport::Fingers fingers{scene.world, scene.clock};
    GameController& game = *GameController::Instance();
    StateController& registry = *StateController::Instance();
    ModalPanelController& dialog = *ModalPanelController::Instance();
    const LanguageController& texts = *LanguageController::Instance();
};

TEST_F(Years, EachBonusResetMultipliesByTheBonusOfTheHighestCountingPartAndCounts) {
    struct Case {
        std::unique_ptr<Part> StateController::*part;  // bought before the reset; none: nothing
        double resetBonusAfter;
        int resetsInYearAfter;
    };
    const Case cases[] = {
        {&StateController::Engine, 4.0, 1},
        {&StateController::Engine, 10.0, 2},                       // × 2.5 for the second in the year
        {&StateController::Chasis, 10.0 * 1.0333333015441895, 3},  // 0.1 / 3 + 1 in float
        {nullptr, 10.0 * 1.0333333015441895, 4},  // no counting part: × exactly 1, still a reset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resetsInYearAfter);
        if (c.part != nullptr) (registry.*c.part)->SetLevel(1);
        registry.Turbo->SetLevel(5);  // never counts
        Reset(false);
        EXPECT_EQ(game.resetBonus, c.resetBonusAfter);
        EXPECT_EQ(game.noOfResets, c.resetsInYearAfter);
        EXPECT_EQ(game.noOfResetsInYear, c.resetsInYearAfter);
        EXPECT_EQ(registry.Turbo->Level(), 0);
    }
    EXPECT_EQ(game.year, 2016);
    EXPECT_EQ(game.yearMultiplier, 1.0);
}

TEST_F(Years, AResetStartsTheTeamOverAndKeepsTheRecordTheDrivesTheRatingThePaintAndTheStatistics) {
    auto& ledger = *MoneyController::Instance();
    auto& stats = StatsController::Instance()->Stats;
    registry.Engine->SetLevel(3);
    registry.Garage->SetLevel(30);
    registry.NamedSponsor(4)->SetLevel(2);
    registry.NamedPerson(3)->bought = true;
    registry.paintJobNumber = 6;
    ledger.SetResearchPoints(8e6);
    ledger.SetMoney(3e5);
    game.noOfSuccessfulDrives = 5;
    game.noOfDrives = 9;
    game.noOfDaysInARow = 4;
    game.trackRecord = 51.25f;
    game.ratedGame = true;
    game.SetClickedYear(true);
    game.SetGameState(GameState::DriveToPaint);
    stats.tapsOnCar = 321;

    Reset(false);
    EXPECT_EQ(registry.Engine->Level(), 0);
    EXPECT_EQ(registry.Garage->Level(), 0);
    EXPECT_EQ(registry.NamedSponsor(4)->Level(), 0);
    EXPECT_FALSE(registry.NamedPerson(3)->bought);
    EXPECT_EQ(ledger.researchPoints(), 0.0);
    EXPECT_EQ(ledger.money(), 0.0);
    EXPECT_EQ(ledger.rpps, 0.0) << "the rates recalculated with no part";
    EXPECT_EQ(ledger.mps, 0.0) << "and no sponsor";
    EXPECT_EQ(game.noOfSuccessfulDrives, 0);
    EXPECT_EQ(game.noOfDaysInARow, 1);
    EXPECT_EQ(game.gameState(), GameState::None);
    EXPECT_EQ(game.noOfDrives, 9);
    EXPECT_EQ(game.trackRecord, 51.25f);
    EXPECT_TRUE(game.ratedGame);
    EXPECT_TRUE(game.ClickedYear());
    EXPECT_EQ(registry.paintJobNumber, 6);
    EXPECT_EQ(stats.tapsOnCar, 321);
    EXPECT_EQ(game.DriveCost(), 800.0) << "drives are cheap again";
}

TEST_F(Years, TheDialogNamesTheBonusAsAPercentageOrSaysThereIsNone) {
    struct Case {
        std::unique_ptr<Part> StateController::*part;
        int resetsInYear;
        std::string shown;  // in the question; empty: the no-bonus question
    };
    const Case cases[] = {
        {&StateController::Chasis, 0, "110%"},        // 1.100000023841858 in float
        {&StateController::Chasis, 2, "103.33333%"},  // 1.0333333015441895, still above 1.01
        {&StateController::Brakes, 0, "160%"},
        {nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        registry.Chasis->Reset();
        registry.Brakes->Reset();
        if (c.part != nullptr) (registry.*c.part)->SetLevel(1);
        game.noOfResetsInYear = c.resetsInYear;
        game.ConfirmReset(false);
        fingers.Idle(0.3f);
        ASSERT_TRUE(dialog.IsShowing());
        EXPECT_EQ(dialog.title->text, Upper(texts.INGAME_ARE_YOU_SURE));
        if (c.shown.empty())
            EXPECT_EQ(dialog.question->text, Upper(texts.INGAME_ARE_YOU_SURE_TO_RESET_NO_BONUS));
        else
            EXPECT_NE(dialog.question->text.find(c.shown), std::string::npos) << dialog.question->text;
        // Declined with the back key: nothing changes, and the next request is heard.
        fingers.Back();
        fingers.Idle(0.2f);
        EXPECT_FALSE(dialog.IsShowing());
        EXPECT_EQ(game.noOfResets, 0);
        EXPECT_EQ(game.resetBonus, 1.0);
    }
}

TEST_F(Years, AResetAskedForTwiceAndConfirmedTwiceIsOneReset) {
    registry.Engine->SetLevel(1);
    game.ConfirmReset(false);
    game.ConfirmReset(false);
    fingers.Idle(0.3f);
    ASSERT_TRUE(dialog.IsShowing());
    PressOK();
    // The dialog is gone; a second tap where OK was, and another request mid-reset, change nothing.
    fingers.Tap(dialog.OKButton->gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    ASSERT_TRUE(game.IsResetting());
    game.ConfirmReset(false);
    fingers.Idle(2.0f);
    EXPECT_FALSE(dialog.IsShowing()) << "no second confirmation";
    EXPECT_EQ(game.noOfResets, 1);
    EXPECT_EQ(game.resetBonus, 4.0);
}

TEST_F(Years, AResetFromInsideABuildingWaitsForTheCameraToBeUp) {
    auto& camera = *CameraMoveController::Instance();
    registry.Engine->SetLevel(1);
    fingers.Tap(*scene.world.scene().Find(std::string(scene::names::kGarage) + " Roof"));
    fingers.Idle(1.5f);
    ASSERT_TRUE(camera.IsCameraDown);
    game.ConfirmReset(false);
    fingers.Idle(0.3f);
    PressOK();
    EXPECT_TRUE(camera.goingUp) << "sent up at once";
    bool resetWhileDown = false;
    fingers.afterFrame = [&] {
        resetWhileDown = resetWhileDown || (camera.IsCameraDown && game.noOfResets > 0);
    };
    fingers.Idle(2.5f);
    EXPECT_FALSE(resetWhileDown);
    EXPECT_TRUE(camera.IsCameraUp);
    EXPECT_EQ(game.noOfResets, 1);
}

TEST_F(Years, TheYearResetKeepsTheBonusAndTheHandNeverReturnsIn2017) {
    game.resetBonus = 10.0;
    game.noOfResetsInYear = 3;
    registry.Gearbox->SetLevel(1);
    ASSERT_TRUE(game.Hand3D->activeSelf());
    Reset(true);
    EXPECT_EQ(game.year, 2017);
    EXPECT_EQ(game.yearMultiplier, 5.5);
    EXPECT_EQ(game.DriveCost(), 4400.0);
    EXPECT_EQ(game.resetBonus, 10.0);
    EXPECT_EQ(game.noOfResetsInYear, 0);
    EXPECT_FALSE(game.Hand3D->activeSelf());
    registry.Gearbox->SetLevel(2);
    registry.Engine->SetLevel(1);
    EXPECT_FALSE(game.Hand3D->activeSelf()) << "no third year to invite to";
    // The first bonus reset of the new year takes the full bonus again.
    Reset(false);
    EXPECT_EQ(game.resetBonus, 40.0);
    EXPECT_EQ(game.year, 2017);
    EXPECT_EQ(game.yearMultiplier, 5.5);
}

TEST_F(Years, TheResetBonusOfferComesOnlyAfterTheFrontWingAndNeverDuringADrive) {
    auto& ui = *UIController::Instance();
    Wait(300.0);
    EXPECT_FALSE(ui.ResetBonusOffer->activeSelf()) << "not before the front wing is bought";
    // One wait length, so that the test knows when the offer is due; a race is shorter than the
    // scene's longest wait, so the race starts just before the offer comes due.
    game.minResetBonusOfferWait = game.maxResetBonusOfferWait = 185.0f;
    registry.FWing->SetLevel(1);
    Wait(5.0 + 179.0);  // seen at one of the next checks, 0 to 5 s away; then the 185 s wait
    EXPECT_FALSE(game.showingResetBonus);
    game.SetGameState(GameState::Race);
    Wait(12.0);  // due, and held back by the race
    EXPECT_FALSE(game.showingResetBonus);
    EXPECT_FALSE(ui.ResetBonusOffer->activeSelf());
    game.SetGameState(GameState::None);
    Wait(0.2);
    EXPECT_TRUE(game.showingResetBonus);
    EXPECT_TRUE(ui.ResetBonusOffer->activeSelf());
    // Tucked away for the next drive and slid out again after it.
    game.SetGameState(GameState::DriveToRace);
    EXPECT_FALSE(ui.ResetBonusOffer->activeSelf());
    game.SetGameState(GameState::None);
    EXPECT_TRUE(ui.ResetBonusOffer->activeSelf());
}

}  // namespace
}  // namespace vantrel
