// The advert flows against a fake service: the welcome-back doubling, a video closed early, a
// service that fails or never answers, the interstitial's timing and the offer badge's waits.
#include <gtest/gtest.h>

#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "services/AdController.h"
#include "tests/support/FakeAdvertising.h"
#include "tests/support/GameWorld.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace {

using testsupport::FakeAdvertising;
using vantrel::AdController;

constexpr double AWAY_SECONDS = 3600.0;

class AdControllerTest : public ::testing::Test {
protected:
    AdControllerTest() {
        engine::Advertising::Of(game.world).Install(&fake);
        ads = AdController::Instance();
    }

    void Start() {
        game.StartUp();
        game.Run(0.5);
        ledger = vantrel::MoneyController::Instance();
        dialog = vantrel::ModalPanelController::Instance();
    }

    // A team earning RP every second comes back after an hour: the welcome dialog with its advert
    // button, which the player presses.
    void ReturnAndAskForTheDoubling() {
        vantrel::StateController::Instance()->FTires->SetLevel(10);
        game.Run(0.1);
        ASSERT_GT(ledger->rpps, 0.0);
        game.world.ApplicationPause(true);
        game.clock->Advance(AWAY_SECONDS);
        game.world.ApplicationPause(false);
        ASSERT_TRUE(dialog->IsShowing());
        ASSERT_TRUE(dialog->AdButton->gameObject().activeSelf());
        dialog->AdButton->onClick.Invoke();
        game.Run(0.1);
    }

    // Closes the reward dialog and lets its plus texts land: the RP gained, two seconds' income
    // included.
    double CloseDialogAndCollect() {
        const double before = ledger->researchPoints();
        EXPECT_TRUE(dialog->IsShowing());
        dialog->OKButton->onClick.Invoke();
        game.Run(2.0);
        return ledger->researchPoints() - before;
    }
    // The video is shown from the frame after the request.
    void RequestVideo() {
        ads->ShowVideoAd();
        game.Run(0.1);
    }

    FakeAdvertising fake;  // outlives the world
    testsupport::GameWorld game;
    AdController* ads = nullptr;
    vantrel::MoneyController* ledger = nullptr;
    vantrel::ModalPanelController* dialog = nullptr;
};

TEST_F(AdControllerTest, AVideoWatchedToTheEndDoublesTheWelcomeBackEarnings) {
    Start();
    ReturnAndAskForTheDoubling();
    const vantrel::GameController* controller = vantrel::GameController::Instance();
    const double single = controller->StartRPReward;
    ASSERT_GT(single, 0.0);
    EXPECT_EQ(fake.rewardedShows, 1);
    EXPECT_EQ(game.world.time().timeScale, 0.0f);  // frozen while the video plays
    EXPECT_TRUE(ads->showingAd);
    fake.WatchToTheEnd();
    EXPECT_EQ(game.world.time().timeScale, 1.0f);
    EXPECT_FALSE(controller->AdFromStart);
    EXPECT_NEAR(CloseDialogAndCollect(), 2.0 * single, 3.0 * ledger->rpps);
    EXPECT_EQ(vantrel::StatsController::Instance()->Stats.RPEarnedFromAds, 2.0 * single);
    game.Run(3.5);
    EXPECT_FALSE(ads->showingAd);  // three seconds after the payout
}

TEST_F(AdControllerTest, AVideoClosedEarlyPaysOnlyTheSingleEarnings) {
    Start();
    int watched = 0;
    auto subscription = ads->OnAdWatched.Subscribe([&] { ++watched; });
    ReturnAndAskForTheDoubling();
    const double single = vantrel::GameController::Instance()->StartRPReward;
    fake.CloseEarly();
    EXPECT_EQ(game.world.time().timeScale, 1.0f);
    EXPECT_NEAR(CloseDialogAndCollect(), single, 3.0 * ledger->rpps);
    EXPECT_EQ(watched, 0);
}

// Whatever the service does, the player gets the plain earnings and a playable game.
TEST_F(AdControllerTest, AServiceThatFailsOrNeverAnswersLeavesTheGamePlayable) {
    for (const FakeAdvertising::Loads loads :
         {FakeAdvertising::Loads::Fail, FakeAdvertising::Loads::NeverAnswer}) {
        SCOPED_TRACE(static_cast<int>(loads));
        FakeAdvertising broken;
        broken.loads = loads;
        testsupport::GameWorld world;
        engine::Advertising::Of(world.world).Install(&broken);
        world.StartUp();
        world.Run(0.5);
        vantrel::StateController::Instance()->FTires->SetLevel(10);
        world.Run(0.1);
        world.world.ApplicationPause(true);
        world.clock->Advance(AWAY_SECONDS);
        world.world.ApplicationPause(false);
        auto* modal = vantrel::ModalPanelController::Instance();
        ASSERT_TRUE(modal->IsShowing());
        modal->AdButton->onClick.Invoke();
        world.Run(AdController::Instance()->giveUpWait - 1.0);
        EXPECT_FALSE(modal->IsShowing());  // still waiting for the video
        world.Run(1.5);
        EXPECT_EQ(broken.rewardedShows, 0);
        EXPECT_TRUE(vantrel::UIController::Instance()->NoAdPanel->activeSelf());
        EXPECT_FALSE(vantrel::GameController::Instance()->AdFromStart);
        EXPECT_TRUE(modal->IsShowing());  // the single amounts
        EXPECT_EQ(world.world.time().timeScale, 1.0f);
        // A failing service is asked again frame by frame, never within one call.
        if (loads == FakeAdvertising::Loads::Fail) {
            EXPECT_GT(broken.rewardedLoads, 10);
        }
    }
}

TEST_F(AdControllerTest, AnInterstitialComesAtMostOnceAMinuteAndNotDuringTheTutorial) {
    bool tutorial = false;
    Start();
    ads->IsTutorialOn = [&] { return tutorial; };  // the game's tutorial hooks itself in at start-up
    auto arrive = [&] { vantrel::CameraMoveController::Instance()->OnCameraDown.Invoke(); };
    ads->interstitialIntervalCounter = 0.0f;
    game.Run(59.0);
    arrive();
    EXPECT_EQ(fake.interstitialShows, 0);
    game.Run(1.0 + game.kStep);
    tutorial = true;
    arrive();
    EXPECT_EQ(fake.interstitialShows, 0);
    tutorial = false;
    // Not loaded when due: asked for again and skipped, the counter kept for the next arrival.
    fake.interstitialReady = false;
    fake.loads = FakeAdvertising::Loads::NeverAnswer;
    const int loadsBefore = fake.interstitialLoads;
    arrive();
    EXPECT_EQ(fake.interstitialShows, 0);
    EXPECT_EQ(fake.interstitialLoads, loadsBefore + 1);
    fake.interstitialReady = true;
    arrive();
    EXPECT_EQ(fake.interstitialShows, 1);
    EXPECT_EQ(ads->interstitialIntervalCounter, 0.0f);
    fake.interstitialReady = true;
    arrive();  // straight after one: too soon
    EXPECT_EQ(fake.interstitialShows, 1);
}

// The first launch waits long, then half as long; a decline and every fifth video wait long again.
TEST_F(AdControllerTest, TheOfferBadgeComesAfterItsWaits) {
    ads->longWait = 40.0f;  // short, so the test runs quickly; only their order matters
    ads->shortWait = 30.0f;
    Start();
    ASSERT_EQ(vantrel::StatsController::Instance()->Stats.noOfGameStarts, 1);
    auto* ui = vantrel::UIController::Instance();
    const auto offeredWithin = [&](double seconds) {
        game.Run(seconds - 1.0);
        const bool early = ads->showingAdOffer;
        game.Run(1.5);
        return !early && ads->showingAdOffer && ui->AdOffer->activeSelf();
    };
    EXPECT_TRUE(offeredWithin(ads->longWait));
    ads->CancelAd();
    EXPECT_TRUE(offeredWithin(ads->longWait));
    RequestVideo();
    fake.WatchToTheEnd();
    dialog->OKButton->onClick.Invoke();
    EXPECT_TRUE(offeredWithin(ads->longWait * 0.5f));
    for (int i = 0; i < 3; ++i) {
        RequestVideo();
        fake.CloseEarly();
    }
    EXPECT_TRUE(offeredWithin(ads->longWait * 0.5f));
    RequestVideo();  // the fifth
    fake.WatchToTheEnd();
    dialog->OKButton->onClick.Invoke();
    EXPECT_TRUE(offeredWithin(ads->longWait));
}

TEST_F(AdControllerTest, TheOfferWaitsForADriveToEnd) {
    Start();
    auto* controller = vantrel::GameController::Instance();
    game.Run(ads->longWait - 5.0);
    controller->SetGameState(vantrel::GameState::Race);
    game.Run(10.0);
    EXPECT_FALSE(ads->showingAdOffer);
    controller->SetGameState(vantrel::GameState::None);
    game.Run(0.1);
    EXPECT_TRUE(ads->showingAdOffer);
    EXPECT_TRUE(vantrel::UIController::Instance()->AdOffer->activeSelf());
}

// Launch 3 makes a = 1.5 exactly; the amount lies between its least and greatest draws.
TEST_F(AdControllerTest, TheRewardIsWorthHalfAMinuteToAMinuteOfIncomeAndTaps) {
    Start();
    vantrel::StatsController::Instance()->Stats.noOfGameStarts = 3;
    ledger->rpps = 100.0;
    ledger->rppt = 10.0;
    for (int i = 0; i < 50; ++i) {
        ads->GenerateAdReward();
        EXPECT_GE(ads->adReward, 100.0 * 45.0 + 10.0 * 10 * 45.0);
        EXPECT_LE(ads->adReward, 100.0 * 90.0 + 10.0 * 14 * 90.0);
    }
    vantrel::StatsController::Instance()->Stats.noOfGameStarts = 2;  // a = 2: up to 60 s x 2
    bool aboveLaunchThree = false;
    for (int i = 0; i < 200; ++i) {
        ads->GenerateAdReward();
        aboveLaunchThree = aboveLaunchThree || ads->adReward > 100.0 * 90.0 + 10.0 * 14 * 90.0;
    }
    EXPECT_TRUE(aboveLaunchThree);
}

// The badge that comes back after a drive shows what its video pays at the income of then, and
// the video pays that.
TEST_F(AdControllerTest, TheBadgeComesBackFromADriveShowingWhatItPaysNow) {
    Start();
    auto* parts = vantrel::StateController::Instance();
    auto* controller = vantrel::GameController::Instance();
    auto* ui = vantrel::UIController::Instance();
    parts->FTires->SetLevel(10);
    game.Run(ads->longWait + 1.0);
    ASSERT_TRUE(ads->showingAdOffer);
    const double offered = ads->adReward;
    const double rateThen = ledger->rpps;
    ASSERT_GT(offered, 0.0);
    controller->SetGameState(vantrel::GameState::DriveToRace);
    EXPECT_FALSE(ui->AdOffer->activeSelf());
    parts->FTires->SetLevel(40);
    game.Run(0.1);
    ASSERT_GT(ledger->rpps, 2.0 * rateThen);
    controller->SetGameState(vantrel::GameState::None);
    EXPECT_TRUE(ui->AdOffer->activeSelf());
    EXPECT_GT(ads->adReward, offered) << "valued at the income of now";
    EXPECT_EQ(ads->AdRewardText->text, vantrel::Extensions::ToGoodString(ads->adReward, true));

    const double shown = ads->adReward;
    ui->AdOffer->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(dialog->IsShowing());
    dialog->yesButton->onClick.Invoke();
    game.Run(0.1);
    fake.WatchToTheEnd();
    EXPECT_NEAR(CloseDialogAndCollect(), shown, 3.0 * ledger->rpps);
}

}  // namespace
