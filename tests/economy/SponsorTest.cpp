/*
 * Checks sponsors, which are paid for in research points and yield money per second. Price and
 * yield follow the same pattern as for parts, a growing price and a sum of rounded terms, but with
 * their own growth rate and with the Dyno as the building that raises the yield. Purchases go
 * through AddSponsorLevel, which raises the event and refreshes the money rate.
 */
#include "economy/Sponsor.h"

#include <gtest/gtest.h>

#include "tests/economy/EconomyFixture.h"

namespace vantrel {
namespace {

using SponsorTest = testing::EconomyTest;

TEST_F(SponsorTest, CostRoundsHalvesToEven) {
    // Each level costs a quarter more than the last, and the growth is taken from the base price:
    // 50000 × 1.25³ = 97656.25.
    const double expected[] = {50000, 62500, 78125, 97656};  // 97656.25 rounds down
    for (int level = 0; level < 4; ++level) {
        registry.S1->SetLevel(level);
        EXPECT_EQ(registry.S1->CurrentCost(), expected[level]) << "level " << level;
    }
    game.year = 2017;
    game.yearMultiplier = 1.5;
    registry.S1->SetLevel(0);
    EXPECT_EQ(registry.S1->CurrentCost(), 75000);
}

TEST_F(SponsorTest, MoneyPerSecondSumsRoundedTerms) {
    struct Case {
        int level;
        double current;
        double single;
    };
    // term(14) = round(1.0299999713897705^14) = round(1.5126…) = 2.
    const Case cases[] = {{0, 0, 1}, {10, 10, 1}, {13, 13, 1}, {14, 14, 2}, {15, 16, 2}};
    // Level n sums terms 0 to n − 1, so the first term of 2 enters at level 15: 14 + 2 = 16. Term
    // 13 is about 1.47 and still rounds to 1.
    for (const Case& c : cases) {
        registry.S1->SetLevel(c.level);
        EXPECT_EQ(registry.S1->CurrentMPS(), c.current) << "level " << c.level;
        EXPECT_EQ(registry.S1->SingleMPS(), c.single) << "level " << c.level;
    }
}

TEST_F(SponsorTest, MultiplierIsResetBonusTimesDyno) {
    game.resetBonus = 4.0;
    registry.Dyno->SetLevel(10);
    EXPECT_EQ(registry.S5->Multiplier(), 4.0 * 1.2189941920489586);
    registry.S1->SetLevel(1);
    // The factor goes in before rounding: the single term is 1 × 4.87…, which rounds to 5.
    EXPECT_EQ(registry.S1->CurrentMPS(), 5);  // round(4.87…)
}

TEST_F(SponsorTest, EachSponsorIsVisibleOnceAllBeforeItAreSigned) {
    EXPECT_TRUE(registry.S1->IsVisible());
    EXPECT_FALSE(registry.S2->IsVisible());
    ledger._researchPoints = 1e30;  // affordability does not matter
    // S3 needs both S1 and S2 signed, so signing S1 alone reveals only S2.
    EXPECT_FALSE(registry.S3->IsVisible());
    registry.S1->SetLevel(1);
    EXPECT_TRUE(registry.S2->IsVisible());
    EXPECT_FALSE(registry.S3->IsVisible());
}

TEST_F(SponsorTest, BuyingCostsResearchPointsAndYieldsMoney) {
    testing::EventCounter bought(Sponsor::OnSponsorBought);
    ledger._researchPoints = 49999;
    registry.AddSponsorLevel(0);
    EXPECT_EQ(registry.S1->Level(), 0);
    EXPECT_EQ(bought.count, 0);
    EXPECT_EQ(ledger.researchPoints(), 49999);

    ledger._researchPoints = 50000;
    // No real rate is negative, so −1 marks the two research rates: a recalculation would
    // overwrite the mark.
    ledger.rpps = ledger.rppt = -1;
    registry.AddSponsorLevel(0);
    EXPECT_EQ(registry.S1->Level(), 1);
    EXPECT_EQ(bought.count, 1);
    EXPECT_EQ(bought.last, 0);
    EXPECT_EQ(ledger.researchPoints(), 0);
    // Signing pays nothing at once; it only raises the rate at which money comes in.
    EXPECT_EQ(ledger.money(), 0);
    EXPECT_EQ(ledger.mps, 1);
    EXPECT_EQ(ledger.rpps, -1);  // only the money rate is refreshed
    EXPECT_EQ(ledger.rppt, -1);
}

TEST_F(SponsorTest, ResetRaisesNoEvent) {
    registry.S4->SetLevel(8);
    // Created after SetLevel, so only an event from Reset itself could be counted.
    testing::EventCounter bought(Sponsor::OnSponsorBought);
    registry.S4->Reset();
    EXPECT_EQ(registry.S4->Level(), 0);
    EXPECT_EQ(bought.count, 0);
}

}  // namespace
}  // namespace vantrel
