/*
 * Checks the rules for parts: price, yield, model number, visibility, purchase and share in the
 * car's speed. Outside the purchase tests, levels are set directly on a part and the derived
 * values are read back; the purchase tests go through AddPartLevel, which also moves the ledger.
 * Prices, yields and multipliers are compared exactly, so the order of multiplying and rounding is
 * part of what is fixed here. The speed totals are static members of Part and hold the result of
 * the last recalculation.
 */
#include "economy/Part.h"

#include <gtest/gtest.h>

#include "tests/economy/EconomyFixture.h"

namespace vantrel {
namespace {

using PartTest = testing::EconomyTest;

TEST_F(PartTest, CostRoundsHalvesToEven) {
    // The price grows by a quarter per level from 450: 562.5, 703.125, 878.90625. Only the first
    // is a tie, and rounding halves up would make it 563.
    const double expected[] = {450, 562, 703, 879};  // 562.5 → 562
    for (int level = 0; level < 4; ++level) {
        registry.FTires->SetLevel(level);
        EXPECT_EQ(registry.FTires->CurrentCost(), expected[level]) << "level " << level;
    }
}

TEST_F(PartTest, CostFollowsTheYearMultiplierOnlyAfterTheFirstYear) {
    // The multiplier is already 2 here, yet the price stays at 450 until the year moves on to
    // 2017.
    game.yearMultiplier = 2.0;
    EXPECT_EQ(registry.FTires->CurrentCost(), 450);
    game.year = 2017;
    EXPECT_EQ(registry.FTires->CurrentCost(), 900);
}

TEST_F(PartTest, YieldSumsRoundedTermsPerLevel) {
    struct Case {
        int level;
        double current;
        double single;
    };
    // term(21) = round(1.5156…) = 2 is the first term above 1.
    const Case cases[] = {{0, 0, 1}, {10, 10, 1}, {20, 20, 1}, {21, 21, 2}, {22, 23, 2}};
    // CurrentRPPS at level n adds terms 0 to n − 1, while SingleRPPS is term n, the gain from the
    // next level. Term 21 is therefore the single yield at level 21 but joins the sum at level 22:
    // 21 + 2 = 23.
    for (const Case& c : cases) {
        registry.FTires->SetLevel(c.level);
        EXPECT_EQ(registry.FTires->CurrentRPPS(), c.current) << "level " << c.level;
        EXPECT_EQ(registry.FTires->SingleRPPS(), c.single) << "level " << c.level;
    }
    registry.FSuspension->SetLevel(10);
    // Ten equal terms would sum to a multiple of ten, so 87 shows the terms already growing within
    // the first ten levels.
    EXPECT_EQ(registry.FSuspension->CurrentRPPS(), 87);
}

// With the decimal 1.02 the chassis's second level would add 254061600. Its third level is where
// a power taken in float parts from double: 259142809 instead of 259142822.
TEST_F(PartTest, YieldsGrowByTheWidenedFloatMultiplier) {
    registry.Chasis->SetLevel(1);
    EXPECT_EQ(registry.Chasis->SingleRPPS(), 254061595);
    registry.Chasis->SetLevel(2);
    EXPECT_EQ(registry.Chasis->SingleRPPS(), 259142822);
    registry.RTires->SetLevel(11);
    EXPECT_EQ(registry.RTires->SingleRPPS(), 1467181);
}

// Rounding only the finished sum would give 546 at level 22 with both specialists, one more than
// rounding term by term.
TEST_F(PartTest, StaffMultiplyEveryTermBeforeRounding) {
    registry.FTires->SetLevel(22);
    registry.FTires1Guy->bought = true;
    EXPECT_EQ(registry.FTires->Multiplier(), 2.0);
    // Specialists' factors multiply rather than add: 2 × 10 = 20.
    registry.FTires2Guy->bought = true;
    EXPECT_EQ(registry.FTires->Multiplier(), 20.0);
    // Not 20 × 23 = 460: each term is rounded after the factor.
    EXPECT_EQ(registry.FTires->CurrentRPPS(), 545);
    // Other parts' specialists do not count.
    EXPECT_EQ(registry.FSuspension->Multiplier(), 1.0);
}

TEST_F(PartTest, MultiplierIsStaffTimesResetBonusTimesWindTunnel) {
    game.resetBonus = 2.0;
    // Ten levels compound at just under 1.02 each, giving 1.21899…, where adding two percent ten
    // times would give 1.2.
    registry.WindTunnel->SetLevel(10);
    registry.Steering1Guy->bought = true;
    EXPECT_EQ(registry.Steering->Multiplier(), 2.0 * (2.0 * 1.2189941920489586));
}

TEST_F(PartTest, ModelNumbersFollowTheThresholds) {
    struct Case {
        int level;
        int model;
    };
    // The pairs sit on both sides of each threshold: reaching the threshold itself already gives
    // the next model, and past the last one the number stays at 6.
    const Case cases[] = {{1, 1},   {9, 1},   {10, 2},  {49, 2},  {50, 3},  {99, 3},
                          {100, 4}, {199, 4}, {200, 5}, {349, 5}, {350, 6}, {1000, 6}};
    for (const Case& c : cases) EXPECT_EQ(registry.FTires->GetModelNumber(c.level), c.model) << c.level;
    registry.FTires->SetLevel(0);
    EXPECT_EQ(registry.FTires->GetModelNumber(0), 1);
    registry.FTires->SetLevel(60);
    // An argument of zero or less means the part's own level, here 60, which lies between 50 and
    // 100.
    EXPECT_EQ(registry.FTires->GetModelNumber(0), 3);
    EXPECT_EQ(registry.FTires->GetModelNumber(-1), 3);
    EXPECT_EQ(registry.FTires->MaxThreshold(), 350);
    EXPECT_EQ(registry.FTires->Thresholds(), (ModelThresholds{10, 50, 100, 200, 350}));
}

TEST_F(PartTest, IsThresholdCountsLevelZeroAndEveryThreshold) {
    EXPECT_TRUE(registry.FTires->IsThreshold(0));  // at level 0
    EXPECT_TRUE(registry.FTires->IsThreshold(10));
    EXPECT_FALSE(registry.FTires->IsThreshold(11));
    registry.FTires->SetLevel(37);
    EXPECT_TRUE(registry.FTires->IsThreshold(10));
    EXPECT_FALSE(registry.FTires->IsThreshold(0));  // asks about level 37
    EXPECT_TRUE(registry.FTires->IsThreshold(350));
}

TEST_F(PartTest, FewerThresholdsLeaveTheRestUnset) {
    Part part(Parts::Diffuser, 1, 1, "Test Model");
    const int only[] = {7};
    part.SetThresholds(only);
    // Unset slots hold −1, which is below any level. They have to be skipped: counted as reached,
    // they would push level 7 on to model 6.
    EXPECT_EQ(part.Thresholds(), (ModelThresholds{7, -1, -1, -1, -1}));
    EXPECT_EQ(part.GetModelNumber(6), 1);
    EXPECT_EQ(part.GetModelNumber(7), 2);
    EXPECT_EQ(part.GetModelNumber(100000), 2);
    EXPECT_EQ(part.MaxThreshold(), 7);
}

TEST_F(PartTest, EachPartIsVisibleOnceAllBeforeItAreOwned) {
    EXPECT_TRUE(registry.FTires->IsVisible());
    EXPECT_FALSE(registry.Steering->IsVisible());
    registry.FTires->SetLevel(1);
    EXPECT_TRUE(registry.FSuspension->IsVisible());
    EXPECT_FALSE(registry.Steering->IsVisible());
    registry.FSuspension->SetLevel(3);
    EXPECT_TRUE(registry.Steering->IsVisible());
    // Losing the first part hides the third again although the second is still owned, so
    // visibility follows the current levels and is not remembered.
    registry.FTires->Reset();
    EXPECT_FALSE(registry.Steering->IsVisible());
    EXPECT_TRUE(registry.FTires->IsVisible());
}

TEST_F(PartTest, BuyingOneShortChangesNothing) {
    StartUp();
    // Created after StartUp, so it counts only events raised by the purchase attempt.
    testing::EventCounter levels(Part::OnPartLevelChanged);
    ledger.SetResearchPoints(449);
    registry.AddPartLevel(Parts::FrontTires);
    EXPECT_EQ(registry.FTires->Level(), 0);
    EXPECT_EQ(ledger.researchPoints(), 449);
    EXPECT_EQ(levels.count, 0);
    EXPECT_EQ(ledger.rpps, 0);
}

TEST_F(PartTest, BuyingSpendsRaisesTheEventOnceAndRecalculatesRPPS) {
    StartUp();
    testing::EventCounter levels(Part::OnPartLevelChanged);
    // Exactly enough for levels one and two with 10 left over; the second purchase must charge the
    // new price of 562, not 450 again.
    ledger.SetResearchPoints(450 + 562 + 10);
    registry.AddPartLevel(Parts::FrontTires);
    EXPECT_EQ(registry.FTires->Level(), 1);
    EXPECT_EQ(ledger.researchPoints(), 562 + 10);
    EXPECT_EQ(levels.count, 1);
    EXPECT_EQ(levels.last, static_cast<int>(Parts::FrontTires));
    EXPECT_EQ(ledger.rpps, 1);
    registry.AddPartLevel(Parts::FrontTires);
    EXPECT_EQ(ledger.researchPoints(), 10);
    EXPECT_EQ(ledger.rpps, 2);
    EXPECT_EQ(levels.count, 2);
}

TEST_F(PartTest, ResetRaisesNoEvent) {
    registry.FTires->SetLevel(12);
    testing::EventCounter levels(Part::OnPartLevelChanged);
    registry.FTires->Reset();
    EXPECT_EQ(registry.FTires->Level(), 0);
    EXPECT_EQ(levels.count, 0);
}

TEST_F(PartTest, WeightsAndSpeedBonus) {
    EXPECT_EQ(registry.FTires->Weight(), 0.5f);
    // The weight is (index × 0.2 + 1) × 0.5, so later parts count for more: 0.5 for index 0 and
    // 2.3 for the diffuser at index 18. All nineteen add up to about 26.6.
    EXPECT_EQ(registry.Diffuser->Weight(), (18 * 0.2f + 1.0f) * 0.5f);
    Part::RecalculateTotalSpeedBonus();
    EXPECT_EQ(Part::totalWeight, 26.60000228881836f);
    EXPECT_EQ(Part::onePartMultiplier, 0.03292180225253105f);
    // With all parts at level 0 the total is exactly 1, so the 1 ÷ level in the bonus must not be
    // taken for parts that are not owned.
    EXPECT_EQ(Part::totalSpeedBonus, 1.0f);

    registry.FTires->SetLevel(1);
    EXPECT_EQ(registry.FTires->SpeedBonus(), 0.0f);  // 1 − 1 ÷ 1
    registry.FTires->SetLevel(2);
    EXPECT_EQ(registry.FTires->SpeedBonus(), 0.008230450563132763f);  // half the share
    Part::RecalculateTotalSpeedBonus();
    EXPECT_EQ(Part::totalSpeedBonus, 1.0f + 0.008230450563132763f);

    // A part's bonus is its share times 1 − 1 ÷ level, which nears the full share but never
    // reaches it. At a million levels the total is still about a millionth short of the maximum.
    for (Part* part : registry.AllCarParts) part->SetLevel(1000000);
    Part::RecalculateTotalSpeedBonus();
    EXPECT_NEAR(Part::totalSpeedBonus, Constants::MAX_PARTS_MULTIPLIER, 1e-5);
    EXPECT_LT(Part::totalSpeedBonus, Constants::MAX_PARTS_MULTIPLIER);
}

TEST_F(PartTest, TheRegistryRecalculatesTheSpeedBonusOnlyAfterLoading) {
    StartUp();
    // Sets the static total to 1 first, so that a value left by an earlier test cannot decide the
    // result.
    Part::RecalculateTotalSpeedBonus();
    registry.FTires->SetLevel(2);
    EXPECT_EQ(Part::totalSpeedBonus, 1.0f);  // still loading: the load computes it at the end
    FinishLoading();
    registry.FTires->SetLevel(2);
    EXPECT_GT(Part::totalSpeedBonus, 1.0f);
}

}  // namespace
}  // namespace vantrel
