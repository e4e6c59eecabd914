#include "interaction/ClickToShowUI.h"

#include <gtest/gtest.h>

#include "economy/MoneyController.h"
#include "flow/GameController.h"
#include "scene/SceneNames.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"

namespace {

TEST(ClickToShowUI, TheDailyRewardLandsOnTheCounterAndTheObjectGoes) {
    testsupport::GameWorld game;
    game.StartUp();
    testsupport::Fingers fingers(game.world, game.clock);
    auto& controller = *vantrel::GameController::Instance();
    auto& ledger = *vantrel::MoneyController::Instance();
    engine::GameObject& reward = *game.world.scene().Find(scene::names::kDailyReward);
    ASSERT_FALSE(reward.activeSelf()) << "no reward is due in a new game";

    controller.resetBonus = 1.5;
    controller.SetEveryDayReward();  // a new day: rpps 0 gives the minimum of 1,000,000 RP
    ASSERT_TRUE(reward.activeSelf());
    const double before = ledger.researchPoints();
    fingers.Tap(reward);
    EXPECT_FALSE(reward.activeSelf());
    fingers.Idle(1.0f);  // the plus text flies to the counter
    EXPECT_DOUBLE_EQ(ledger.researchPoints() - before, 1'000'000 * 1.5);

    fingers.Tap(reward);  // gone: a second tap finds nothing to take
    fingers.Idle(1.0f);
    EXPECT_DOUBLE_EQ(ledger.researchPoints() - before, 1'000'000 * 1.5);
}

}  // namespace
