#include "flow/StatsController.h"

#include <gtest/gtest.h>

#include <functional>

#include "economy/Culture.h"
#include "engine/core/GameObject.h"
#include "tests/flow/FlowFixture.h"

namespace vantrel {
namespace {

using StatsControllerTest = testing::FlowTest;

// 0.05 as the float the office's 5 % becomes.
constexpr double OFFICE_LEVEL_0_SHARE = 0.05000000074505806;

TEST_F(StatsControllerTest, TouchesCountEverywhereAndOnTheCar) {
    engine::GameObject& car = world.scene().CreateObject("Car");
    engine::GameObject& ground = world.scene().CreateObject("Ground");
    stats.carRight = &car;

    stats.OnTouchStart(nullptr, {10, 20});  // nothing under the finger
    stats.OnTouchStart(&ground, {10, 20});
    EXPECT_EQ(stats.Stats.taps, 2);
    EXPECT_EQ(stats.Stats.tapsOnCar, 0);
    stats.OnTouchStart(&car, {10, 20});
    EXPECT_EQ(stats.Stats.taps, 3);
    EXPECT_EQ(stats.Stats.tapsOnCar, 1);

    stats.carRight = nullptr;  // a scene without the car counts no touch as on it
    stats.OnTouchStart(nullptr, {0, 0});
    EXPECT_EQ(stats.Stats.tapsOnCar, 1);
}

TEST_F(StatsControllerTest, NothingAccruesUntilLoadingIsComplete) {
    registry.FTires->SetLevel(10);
    StartUp();
    Play(5);
    EXPECT_EQ(stats.Stats.PartTotal(Parts::FrontTires), 0);
    EXPECT_EQ(stats.Stats.timeSpentInGame, 0);
}

TEST_F(StatsControllerTest, SixtySecondsOfPlayAccrueSixtySecondsOfEveryRate) {
    registry.FTires->SetLevel(10);  // 10 RP per second
    registry.S1->SetLevel(1);
    FinishLoading();
    StartUp();
    const double mps = registry.S1->CurrentMPS();
    ASSERT_EQ(registry.FTires->CurrentRPPS(), 10);
    ASSERT_GT(mps, 0);

    Play(60, 1.0f / 60.0f);
    // Each phase has counted up to its latest run, at most one 1.2 s cycle ago.
    const double tires = stats.Stats.PartTotal(Parts::FrontTires);
    EXPECT_GE(tires, 10 * (60 - 1.2));
    EXPECT_LE(tires, 600.0001);
    EXPECT_GE(stats.Stats.timeSpentInGame, 60 - 1.2f);
    EXPECT_LE(stats.Stats.timeSpentInGame, 60.0001f);
    EXPECT_GE(stats.Stats.sponsorTotalMoney[0], mps * (60 - 1.2));
    EXPECT_LE(stats.Stats.sponsorTotalMoney[0], mps * 60.0001);
    EXPECT_EQ(stats.Stats.PartTotal(Parts::Chasis), 0);  // not owned: nothing produced
}

// A phase measures its interval on the clock, not in frames: a hitch, or game time frozen by a
// video, loses nothing.
TEST_F(StatsControllerTest, EachPhaseMeasuresItsOwnIntervalOnTheClock) {
    // Every item owned, so an item left out of its phase (the last of each, Cooling, Diffuser,
    // S10 and S20) shows.
    for (Part* part : registry.AllCarParts) part->SetLevel(1);
    for (Sponsor* sponsor : registry.AllSponsors) sponsor->SetLevel(1);
    registry.FTires->SetLevel(10);
    FinishLoading();
    StartUp();

    clock.Advance(60);
    world.Frame(0.3f);  // phase 1
    EXPECT_EQ(stats.Stats.PartTotal(Parts::FrontTires), 600);
    EXPECT_EQ(stats.Stats.timeSpentInGame, 60);
    EXPECT_EQ(stats.Stats.PartTotal(Parts::Chasis), 0);  // its phase comes 0.3 s later

    world.Frame(0.3f);  // phase 2: the same 60 s
    EXPECT_EQ(stats.Stats.PartTotal(Parts::Chasis), 60 * registry.Chasis->CurrentRPPS());
    world.Frame(0.3f);
    world.Frame(0.3f);
    EXPECT_EQ(stats.Stats.sponsorTotalMoney[0], 60 * registry.S1->CurrentMPS());
    EXPECT_EQ(stats.Stats.sponsorTotalMoney[10], 60 * registry.S11->CurrentMPS());
    for (const Part* part : registry.AllCarParts)
        EXPECT_EQ(stats.Stats.PartTotal(part->Type), 60 * part->CurrentRPPS())
            << "part " << static_cast<int>(part->Type);
    for (const Sponsor* sponsor : registry.AllSponsors)
        EXPECT_EQ(stats.Stats.sponsorTotalMoney[static_cast<size_t>(sponsor->ID)], 60 * sponsor->CurrentMPS())
            << "sponsor " << sponsor->ID;

    world.Frame(0.3f);  // phase 1 again: only the clock's 0 s since its last run
    EXPECT_EQ(stats.Stats.PartTotal(Parts::FrontTires), 600);
    EXPECT_EQ(stats.Stats.timeSpentInGame, 60);
}

// An hour minimised counts once, through the office's share; the accrual's own clocks must not
// count it again at the full rate. One item of each phase, as each phase keeps its own clock.
TEST_F(StatsControllerTest, AnHourInTheBackgroundCountsOnlyAtTheOfficesShare) {
    registry.FTires->SetLevel(10);
    registry.Chasis->SetLevel(1);
    registry.S1->SetLevel(1);
    registry.S11->SetLevel(1);
    FinishLoading();
    StartUp();
    struct Item {
        const char* name;
        double& total;
        double rate;
    };
    const Item items[] = {
        {"front tires", stats.Stats.PartTotal(Parts::FrontTires), registry.FTires->CurrentRPPS()},
        {"chassis", stats.Stats.PartTotal(Parts::Chasis), registry.Chasis->CurrentRPPS()},
        {"sponsor 1", stats.Stats.sponsorTotalMoney[0], registry.S1->CurrentMPS()},
        {"sponsor 11", stats.Stats.sponsorTotalMoney[10], registry.S11->CurrentMPS()}};

    Play(1.2, 0.3f);
    world.ApplicationPause(true);
    clock.Advance(3600);
    world.ApplicationPause(false);
    Play(1.2, 0.3f);
    world.ApplicationPause(true);  // closes the books: every phase has counted up to here

    const double played = 2.4;
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_NEAR(item.total, item.rate * (played + 3600 * OFFICE_LEVEL_0_SHARE), item.rate * 1e-6);
    }
    EXPECT_NEAR(stats.Stats.timeSpentInGame, played, 1e-5);
}

TEST_F(StatsControllerTest, TwoDaysAwayCountInFullAtTheOfficesShare) {
    registry.FTires->SetLevel(10);
    registry.FSuspension->SetLevel(10);
    registry.S1->SetLevel(3);
    StartUp();
    const engine::DateTime left = clock.Now();
    clock.Advance(48 * 3600.0);

    stats.AddIncomeWhileGone(left);
    const double seconds = 48 * 3600 * OFFICE_LEVEL_0_SHARE;
    EXPECT_EQ(stats.Stats.PartTotal(Parts::FrontTires), seconds * 10);
    EXPECT_EQ(stats.Stats.PartTotal(Parts::FrontSuspension), seconds * 87);
    EXPECT_EQ(stats.Stats.sponsorTotalMoney[0], seconds * registry.S1->CurrentMPS());
    EXPECT_EQ(stats.Stats.PartTotal(Parts::Steering), 0);
    // The ledger pays for one day of it.
    EXPECT_EQ(ledger.CalculateIncome(left, ledger.rpps, 5), 86400 * OFFICE_LEVEL_0_SHARE * 97);
}

TEST_F(StatsControllerTest, BalanceChangesCountOnlyOnceLoadingIsComplete) {
    struct Balance {
        const char* name;
        std::function<void(double)> set;
        std::function<double()> get;
        double Stats::*earned;
        double Stats::*spent;
        double Stats::*highest;
    };
    const Balance balances[] = {
        {"RP", [&](double v) { ledger.SetResearchPoints(v); }, [&] { return ledger.researchPoints(); },
         &Stats::totalRPEarned, &Stats::totalRPSpent, &Stats::maxRPs},
        {"money", [&](double v) { ledger.SetMoney(v); }, [&] { return ledger.money(); },
         &Stats::totalMoneyEarned, &Stats::totalMoneySpent, &Stats::maxMoney}};
    for (const Balance& b : balances) {
        SCOPED_TRACE(b.name);
        FinishLoading(false);
        b.set(500);  // the load restoring the saved balance
        EXPECT_EQ(b.get(), 500);
        EXPECT_EQ(stats.Stats.*b.earned, 0);
        EXPECT_EQ(stats.Stats.*b.highest, 0);

        FinishLoading();
        b.set(1500);
        b.set(1400);
        b.set(1400);  // no change: neither total moves
        EXPECT_EQ(stats.Stats.*b.earned, 1000);
        EXPECT_EQ(stats.Stats.*b.spent, 100);
        EXPECT_EQ(stats.Stats.*b.highest, 1500);
        b.set(1450);  // a smaller rise after the fall: the highest stays
        EXPECT_EQ(stats.Stats.*b.highest, 1500);
        EXPECT_EQ(stats.Stats.*b.earned, 1050);
    }
    ledger.Reset();  // a reset's loss of both balances is no spending
    EXPECT_EQ(stats.Stats.totalRPSpent, 100);
    EXPECT_EQ(stats.Stats.totalMoneySpent, 100);
}

// The graphs' history follows the time played, at the ledger's rates and balances; the time in
// the background is not play.
TEST_F(StatsControllerTest, TheHistorySamplesTheLedgerOverTheTimePlayed) {
    registry.FTires->SetLevel(10);  // 10 RP per second
    registry.S1->SetLevel(1);
    FinishLoading();
    StartUp();
    const double mps = ledger.mps;
    ASSERT_EQ(ledger.rpps, 10);
    ASSERT_GT(mps, 0);
    Play(125);
    world.ApplicationPause(true);
    clock.Advance(3600);
    world.ApplicationPause(false);
    Play(10);

    const StatsHistory& history = stats.Stats.history;
    EXPECT_NEAR(history.Played(), stats.Stats.timeSpentInGame, 0.01);
    const StatsHistory::Tier& hour = history.Of(StatsHistory::Range::Hour);
    ASSERT_EQ(hour.samples.size(), 2u);
    EXPECT_DOUBLE_EQ(hour.samples[0][static_cast<size_t>(StatsHistory::Series::RPPS)], 10);
    EXPECT_DOUBLE_EQ(hour.samples[1][static_cast<size_t>(StatsHistory::Series::MPS)], mps);
    // The RP balance grows at 10 a second: the second minute's mean is 600 above the first's.
    const auto rp = static_cast<size_t>(StatsHistory::Series::RP);
    EXPECT_NEAR(hour.samples[1][rp] - hour.samples[0][rp], 600, 15);
}

TEST_F(StatsControllerTest, FrameIncomeCountsAsEarned) {
    FinishLoading();
    StartUp();
    ledger.rpps = 8;
    world.Frame(0.25f);
    EXPECT_EQ(stats.Stats.totalRPEarned, 2);
    EXPECT_EQ(stats.Stats.maxRPs, 2);
}

TEST_F(StatsControllerTest, RowsAppearWithWhatTheyCount) {
    engine::Scene& scene = world.scene();
    stats.TrackRecord = &scene.CreateObject("TrackRecord");
    stats.RPFromFSus = &scene.CreateObject("RPFromFSus");
    stats.RPFromSteering = &scene.CreateObject("RPFromSteering");
    stats.RPFromSponsors[0] = &scene.CreateObject("S1");
    stats.RPFromSponsors[1] = &scene.CreateObject("S2");
    StartUp();
    stats.SetUIElementsActive();
    stats.SetSponsorUIActive();
    EXPECT_FALSE(stats.TrackRecord->activeSelf());
    EXPECT_FALSE(stats.RPFromFSus->activeSelf());
    EXPECT_TRUE(stats.RPFromSponsors[0]->activeSelf());  // the first sponsor is always on offer
    EXPECT_FALSE(stats.RPFromSponsors[1]->activeSelf());

    registry.FTires->SetLevel(1);
    registry.Garage->SetLevel(20);  // the second car: a building change refreshes the rows
    EXPECT_TRUE(stats.TrackRecord->activeSelf());
    EXPECT_TRUE(stats.RPFromFSus->activeSelf());
    EXPECT_FALSE(stats.RPFromSteering->activeSelf());

    registry.S1->SetLevel(1);
    stats.SetSponsorUIActive();
    EXPECT_TRUE(stats.RPFromSponsors[1]->activeSelf());
}

TEST_F(StatsControllerTest, ScreenTexts) {
    const std::string point = Culture::Current().decimalSeparator;
    StatsController::ScreenTexts t = stats.Texts();
    EXPECT_EQ(t.TrackRecordText, "99:99.999");  // no record yet
    EXPECT_EQ(t.CarBonusText, "0" + point + "00%");
    EXPECT_EQ(t.TotalResetBonusText, "100" + point + "00%");
    EXPECT_EQ(t.NoOfResetsText, "0");

    for (Part* part : registry.AllCarParts) part->SetLevel(1);
    Part::RecalculateTotalSpeedBonus();
    EXPECT_EQ(stats.Texts().CarBonusText, "0" + point + "00%");  // level 1 adds no speed yet

    game.trackRecord = 83.25f;
    game.noOfResets = 3;
    game.resetBonus = 1.255;
    stats.Stats.taps = 12;
    stats.Stats.tapsOnCar = 7;
    stats.Stats.noOfGameStarts = 4;
    stats.Stats.timeSpentInGame = 3725;
    stats.Stats.totalRPEarned = 950;
    stats.Stats.PartTotal(Parts::Diffuser) = 2500000;
    stats.Stats.sponsorTotalMoney[19] = 42;
    t = stats.Texts();
    EXPECT_EQ(t.TrackRecordText, "01:23.250");
    EXPECT_EQ(t.NoOfResetsText, "3");
    EXPECT_EQ(t.TotalResetBonusText, "125" + point + "50%");
    EXPECT_EQ(t.TotalTapsText, "12");
    EXPECT_EQ(t.TotalTapsOnCarText, "7");
    EXPECT_EQ(t.NoOfGameStartsText, "4");
    EXPECT_EQ(t.TotalTimeSpentInGameText, "1H 02:05");
    EXPECT_EQ(t.TotalRPEarnedText, "950");
    EXPECT_EQ(t.RPFromPartsText[static_cast<size_t>(Parts::Diffuser)], "2" + point + "50M");
    EXPECT_EQ(t.RPFromPartsText[0], "0");
    EXPECT_EQ(t.RPFromSponsorsText[19], "42");
}

}  // namespace
}  // namespace vantrel
