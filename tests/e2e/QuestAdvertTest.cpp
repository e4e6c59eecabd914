// A done random quest claimed with a rewarded video: watched to the end the reward is doubled,
// closed early nothing is paid and the quest waits to be claimed again, and the next video is
// not taken for the quest's.
#include <gtest/gtest.h>

#include "economy/MoneyController.h"
#include "quests/QuestController.h"
#include "services/AdController.h"
#include "tests/support/FakeAdvertising.h"
#include "tests/support/GameWorld.h"
#include "tests/support/Tutorial.h"

namespace {

using testsupport::FakeAdvertising;

constexpr double REWARD = 5000.0;

class QuestAdvertTest : public ::testing::Test {
protected:
    QuestAdvertTest() {
        engine::Advertising::Of(game.world).Install(&fake);
        game.StartUp();
        testsupport::EndTutorial(game.world);
        game.Run(0.5);
        quests = vantrel::QuestController::Instance();
        ledger = vantrel::MoneyController::Instance();
        vantrel::Quest quest;
        quest.skippable = true;
        quest.rpReward = REWARD;
        quest.done = true;
        quests->questSaveData.currentQuest = quest;
    }
    // Claims with the video and lets the video start (from the frame after the request).
    void ClaimDoubled() {
        quests->Claim(true);
        game.Run(0.1);
        ASSERT_EQ(fake.rewardedShows, shows + 1);
        ++shows;
    }
    // The RP gained once the plus texts have landed; a new team earns nothing by itself.
    double Collect(double before) {
        game.Run(2.0);
        return ledger->researchPoints() - before;
    }

    FakeAdvertising fake;  // outlives the world
    testsupport::GameWorld game;
    vantrel::QuestController* quests = nullptr;
    vantrel::MoneyController* ledger = nullptr;
    int shows = 0;
};

TEST_F(QuestAdvertTest, AVideoWatchedToTheEndDoublesTheQuestReward) {
    ASSERT_EQ(ledger->rpps, 0.0);
    const double before = ledger->researchPoints();
    const int counter = quests->questSaveData.currentQuestCounter;
    ClaimDoubled();
    EXPECT_TRUE(quests->waitingForAdToEnd);
    fake.WatchToTheEnd();
    EXPECT_DOUBLE_EQ(Collect(before), 2.0 * REWARD);
    EXPECT_FALSE(quests->waitingForAdToEnd);
    EXPECT_EQ(quests->questSaveData.currentQuestCounter, counter + 1) << "the quest is claimed";
}

TEST_F(QuestAdvertTest, AVideoClosedEarlyPaysNothingAndTheQuestWaitsToBeClaimed) {
    const double before = ledger->researchPoints();
    ClaimDoubled();
    fake.CloseEarly();
    EXPECT_DOUBLE_EQ(Collect(before), 0.0);
    EXPECT_FALSE(quests->waitingForAdToEnd);
    ASSERT_NE(quests->currentQuest(), nullptr);
    EXPECT_TRUE(quests->currentQuest()->done);
    EXPECT_EQ(quests->currentQuest()->rpReward, REWARD);

    // The next video, the offer badge's, is not taken for the quest's.
    EXPECT_FALSE(vantrel::AdController::Instance()->QuestWaitingForAdToEnd());

    // Claimed plainly it pays once.
    const double beforeClaim = ledger->researchPoints();
    quests->Claim(false);
    EXPECT_DOUBLE_EQ(Collect(beforeClaim), REWARD);
}

}  // namespace
