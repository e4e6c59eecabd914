/*
 * Checks the registry that holds all parts, buildings, sponsors and specialists, along with the
 * purchases and the paint job that run through it. The first tests fix the order and contents of
 * its lists, then the conditions for driving to other buildings, the reset, and a registry with no
 * items. The paint tests follow a job from trying on to accepting or cancelling. Trying on
 * repaints the car over several frames, so frames must pass between one try and the next.
 */
#include "economy/StateController.h"

#include <gtest/gtest.h>

#include "tests/economy/EconomyFixture.h"

namespace vantrel {
namespace {

using StateControllerTest = testing::EconomyTest;

TEST_F(StateControllerTest, ArraysHoldTheNamedItemsInTheGamesOrders) {
    // A part's position equals its enum value. The size is asserted first, since a shorter list
    // would make the fixed index 15 below read past its end.
    ASSERT_EQ(registry.AllCarParts.size(), 19u);
    for (size_t i = 0; i < registry.AllCarParts.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(registry.AllCarParts[i]->Type), i);
    EXPECT_EQ(registry.AllCarParts[15], registry.Aerodynamics.get());
    EXPECT_EQ(registry.Aerodynamics->ResourcesName, "Body Model");
    EXPECT_EQ(registry.RTires->ResourcesName, "Tire Model");

    ASSERT_EQ(registry.AllBuildings.size(), 5u);
    for (size_t i = 0; i < registry.AllBuildings.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(registry.AllBuildings[i]->Type), i);
    EXPECT_TRUE(registry.Garage->CostInRP);
    EXPECT_FALSE(registry.WindTunnel->CostInRP);
    EXPECT_TRUE(registry.Office->CostInRP);

    ASSERT_EQ(registry.AllSponsors.size(), 20u);
    for (size_t i = 0; i < registry.AllSponsors.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(registry.AllSponsors[i]->ID), i);
    EXPECT_EQ(registry.S13->Name, "DEUTCHE FLUGZEUG");
    EXPECT_EQ(registry.S20->BaseCost, 1e27);

    // The staff list interleaves first and second specialists as the parts unlock them.
    const int peopleIds[] = {0,  1,  2,  3,  4,  5,  6,  7,  18, 8,  19, 9,  20, 10, 21, 11, 22, 12,
                             23, 13, 24, 14, 25, 15, 26, 16, 27, 17, 28, 29, 30, 31, 32, 33, 34, 35};
    // The loop below indexes by the length of the expected list, so a shorter staff list has to
    // stop the test here.
    ASSERT_EQ(registry.AllPeople.size(), std::size(peopleIds));
    for (size_t i = 0; i < std::size(peopleIds); ++i) EXPECT_EQ(registry.AllPeople[i]->ID, peopleIds[i]) << i;
    // Index 8 holds ID 18: position and ID part ways from here on, so one cannot stand in for the
    // other.
    EXPECT_EQ(registry.AllPeople[8], registry.FTires2Guy.get());
    EXPECT_EQ(registry.Engine1Guy->LvlThreshold, 2);
    EXPECT_EQ(registry.Turbo2Guy->LvlThreshold, 5);
    EXPECT_EQ(registry.Turbo2Guy->PartToUpgrade, Parts::Turbo);
    // Field names are looked up by ID, not by list position; the highest valid ID is 35.
    EXPECT_EQ(StateController::PersonFieldName(18), "FTires2Guy");
    EXPECT_EQ(StateController::PersonFieldName(36), "");
}

TEST_F(StateControllerTest, EveryPartButTheDiffuserHasTwoSpecialists) {
    for (const Part* part : registry.AllCarParts) {
        // The factors are 2 and 10, both exact in a float, so the product can be compared with 20
        // directly.
        float product = 1.0f;
        int count = 0;
        for (const Person* person : registry.AllPeople) {
            if (person->PartToUpgrade != part->Type) continue;
            product *= person->BonusToGet;
            ++count;
        }
        EXPECT_EQ(count, part->Type == Parts::Diffuser ? 0 : 2) << NameOf(part->Type);
        EXPECT_EQ(product, part->Type == Parts::Diffuser ? 1.0f : 20.0f) << NameOf(part->Type);
    }
}

TEST_F(StateControllerTest, SecondCarAndTripsToThePaintGarageAndDyno) {
    registry.Garage->SetLevel(19);
    EXPECT_FALSE(registry.HaveTwoCars());
    registry.Garage->SetLevel(20);
    EXPECT_TRUE(registry.HaveTwoCars());
    // Two cars are not enough: each trip also needs its own building, and neither has been bought
    // yet.
    EXPECT_FALSE(registry.CanDriveToPaint());
    EXPECT_FALSE(registry.CanDriveToDyno());
    ledger._money = 50000000;
    registry.AddBuildingLevel(Buildings::Paint);
    EXPECT_TRUE(registry.CanDriveToPaint());
    registry.Dyno->SetLevel(1);
    EXPECT_TRUE(registry.CanDriveToDyno());
    // The paint building is still owned, but without the second car the trip is no longer allowed.
    // The answer follows the current levels.
    registry.Garage->SetLevel(0);
    EXPECT_FALSE(registry.CanDriveToPaint());
}

TEST_F(StateControllerTest, ResetClearsEveryItemWithoutEventsAndKeepsThePaintJob) {
    registry.paintJobNumber = 4;
    for (Part* part : registry.AllCarParts) part->SetLevel(7);
    for (Building* building : registry.AllBuildings) building->SetLevel(3);
    for (Sponsor* sponsor : registry.AllSponsors) sponsor->SetLevel(2);
    for (Person* person : registry.AllPeople) person->bought = true;
    // The counters are created after all levels are set, so that only events raised by Reset would
    // be counted.
    testing::EventCounter parts(Part::OnPartLevelChanged);
    testing::EventCounter buildings(Building::OnBuildingLevelChanged);
    testing::EventCounter sponsors(Sponsor::OnSponsorBought);
    testing::EventCounter people(Person::OnPersonBought);

    registry.Reset();

    for (const Part* part : registry.AllCarParts) EXPECT_EQ(part->Level(), 0);
    for (const Building* building : registry.AllBuildings) EXPECT_EQ(building->Level(), 0);
    for (const Sponsor* sponsor : registry.AllSponsors) EXPECT_EQ(sponsor->Level(), 0);
    for (const Person* person : registry.AllPeople) EXPECT_FALSE(person->bought);
    EXPECT_EQ(parts.count + buildings.count + sponsors.count + people.count, 0);
    EXPECT_EQ(registry.paintJobNumber, 4);
}

// A separate world with the three controllers but no items, so all the lists are empty. Each
// purchase must return without reaching for an item, and the income sums must come out as zero.
TEST_F(StateControllerTest, NothingCanBeBoughtBeforeTheItemsExist) {
    engine::World empty;
    engine::GameObject& object = empty.scene().CreateObject("Economy");
    object.AddComponent<GameController>();
    MoneyController& emptyLedger = object.AddComponent<MoneyController>();
    StateController& emptyRegistry = object.AddComponent<StateController>();
    // Both balances are huge, so that a refusal cannot be put down to the price.
    emptyLedger._researchPoints = emptyLedger._money = 1e30;
    emptyRegistry.AddPartLevel(Parts::FrontTires);
    emptyRegistry.AddBuildingLevel(Buildings::Garage);
    emptyRegistry.AddSponsorLevel(0);
    emptyRegistry.BuyPerson(0);
    EXPECT_FALSE(emptyRegistry.HaveTwoCars());
    empty.Frame(0.1f);  // the ledger's start-up and a frame of income over no items
    EXPECT_EQ(emptyLedger.researchPoints(), 1e30);
    EXPECT_EQ(emptyLedger.rpps + emptyLedger.rppt + emptyLedger.mps, 0);
}

// Starts the game before each test, because the repaint is work that runs over frames. The tests
// then watch three values: the owned job, the job on the car, and the flag that says one is being
// tried on.
class PaintJobTest : public testing::EconomyTest {
protected:
    void SetUp() override { StartUp(); }
    // Lets time pass in steps of a sixtieth of a second; the tests use three steps, 0.05 seconds,
    // for a repaint to finish.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(1.0f / 60.0f);
    }
};

TEST_F(PaintJobTest, NothingToAcceptRightAfterStartUp) {
    // −1 means that no job has been tried on yet. It matches no real job, so even a rich player
    // has nothing to accept.
    EXPECT_EQ(registry.tempPaintJobNumber, -1);
    EXPECT_FALSE(registry.CheckIfPaintAvaliable());
    ledger._money = 1e20;
    registry.AcceptPaint();
    EXPECT_EQ(ledger.money(), 1e20);
    EXPECT_EQ(registry.paintJobNumber, 0);
}

TEST_F(PaintJobTest, TryingOnNeedsTheMoneyButPaysNothing) {
    // One short of the price: the try is refused outright, and neither the flag nor the number
    // changes.
    ledger._money = 500000000 - 1;
    registry.SetTempPaintJob(3);
    EXPECT_FALSE(registry.tempPaintJob);
    EXPECT_EQ(registry.tempPaintJobNumber, -1);

    ledger._money = 500000000;
    registry.SetTempPaintJob(3);
    EXPECT_TRUE(registry.tempPaintJob);
    EXPECT_EQ(registry.tempPaintJobNumber, 3);
    EXPECT_EQ(ledger.money(), 500000000);
    EXPECT_TRUE(registry.CheckIfPaintAvaliable());

    // Payment happens here and not when trying on. The tried job becomes the owned one, which
    // leaves nothing more to buy.
    registry.AcceptPaint();
    EXPECT_EQ(ledger.money(), 0);
    EXPECT_EQ(registry.paintJobNumber, 3);
    EXPECT_TRUE(registry.tempPaintJob);  // trying ends when the camera leaves, not here
    EXPECT_FALSE(registry.CheckIfPaintAvaliable());
}

TEST_F(PaintJobTest, ARepaintMustFinishBeforeTheNextTry) {
    ledger._money = 1e20;
    registry.SetTempPaintJob(1);
    // No frame has passed since the first try, so its repaint is still running and this call is
    // ignored.
    registry.SetTempPaintJob(2);
    EXPECT_EQ(registry.tempPaintJobNumber, 1);
    Frames(3);
    registry.SetTempPaintJob(2);
    EXPECT_EQ(registry.tempPaintJobNumber, 2);
    Frames(3);
    registry.SetTempPaintJob(2);   // already on the car
    // Valid numbers end at 9. The calls below and above the range leave the job on the car as it
    // was.
    registry.SetTempPaintJob(10);  // no such paint job
    registry.SetTempPaintJob(-1);
    EXPECT_EQ(registry.tempPaintJobNumber, 2);
}

TEST_F(PaintJobTest, CancelRepaintsTheOwnedJob) {
    registry.paintJobNumber = 2;
    ledger._money = 1e20;
    registry.SetTempPaintJob(6);
    // The first repaint has to end before the cancel, so that the car really wears job 6 when it
    // is painted back.
    Frames(3);
    registry.CancelPaint();
    EXPECT_FALSE(registry.tempPaintJob);
    EXPECT_EQ(registry.tempPaintJobNumber, 2);
    EXPECT_EQ(ledger.money(), 1e20);
    // Lets the repaint back to job 2 finish, to show that its end does not switch the trial flag
    // on again.
    Frames(3);
    EXPECT_FALSE(registry.tempPaintJob);
    EXPECT_EQ(registry.tempPaintJobNumber, 2);
    // The money would be enough, but the job on the car is the owned one, so there is nothing to
    // accept.
    EXPECT_FALSE(registry.CheckIfPaintAvaliable());
}

TEST_F(PaintJobTest, PricesFollowTheYearMultiplier) {
    EXPECT_EQ(registry.GetPaintCost(3), 500000000);
    game.year = 2017;
    game.yearMultiplier = 3;
    // The last job costs 1e13 before the multiplier: 1e13 × 3 = 3e13.
    EXPECT_EQ(registry.GetPaintCost(9), 3e13);
    // Numbers outside the range cost infinity, a price that no finite balance can meet.
    EXPECT_EQ(registry.GetPaintCost(10), std::numeric_limits<double>::infinity());
    EXPECT_EQ(registry.GetPaintCost(-1), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace vantrel
