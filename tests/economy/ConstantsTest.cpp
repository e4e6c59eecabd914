/*
 * Pins the economy's fixed numbers exactly: the float multipliers and what they become in double
 * arithmetic, the paint job prices, the enumeration values and the member names. The tests share
 * no state and can run in any order. Multipliers are compared without tolerance, because raising
 * one to a high power magnifies a tiny difference in the constant.
 */
#include "economy/Constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel {
namespace {

TEST(Constants, MultipliersTakePartAsTheirWidenedFloats) {
    struct Case {
        float declared;
        double usedAs;
    };
    // The right column is the float's value written out as a double. 1.25 fits a float exactly,
    // while 1.02f is really 1.0199999809265137.
    const Case cases[] = {
        {Constants::RP_COST_MULTIPLIER, 1.25},
        {Constants::RPPS_MULTIPLIER, 1.0199999809265137},
        {Constants::COST_PER_TAP_MULTIPLIER, 1.149999976158142},
        {Constants::RPPT_MULTIPLIER, 1.1200000047683716},
        {Constants::MPS_MULTIPLIER, 1.0299999713897705},
        {Constants::BONUS_COST_MULTIPLIER, 1.2000000476837158},
        {Constants::BONUS_MULTIPLIER, 1.0199999809265137},
        {Constants::MAX_PARTS_MULTIPLIER, 1.8757200241088867},
        {Constants::DRIVE_GOAL_MULTIPLIER, 1.8799999952316284},
        {Constants::DRIVE_PRIZE_MULTIPLIER, 1.8200000524520874},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<double>(c.declared), c.usedAs);
    EXPECT_EQ(Constants::FIRST_DRIVE_PRIZE, 200000.0);
}

TEST(Constants, PowersUseTheWidenedMultiplier) {
    // Widening before the power matters: over 100 levels the gap between 1.02f and 1.02 grows to
    // about 0.0000136 on a result near 7.24.
    const double widened = std::pow(static_cast<double>(Constants::RPPS_MULTIPLIER), 100);
    EXPECT_EQ(widened, std::pow(1.0199999809265137, 100));
    EXPECT_NE(widened, std::pow(1.02, 100));
}

TEST(Constants, MultiplierMinusOneIsTakenInFloat) {
    // Subtracting 1 from 1.12f is exact, so the step keeps the rounding error of 1.12f. Writing
    // 0.12 or 0.12f instead rounds afresh and gives a different number.
    const double rpptStep = Constants::RPPT_MULTIPLIER - 1.0f;
    EXPECT_EQ(rpptStep, 0.12000000476837158);
    EXPECT_NE(rpptStep, 0.12);
    EXPECT_NE(rpptStep, static_cast<double>(0.12f));
    EXPECT_EQ(static_cast<double>(Constants::BONUS_MULTIPLIER - 1.0f), 0.019999980926513672);
    EXPECT_EQ(static_cast<double>(Constants::MAX_PARTS_MULTIPLIER - 1.0f), 0.8757200241088867);
}

TEST(Constants, PaintJobPrices) {
    const double expected[] = {1e6, 1e6, 1e6, 5e8, 5e8, 5e8, 1e13, 1e13, 1e13, 1e13};
    // Stops here on a size mismatch, so the loop below can't index past a shorter list.
    ASSERT_EQ(Constants::PAINT_CAR_PRICES.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(Constants::PAINT_CAR_PRICES[i], expected[i]) << i;
}

// Saved records hold these numbers; renumbering a member would corrupt every save.
TEST(Constants, EnumerationValuesArePersisted) {
    EXPECT_EQ(static_cast<int>(Parts::Chasis), 8);
    EXPECT_EQ(static_cast<int>(Parts::Diffuser), 18);
    EXPECT_EQ(static_cast<int>(Buildings::Aero), 3);
    EXPECT_EQ(static_cast<int>(Buildings::Office), 4);
    EXPECT_EQ(static_cast<int>(GameState::DriveFromDyno), 8);
    EXPECT_EQ(static_cast<int>(ActivePath::DriveFromDynoPath), 7);
    EXPECT_EQ(static_cast<int>(AccelerationState::Stop), 3);
    EXPECT_EQ(static_cast<int>(Lanes::BottomLeft), 3);
    EXPECT_EQ(static_cast<int>(QuestGoalType::Ads), 7);
    EXPECT_EQ(static_cast<int>(QuestGoalType::WaitingForQuest), 9);
    EXPECT_EQ(static_cast<int>(NewTutorialSteps::TutorialEnded), 13);
    EXPECT_EQ(static_cast<int>(HelpUIs::RTies), 12);
    EXPECT_EQ(static_cast<int>(HelpUIs::Year), 25);
    EXPECT_EQ(static_cast<int>(ScrollablePanels::Sponsors), 2);
    EXPECT_EQ(static_cast<int>(AchievementType::Score), 1);
}

TEST(Constants, MemberNames) {
    EXPECT_EQ(NameOf(Parts::FrontTires), "FrontTires");
    EXPECT_EQ(NameOf(Parts::RearWing), "RearWing");
    EXPECT_EQ(NameOf(Parts::Diffuser), "Diffuser");
    // 19 lies one past Diffuser and -1 below zero: a number without a member gives an empty name
    // at both ends.
    EXPECT_EQ(NameOf(static_cast<Parts>(19)), "");
    EXPECT_EQ(NameOf(Buildings::Aero), "Aero");
    EXPECT_EQ(NameOf(static_cast<Buildings>(-1)), "");
}

}  // namespace
}  // namespace vantrel
