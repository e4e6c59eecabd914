#include "flow/GameController.h"

#include <gtest/gtest.h>

#include "tests/economy/EconomyFixture.h"

namespace vantrel {
namespace {

using GameControllerTest = testing::EconomyTest;

TEST_F(GameControllerTest, YearMultiplierCountsOnlyAfterTheFirstYear) {
    game.yearMultiplier = 5.5;
    EXPECT_EQ(game.YearMultiplier(), 1.0);
    game.year = 2017;
    EXPECT_EQ(game.YearMultiplier(), 5.5);
}

TEST_F(GameControllerTest, ResetBonusComesFromTheHighestCountingPart) {
    EXPECT_EQ(game.CurrentSingleResetBonus(), 1.0f);  // below 1.01: no bonus
    registry.Turbo->SetLevel(50);
    registry.Diffuser->SetLevel(50);
    EXPECT_EQ(game.CurrentSingleResetBonus(), 1.0f);  // the turbo and diffuser do not count

    registry.Chasis->SetLevel(1);
    EXPECT_EQ(game.CurrentSingleResetBonus(), 1.100000023841858f);
    game.noOfResetsInYear = 2;
    EXPECT_EQ(game.CurrentSingleResetBonus(), 1.0333333015441895f);

    struct Case {
        int resetsInYear;
        float bonus;
    };
    registry.Engine->SetLevel(1);
    for (const Case c : {Case{0, 4.0f}, Case{1, 2.5f}, Case{2, 2.0f}}) {
        game.noOfResetsInYear = c.resetsInYear;
        EXPECT_EQ(game.CurrentSingleResetBonus(), c.bonus) << c.resetsInYear;
    }
    game.noOfResetsInYear = 0;
    registry.Engine->Reset();
    registry.Brakes->SetLevel(1);
    EXPECT_EQ(static_cast<double>(game.CurrentSingleResetBonus() - 1.0f), 0.6000000238418579);
}

}  // namespace
}  // namespace vantrel
