/*
 * Checks specialists: their price, when they are offered, and what hiring one does to the ledger
 * and to their part. An offer depends on three things together: loading has finished, the part has
 * reached the specialist's level, and the specialist is not yet hired. Hiring goes through
 * BuyPerson, which takes an ID.
 */
#include "economy/Person.h"

#include <gtest/gtest.h>

#include "tests/economy/EconomyFixture.h"

namespace vantrel {
namespace {

using PersonTest = testing::EconomyTest;

TEST_F(PersonTest, CostIsBaseTimesYearMultiplierUnrounded) {
    EXPECT_EQ(registry.FTires1Guy->CurrentCost(), 6300);
    game.year = 2017;
    game.yearMultiplier = 1.25;
    EXPECT_EQ(registry.FTires1Guy->CurrentCost(), 7875);
    // Neighbouring doubles of this size lie 2^27 apart, so the expected value is formed by the
    // same multiplication to allow an exact comparison.
    EXPECT_EQ(registry.Turbo2Guy->CurrentCost(), 6.79e23 * 1.25);
}

TEST_F(PersonTest, NotVisibleBeforeLoadingCompletes) {
    // The levels are high enough for all specialists and stay the same in both loops, so only the
    // end of loading can change the answer.
    for (Part* part : registry.AllCarParts) part->SetLevel(500);
    for (const Person* person : registry.AllPeople) EXPECT_FALSE(person->IsVisible()) << person->ID;
    FinishLoading();
    for (const Person* person : registry.AllPeople) EXPECT_TRUE(person->IsVisible()) << person->ID;
}

TEST_F(PersonTest, VisibleFromThePartsThresholdUntilHired) {
    FinishLoading();
    Person& second = *registry.FTires2Guy;  // offered from front tyres level 10
    registry.FTires->SetLevel(9);
    EXPECT_FALSE(second.IsVisible());
    registry.FTires->SetLevel(10);
    EXPECT_TRUE(second.IsVisible());
    EXPECT_FALSE(registry.FSuspension2Guy->IsVisible());  // another part's level counts for it
    second.bought = true;
    EXPECT_FALSE(second.IsVisible());
}

TEST_F(PersonTest, HiringCostsMoneyOnceAndMultipliesThePart) {
    testing::EventCounter hired(Person::OnPersonBought);
    ledger._money = 6299;
    registry.BuyPerson(0);
    EXPECT_FALSE(registry.FTires1Guy->bought);
    EXPECT_EQ(ledger.money(), 6299);
    EXPECT_EQ(hired.count, 0);

    // Enough for two hires, so the unchanged balance after the second call comes from the hired
    // flag and not from a lack of money.
    ledger._money = 6300 * 2;
    ledger._researchPoints = 5;
    registry.BuyPerson(0);
    EXPECT_TRUE(registry.FTires1Guy->bought);
    EXPECT_EQ(ledger.money(), 6300);
    EXPECT_EQ(ledger.researchPoints(), 5);
    EXPECT_EQ(hired.count, 1);
    EXPECT_EQ(hired.last, static_cast<int>(Parts::FrontTires));
    EXPECT_EQ(registry.FTires1Guy->CurrentBonus(), 2.0f);
    EXPECT_EQ(registry.FTires->Multiplier(), 2.0);

    // A second hire of the same specialist buys nothing, so it costs nothing.
    registry.BuyPerson(0);
    EXPECT_EQ(ledger.money(), 6300);
    EXPECT_EQ(hired.count, 1);
}

TEST_F(PersonTest, BuyPersonFindsTheSpecialistByID) {
    ledger._money = 1e9;
    // ID 18 is not at index 18 of the staff list, so the specialist has to be searched for by ID.
    registry.BuyPerson(18);
    EXPECT_TRUE(registry.FTires2Guy->bought);
    EXPECT_FALSE(registry.FTires1Guy->bought);
    // The second specialist works without the first: ten times the yield, not twenty.
    EXPECT_EQ(registry.FTires->Multiplier(), 10.0);
    registry.BuyPerson(36);  // no such specialist
    EXPECT_EQ(ledger.money(), 1e9 - 50400);
}

}  // namespace
}  // namespace vantrel
