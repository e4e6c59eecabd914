/*
 * Checks how the money controller turns item levels into rates, and rates into balances, through
 * taps, frames and time away. The tests build on the shared economy fixture: they set levels or
 * balances, run a frame or call the controller directly, then compare exact numbers.
 */
#include "economy/MoneyController.h"

#include <gtest/gtest.h>

#include "tests/economy/EconomyFixture.h"

namespace vantrel {
namespace {

using MoneyControllerTest = testing::EconomyTest;

TEST_F(MoneyControllerTest, StartUpComputesTheRatesFromTheLoadedItems) {
    // Levels go in before StartUp, because the first frame is what computes the rates.
    registry.FTires->SetLevel(10);
    registry.Garage->SetLevel(5);
    registry.S1->SetLevel(15);
    StartUp();
    EXPECT_EQ(ledger.rpps, 10);
    EXPECT_EQ(ledger.rppt, 11);
    EXPECT_EQ(ledger.mps, 16);
}

TEST_F(MoneyControllerTest, TapPoints) {
    StartUp();
    ledger.AddTapPoints(-1, true);  // the current RP per tap
    EXPECT_EQ(ledger.researchPoints(), 5);
    ledger.AddTapPoints(120, true);
    EXPECT_EQ(ledger.researchPoints(), 125);
    // With research points, -1 stands for the current rate per tap; here it is a plain amount, and
    // the balance may drop below zero.
    ledger.AddTapPoints(-1, false);  // money has no sentinel
    EXPECT_EQ(ledger.money(), -1);
    ledger.AddTapPoints(40, false);
    EXPECT_EQ(ledger.money(), 39);
    EXPECT_EQ(ledger.researchPoints(), 125);
}

TEST_F(MoneyControllerTest, IncomeWhileAwayIsCappedAtADayAndScaledByAFloatShare) {
    auto clock = std::make_unique<engine::FakeClock>();
    // The world takes ownership of the clock on the next line, so this reference is what still
    // moves the time afterwards.
    engine::FakeClock& now = *clock;
    world.SetClock(std::move(clock));
    const engine::DateTime left = now.Now();
    now.Advance(2 * 86400.0);
    // Two days count as 86,400 seconds. The 5 percent share is a float, hence 43200.00064 instead
    // of 43200.
    EXPECT_EQ(ledger.CalculateIncome(left, 10, 5), 86400 * 10 * 0.05000000074505806);
    EXPECT_EQ(ledger.CalculateIncome(left, 10, 5), 43200.00064373016);
    EXPECT_EQ(ledger.CalculateIncome(left, 10, 250), 864000);  // more than 100 % counts as 100
    now.Set(left.AddSeconds(90.5));
    // Fractions of a second count: 90.5 * 2 = 181.
    EXPECT_EQ(ledger.CalculateIncome(left, 2, 100), 181);
}

TEST_F(MoneyControllerTest, FramesAccrueIncomePerSecond) {
    StartUp();
    ledger._researchPoints = 10;
    ledger._money = 20;
    world.Frame(0.25f);
    EXPECT_EQ(ledger.researchPoints(), 10);  // no rates yet
    EXPECT_EQ(ledger.money(), 20);
    // Set after StartUp, whose calculation would overwrite them. A quarter second then adds 8 *
    // 0.25 = 2 and 4 * 0.25 = 1.
    ledger.rpps = 8;
    ledger.mps = 4;
    world.Frame(0.25f);
    EXPECT_EQ(ledger.researchPoints(), 12);
    EXPECT_EQ(ledger.money(), 21);
    world.time().timeScale = 0;  // a rewarded video holds the game still
    world.Frame(0.25f);
    EXPECT_EQ(ledger.researchPoints(), 12);
}

TEST_F(MoneyControllerTest, ResetEmptiesBothBalancesAndRecalculates) {
    registry.FTires->SetLevel(10);
    StartUp();
    ledger._researchPoints = 1000;
    ledger._money = 1000;
    // The items are reset first, since the controller recalculates its rates from their levels.
    registry.Reset();
    ledger.Reset();
    EXPECT_EQ(ledger.researchPoints(), 0);
    EXPECT_EQ(ledger.money(), 0);
    EXPECT_EQ(ledger.rpps, 0);
    EXPECT_EQ(ledger.rppt, 5);
}

TEST_F(MoneyControllerTest, RatesSumEveryItem) {
    for (Part* part : registry.AllCarParts) part->SetLevel(1);
    for (Sponsor* sponsor : registry.AllSponsors) sponsor->SetLevel(1);
    ledger.RecalculateEverything();
    // At level 1 an item yields its base value. The sum follows list order because adding doubles
    // in another order can change the last bits.
    double rpps = 0;
    for (const Part* part : registry.AllCarParts) rpps += part->BaseRPPS;
    double mps = 0;
    for (const Sponsor* sponsor : registry.AllSponsors) mps += sponsor->BaseMPS;
    EXPECT_EQ(ledger.rpps, rpps);
    EXPECT_EQ(ledger.mps, mps);
}

}  // namespace
}  // namespace vantrel
