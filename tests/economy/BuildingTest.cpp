/*
 * Pins the buildings' prices, earnings, bonuses and purchase effects to exact figures. The tests
 * set levels, and sometimes the multipliers kept on the game object, then read the derived values
 * back. The garage's points per tap are a stored figure, so its level is set after the other
 * inputs. Purchases go through the registry, which charges the ledger and raises the level event,
 * and the last two tests separate what a purchase refreshes by itself from what the ledger
 * recalculates once start-up has run.
 */
#include "economy/Building.h"

#include <gtest/gtest.h>

#include "tests/economy/EconomyFixture.h"

namespace vantrel {
namespace {

using BuildingTest = testing::EconomyTest;

// EXPECT_EQ compares doubles exactly, so a growth factor held in another precision fails here. The
// garage's second price is 900 × 1.1499999761581421 = 1034.9999785423279, not 1035.
TEST_F(BuildingTest, CostsAreNotRounded) {
    struct Case {
        Building* building;
        int level;
        double cost;
    };
    const Case cases[] = {
        {registry.Garage.get(), 0, 900},
        {registry.Garage.get(), 1, 1034.9999785423279},
        {registry.Garage.get(), 2, 1190.2499506473546},
        {registry.PaintGarage.get(), 0, 50000000},  // not built: a hundred times the base cost
        {registry.PaintGarage.get(), 1, 600000.0238418579},
        {registry.Dyno.get(), 0, 20000000},
        {registry.WindTunnel.get(), 0, 1000000},
        {registry.WindTunnel.get(), 1, 1200000.0476837158},
        {registry.Office.get(), 0, 25000},
        {registry.Office.get(), 1, 75000},
        {registry.Office.get(), 2, 225000},
        {registry.Office.get(), 3, 675000},
    };
    for (const Case& c : cases) {
        c.building->SetLevel(c.level);
        EXPECT_EQ(c.building->CurrentCost(), c.cost) << NameOf(c.building->Type) << " level " << c.level;
    }
}

TEST_F(BuildingTest, DynoCountsTheYearMultiplierTwiceOnceBuilt) {
    game.year = 2017;
    game.yearMultiplier = 2.0;
    // Unbuilt, the multiplier counts once: 20000000 × 2.
    EXPECT_EQ(registry.Dyno->CurrentCost(), 40000000);
    registry.Dyno->SetLevel(1);
    EXPECT_EQ(registry.Dyno->CurrentCost(), 960000.0381469727);  // 2 × 200000 × 2 × 1.2000000476837158
}

TEST_F(BuildingTest, GarageRPPerTapRoundsUp) {
    struct Case {
        int level;
        double rppt;
    };
    // 81 × 1.75 = 141.75 at level 20, where the second car arrives.
    const Case cases[] = {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 11}, {10, 23}, {19, 72}, {20, 142}};
    for (const Case& c : cases) {
        registry.Garage->SetLevel(c.level);
        EXPECT_EQ(registry.Garage->CurrentRPPT, c.rppt) << "level " << c.level;
    }
    registry.Garage->SetLevel(19);
    // The gain is the difference of two rounded figures, 142 − 72, not a rounded difference.
    EXPECT_EQ(registry.Garage->SingleRPPT(), 70);
}

TEST_F(BuildingTest, GarageRPPerTapCarriesPaintGarageAndResetBonus) {
    registry.PaintGarage->SetLevel(1);
    game.resetBonus = 3.0;
    EXPECT_EQ(registry.Garage->multiplier(), 1.0199999809265137 * 3.0);
    // The reset bonus was assigned straight to its field, so the level is set again to bring the
    // stored figure up to date before it is read.
    registry.Garage->SetLevel(0);
    EXPECT_EQ(registry.Garage->CurrentRPPT, 16);  // ceil(5 × 3.06)
}

// The factor compounds: 1.0199999809265137 to the tenth power gives 1.2189941920489586. The next
// step is quoted as the bare increment, still about 0.02 at level 10, not as the growth of the
// total.
TEST_F(BuildingTest, BonusBuildingsMultiplyBy102PerLevel) {
    registry.WindTunnel->SetLevel(10);
    registry.Dyno->SetLevel(10);
    registry.PaintGarage->SetLevel(10);
    EXPECT_EQ(registry.WindTunnel->multiplier(), 1.2189941920489586);
    EXPECT_EQ(registry.Dyno->Multiplier(), 1.2189941920489586);
    EXPECT_EQ(registry.PaintGarage->multiplier(), 1.2189941920489586);
    for (double next : {registry.WindTunnel->NextMultiplier(), registry.Dyno->NextMultiplier(),
                        registry.PaintGarage->NextMultiplier()})
        EXPECT_EQ(next, 0.019999980926513672);
}

// The bonus is 5 plus the level, capped at 100: level 94 gives 99, level 95 reaches the cap and
// level 300 stays there.
TEST_F(BuildingTest, OfficeBonusGrowsToAHundredPercent) {
    const int levels[] = {0, 1, 94, 95, 300};
    const int bonuses[] = {5, 6, 99, 100, 100};
    for (size_t i = 0; i < std::size(levels); ++i) {
        registry.Office->SetLevel(levels[i]);
        EXPECT_EQ(registry.Office->CurrentBonus(), bonuses[i]) << "level " << levels[i];
    }
}

TEST_F(BuildingTest, UnbuiltBuildingsShowModelOneUntilTheirFirstLevel) {
    EXPECT_EQ(registry.PaintGarage->GetModelNumber(0), 1);
    EXPECT_EQ(registry.PaintGarage->GetModelNumber(1), 2);
    EXPECT_EQ(registry.Dyno->GetModelNumber(500), 2);
    EXPECT_TRUE(registry.Dyno->IsThreshold(0));
    EXPECT_TRUE(registry.Dyno->IsThreshold(1));
    EXPECT_EQ(registry.Garage->MaxThreshold(), 500);
    // The last threshold field holds -1 while the maximum is 500, so that field cannot be read as
    // the maximum.
    EXPECT_EQ(registry.Garage->Threshold5, -1);
}

// Each building pays in its own currency and refreshes only its own rate (before start-up the
// ledger does not yet listen to building events, so only the building's follow-up can run).
TEST_F(BuildingTest, BuyingThroughTheRegistry) {
    struct Case {
        Buildings type;
        bool costInRP;
        // Names the one ledger rate the purchase may refresh; null, as for the office, means all
        // three must stay untouched.
        double MoneyController::*rate;
        double rateAfter;
    };
    const Case cases[] = {
        {Buildings::Garage, true, &MoneyController::rppt, 6},
        {Buildings::Paint, false, &MoneyController::rppt, 6},  // ceil(5 × 1.02)
        {Buildings::Dyno, false, &MoneyController::mps, 1},
        {Buildings::Aero, false, &MoneyController::rpps, 1},
        {Buildings::Office, true, nullptr, 0},
    };
    // One part and one sponsor level give the research and money rates something to count, so a
    // refresh shows as 1.
    registry.FTires->SetLevel(1);
    registry.S1->SetLevel(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.type));
        Building* building = registry.AllBuildings[static_cast<size_t>(c.type)];
        const double cost = building->CurrentCost();
        testing::EventCounter levels(Building::OnBuildingLevelChanged);

        (c.costInRP ? ledger._researchPoints : ledger._money) = cost - 1;
        registry.AddBuildingLevel(c.type);
        EXPECT_EQ(building->Level(), 0);
        EXPECT_EQ(levels.count, 0);
        // The other balance is zero here, so the sum shows that a refused purchase took nothing
        // from either currency.
        EXPECT_EQ(ledger.researchPoints() + ledger.money(), cost - 1);

        // The 7 in the other currency would change if the purchase charged the wrong one.
        ledger._researchPoints = c.costInRP ? cost : 7;
        ledger._money = c.costInRP ? 7 : cost;
        // A rate still at -1 afterwards was not recalculated.
        ledger.rpps = ledger.rppt = ledger.mps = -1;
        registry.AddBuildingLevel(c.type);
        EXPECT_EQ(building->Level(), 1);
        EXPECT_EQ(levels.count, 1);
        EXPECT_EQ(levels.last, static_cast<int>(c.type));
        EXPECT_EQ(ledger.researchPoints(), c.costInRP ? 0 : 7);
        EXPECT_EQ(ledger.money(), c.costInRP ? 7 : 0);
        for (double MoneyController::*rate :
             {&MoneyController::rpps, &MoneyController::rppt, &MoneyController::mps})
            EXPECT_EQ(ledger.*rate, rate == c.rate ? c.rateAfter : -1);
        // The building is reset before the garage recalculates, so that no bonus from this case
        // stays in the stored figure for the next one.
        building->Reset();
        registry.Garage->RecalculateCurrencyEarnings();
        ledger._researchPoints = ledger._money = 0;
    }
}

TEST_F(BuildingTest, AfterStartUpAnyLevelChangeRecalculatesEveryRate) {
    StartUp();
    registry.FTires->SetLevel(10);
    registry.S1->SetLevel(10);
    registry.Garage->Reset();
    ledger.rpps = ledger.rppt = ledger.mps = -1;
    // The office refreshes no rate when bought before start-up, so all three changing here comes
    // from the ledger listening to the level event.
    registry.Office->SetLevel(3);
    EXPECT_EQ(ledger.rpps, 10);
    EXPECT_EQ(ledger.rppt, 5);
    EXPECT_EQ(ledger.mps, 10);
}

}  // namespace
}  // namespace vantrel
