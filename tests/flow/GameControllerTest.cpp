/*
 * Checks the controller's rules for bonuses, daily rewards, income while away, race scoring, state
 * markers, the inviting hand and the timed offers and breakdown. Each test puts the registry,
 * ledger and statistics into a known condition, then calls the controller directly or drives it
 * through StartUp, frames, pauses and the fake clock. Where a test calls StartUp and also sets
 * ledger rates by hand, the rates come second, because StartUp recalculates them. Tests that
 * depend on chance seed the world's generator before the draw they need.
 */
#include "flow/GameController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "tests/flow/FlowFixture.h"

namespace vantrel {
namespace {

using GameControllerTest = testing::FlowTest;

// The float 0.05 widened to double. Income is compared with exact equality below, and the double
// 0.05 would give a slightly different product.
constexpr double OFFICE_LEVEL_0_SHARE = 0.05000000074505806;
// Seeds whose first draws are known, checked where they are used.
constexpr std::uint32_t FIRST_DAILY_DRAW_250 = 9;  // Range(250, 299) gives 250
constexpr std::uint32_t FIRST_VALUE_BELOW_0_1 = 7;

TEST_F(GameControllerTest, YearMultiplierCountsOnlyAfterTheFirstYear) {
    game.yearMultiplier = 5.5;
    EXPECT_EQ(game.YearMultiplier(), 1.0);
    game.year = 2017;
    EXPECT_EQ(game.YearMultiplier(), 5.5);
}

// The bonus is the part's own amount divided by one more than the resets already made this year,
// plus 1. The engine's amount is 3, which gives 3 / 1 + 1 = 4, then 3 / 2 + 1 = 2.5, then 3 / 3 +
// 1 = 2. Amounts do not add up: the chassis is still at level 1 in those rows.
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
    // With the engine back at zero, the brakes are the highest counting part left, above the
    // chassis at level 1.
    registry.Engine->Reset();
    registry.Brakes->SetLevel(1);
    EXPECT_EQ(static_cast<double>(game.CurrentSingleResetBonus() - 1.0f), 0.6000000238418579);
}

// The streak is raised first, and the raised value multiplies the reward. At 10,000 per second
// with a draw of 250, a streak going from 1 to 2 gives 10,000 × 250 × 2 = 5,000,000, and from 2 to
// 3 gives 7,500,000. Smaller results are lifted to a million, even at a rate of zero.
TEST_F(GameControllerTest, DailyRewardIsRPPerSecondTimesDrawTimesStreakAtLeastAMillion) {
    struct Case {
        double rpps;
        int streakBefore;
        double reward;
    };
    const Case cases[] = {{0, 1, 1000000},
                          {1000, 1, 1000000},  // 1000 × 250 × 2 = 500,000
                          {10000, 1, 5000000},
                          {10000, 2, 7500000}};
    engine::Random probe(FIRST_DAILY_DRAW_250);
    ASSERT_EQ(probe.Range(250, 299), 250);
    engine::GameObject& bonus = world.scene().CreateObject("EveryDayBonus");
    game.everyDayBonus = &bonus;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpps);
        // The previous row has moved the generator on, so it is seeded again to draw 250.
        world.random().Seed(FIRST_DAILY_DRAW_250);
        bonus.SetActive(false);
        ledger.rpps = c.rpps;
        game.noOfDaysInARow = c.streakBefore;
        game.SetEveryDayReward();
        EXPECT_EQ(game.noOfDaysInARow, c.streakBefore + 1);
        EXPECT_EQ(game.everyDayBonusReward, c.reward);
        EXPECT_TRUE(bonus.activeSelf());
    }
}

TEST_F(GameControllerTest, LedgerStartUpGrantsTheDailyRewardFromTheRecalculatedRate) {
    registry.Chasis->SetLevel(1);  // far above the minimum reward
    game.ratedGame = true;         // no rating-offer draw before the reward's
    game.showEveryDayReward = true;
    world.random().Seed(FIRST_DAILY_DRAW_250);
    StartUp();
    EXPECT_EQ(game.noOfDaysInARow, 2);
    // A rate this high keeps the minimum reward out of play. The factor 500 is the draw of 250
    // times the streak of 2, and it matches only if the reward is worked out after the ledger has
    // recalculated its rate.
    ASSERT_GT(ledger.rpps, 1000000);
    EXPECT_EQ(game.everyDayBonusReward, ledger.rpps * 500);
}

TEST_F(GameControllerTest, NoDailyRewardWithoutTheFlag) {
    StartUp();
    EXPECT_EQ(game.noOfDaysInARow, 1);
    EXPECT_EQ(game.everyDayBonusReward, 0);
}

TEST_F(GameControllerTest, ResumingCreditsTheIncomeWhileAway) {
    // From a minute away the earnings dialog credits them when it is closed; without the dialog
    // both absences are credited on resume.
    for (const double away : {59.0, 60.0}) {
        SCOPED_TRACE(away);
        // Both rounds share one world, so what the 59-second round left in the balances and
        // statistics would otherwise add to the 60-second one.
        ledger._researchPoints = 0;
        ledger._money = 0;
        game.StartRPReward = 0;
        stats.Stats = Stats();
        registry.FTires->SetLevel(10);
        registry.S1->SetLevel(1);
        FinishLoading();
        StartUp();
        const double mps = ledger.mps;
        ASSERT_EQ(ledger.rpps, 10);

        world.ApplicationPause(true);
        // Only the clock moves and no frame runs, so the whole credit comes from the time between
        // pause and resume: 59 seconds at 10 per second and a share of about 0.05 give about 29.5
        // points.
        clock.Advance(away);
        world.ApplicationPause(false);
        const double rp = away * 10 * OFFICE_LEVEL_0_SHARE;
        EXPECT_EQ(game.StartRPReward, rp);
        EXPECT_EQ(ledger.researchPoints(), rp);
        EXPECT_EQ(ledger.money(), away * mps * OFFICE_LEVEL_0_SHARE);
        EXPECT_EQ(stats.Stats.totalRPEarned, rp);  // credited in play: it counts
        EXPECT_EQ(stats.Stats.PartTotal(Parts::FrontTires), away * OFFICE_LEVEL_0_SHARE * 10);
    }
}

// Four conditions each block the credit alone: no earlier pause, a pending start advert, a clock
// that ran backwards and loading not finished. The front tires give an income above zero, so a
// zero result is due to the condition and not to the rate.
TEST_F(GameControllerTest, ResumingCreditsNothingWhenThereIsNothingToCredit) {
    registry.FTires->SetLevel(10);
    StartUp();
    FinishLoading();
    clock.Advance(600);
    world.ApplicationPause(false);  // never paused in this run
    EXPECT_EQ(ledger.researchPoints(), 0);

    world.ApplicationPause(true);
    game.AdFromStart = true;  // the start's doubling advert is pending
    clock.Advance(600);
    world.ApplicationPause(false);
    EXPECT_EQ(game.StartRPReward, 0);
    // Cleared so that the next resume is stopped by the clock alone.
    game.AdFromStart = false;

    world.ApplicationPause(true);
    clock.Advance(-600);  // the device clock was set back
    world.ApplicationPause(false);
    EXPECT_EQ(game.StartRPReward, 0);

    world.ApplicationPause(true);
    FinishLoading(false);
    clock.Advance(600);
    world.ApplicationPause(false);
    EXPECT_EQ(game.StartRPReward, 0);
    EXPECT_EQ(ledger.researchPoints(), 0);
}

// Welcome earnings wait in StartRPReward and StartMoneyReward until DoEndStuff adds them to the
// balances, which it does only while AdFromStart is set.
TEST_F(GameControllerTest, LeavingPaysWelcomeEarningsOnlyWhileTheirAdvertIsPending) {
    StartUp();
    game.StartRPReward = 100;
    game.StartMoneyReward = 50;
    game.DoEndStuff();
    EXPECT_EQ(ledger.researchPoints(), 0);
    game.AdFromStart = true;
    game.DoEndStuff();
    EXPECT_EQ(ledger.researchPoints(), 100);
    EXPECT_EQ(ledger.money(), 50);
}

// A tap adds the larger of the tap value and a quarter of the rate per second. At 100 per second
// the quarter is 25, so a tap value of 10 gives 25, 30 gives 30, and 25 sits on the boundary.
TEST_F(GameControllerTest, RaceTapsAddTheTapOrAQuarterSecondOfIncome) {
    struct Case {
        double rppt;
        double rpps;
        double increment;
    };
    const Case cases[] = {{10, 100, 25}, {30, 100, 30}, {25, 100, 25}};
    StartUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rppt);
        ledger.rppt = c.rppt;
        ledger.rpps = c.rpps;
        // The previous row ends in a race with a score, so both are put back before the tap that
        // must not count.
        game.SetGameState(GameState::None);
        game.currentDriveScore = 0;
        game.OnTouch(nullptr, {0, 0});
        EXPECT_EQ(game.currentDriveScore, 0);  // taps count only in a race
        game.SetGameState(GameState::Race);
        game.OnTouch(nullptr, {0, 0});
        game.OnTouch(nullptr, {0, 0});
        EXPECT_EQ(game.currentDriveScore, 2 * c.increment);
    }
}

TEST_F(GameControllerTest, RaceScoreGrowsByRPPerSecondEveryFrame) {
    StartUp();
    ledger.rpps = 100;
    world.Frame(0.25f);
    EXPECT_EQ(game.currentDriveScore, 0);
    game.SetGameState(GameState::Race);
    world.Frame(0.25f);
    world.Frame(0.25f);
    EXPECT_EQ(game.currentDriveScore, 50);
}

TEST_F(GameControllerTest, StatesShowTheirPathMarkers) {
    engine::Scene& scene = world.scene();
    engine::GameObject* race = game.racePath = &scene.CreateObject("RacePath");
    engine::GameObject* toRace = game.driveToRacetrackPath = &scene.CreateObject("ToRace");
    engine::GameObject* fromRace = game.driveFromRacetrackPath = &scene.CreateObject("FromRace");
    engine::GameObject* toPaint = game.driveToPaintPath = &scene.CreateObject("ToPaint");
    engine::GameObject* fromPaint = game.driveFromPaintPath = &scene.CreateObject("FromPaint");
    engine::GameObject* toDyno = game.driveToDynoPath = &scene.CreateObject("ToDyno");
    engine::GameObject* fromDyno = game.driveFromDynoPath = &scene.CreateObject("FromDyno");
    const std::initializer_list<engine::GameObject*> all = {race,      toRace, fromRace, toPaint,
                                                            fromPaint, toDyno, fromDyno};
    struct Case {
        GameState state;
        std::initializer_list<engine::GameObject*> shown;
        std::initializer_list<engine::GameObject*> hidden;
    };
    // Neighbouring rows name different states, because setting the current state again would leave
    // the markers untouched.
    const Case cases[] = {
        {GameState::DriveToPaint, {toPaint}, {fromPaint, toDyno, fromDyno}},
        {GameState::DriveFromPaint, {fromPaint}, {toPaint, toDyno, fromDyno}},
        {GameState::DriveToDyno, {toDyno}, {fromDyno, toPaint, fromPaint}},
        {GameState::DriveFromDyno, {fromDyno}, {toDyno, toPaint, fromPaint}},
        {GameState::DriveToRace, {toRace}, {}},
        {GameState::Race, {race}, {}},
        {GameState::None, {}, {toPaint, fromPaint, toDyno, fromDyno, fromRace}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The markers start opposite to what the row is about: all off when one has to be switched
        // on, all on for None, where they have to be switched off.
        for (engine::GameObject* marker : all) marker->SetActive(c.shown.size() == 0);
        game.SetGameState(c.state);
        EXPECT_EQ(game.gameState(), c.state);
        for (engine::GameObject* marker : c.shown) EXPECT_TRUE(marker->activeSelf()) << marker->name();
        for (engine::GameObject* marker : c.hidden) EXPECT_FALSE(marker->activeSelf()) << marker->name();
    }
}

TEST_F(GameControllerTest, SettingTheCurrentStatePerformsNoEntryActions) {
    engine::GameObject& toPaint = world.scene().CreateObject("ToPaint");
    engine::GameObject& toDyno = world.scene().CreateObject("ToDyno");
    game.driveToPaintPath = &toPaint;
    game.driveToDynoPath = &toDyno;
    game.SetGameState(GameState::None);  // already None: the markers stay as they are
    EXPECT_TRUE(toPaint.activeSelf());
    game.SetGameState(GameState::DriveToPaint);
    // The reverse of what entering DriveToPaint sets, so a repeated entry would be seen.
    toPaint.SetActive(false);
    toDyno.SetActive(true);
    game.SetGameState(GameState::DriveToPaint);
    EXPECT_FALSE(toPaint.activeSelf());
    EXPECT_TRUE(toDyno.activeSelf());
}

// In 2016 the hand goes only when the flag is set to true with the gearbox still unbought. Both
// 2017 rows hide it, even the one that sets the flag to false.
TEST_F(GameControllerTest, ClickedYearHidesTheHandOnlyWhenItHasNoPurpose) {
    struct Case {
        int year;
        int gearbox;
        bool value;
        bool handShown;
    };
    const Case cases[] = {
        {2016, 0, true, false},  // tapped before the gearbox: nothing to invite to yet
        {2016, 1, true, true},   // the gearbox is bought: the hand keeps inviting the year reset
        {2016, 0, false, true}, {2017, 1, false, false}, {2017, 0, true, false},
    };
    engine::GameObject& hand = world.scene().CreateObject("Hand3D");
    game.Hand3D = &hand;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << " gearbox " << c.gearbox << " " << c.value);
        hand.SetActive(true);
        game.year = c.year;
        registry.Gearbox->SetLevel(c.gearbox);
        game.SetClickedYear(c.value);
        EXPECT_EQ(game.ClickedYear(), c.value);
        EXPECT_EQ(hand.activeSelf(), c.handShown);
    }
    game.Hand3D = nullptr;  // a scene without the hand
    game.SetClickedYear(true);
    EXPECT_TRUE(game.ClickedYear());
}

TEST_F(GameControllerTest, GearboxLevelShowsTheHandInTheFirstYear) {
    struct Case {
        int year;
        Parts raised;
        int gearbox;
        bool handShown;
    };
    const Case cases[] = {{2016, Parts::Gearbox, 1, true},
                          {2016, Parts::Turbo, 3, true},
                          {2016, Parts::Turbo, 0, false},
                          {2016, Parts::Brakes, 3, false},  // parts before the gearbox do not ask
                          {2017, Parts::Gearbox, 1, false}};
    engine::GameObject& hand = world.scene().CreateObject("Hand3D");
    game.Hand3D = &hand;
    StartUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << " " << static_cast<int>(c.raised));
        registry.Gearbox->Reset();
        registry.Gearbox->SetLevel(c.gearbox);
        // Giving the gearbox its level can itself show the hand, so the hand is hidden after that
        // step and before the raise being tested.
        hand.SetActive(false);
        game.year = c.year;
        registry.AllCarParts[static_cast<size_t>(c.raised)]->SetLevel(5);
        EXPECT_EQ(hand.activeSelf(), c.handShown);
    }
}

// The turn is scaled by the length of the last frame, so a frame of 0.25 seconds has to run first.
// The null entry must be passed over.
TEST_F(GameControllerTest, SpinRollersTurnsEveryRollerAboutItsOwnX) {
    engine::GameObject& roller = world.scene().CreateObject("Roller");
    game.rollers = {&roller, nullptr};
    world.Frame(0.25f);
    game.SpinRollers(2);  // 0.25 s × 2 × 0.25 × 180°
    EXPECT_NEAR(roller.transform().localEulerAngles().x, 22.5f, 1e-3f);
    EXPECT_NEAR(roller.transform().localEulerAngles().y, 0, 1e-3f);
}

TEST_F(GameControllerTest, RatingOfferIsNeverShownToAPlayerWhoRated) {
    game.ratedGame = true;
    stats.Stats.totalRPEarned = 1e9;
    StartUp();
    world.Frame(0.1f);
    // The rating offer ended after one frame; the reset-bonus check goes on every 5 s.
    EXPECT_EQ(game.RunningRoutineCount(), 1u);
    Play(400);
    EXPECT_FALSE(game.showingRateOffer);
}

TEST_F(GameControllerTest, RatingOfferWaitsForEarningsAndForNoDrive) {
    stats.Stats.totalRPEarned = 9999999;
    StartUp();
    Play(179);
    // The earnings suffice for one frame, but only 179.1 seconds have passed by its end, so the
    // wait alone holds the offer back.
    stats.Stats.totalRPEarned = 1e7;
    world.Frame(0.1f);
    EXPECT_FALSE(game.showingRateOffer);  // the wait is at least 180 s
    stats.Stats.totalRPEarned = 9999999;
    Play(400);
    EXPECT_FALSE(game.showingRateOffer);  // below ten million it waits for ever

    // By now the wait is over, so once the earnings suffice the race alone holds the offer back,
    // and one frame after the return to None brings it.
    game.SetGameState(GameState::Race);
    stats.Stats.totalRPEarned = 1e7;
    Play(10);
    EXPECT_FALSE(game.showingRateOffer);
    game.SetGameState(GameState::None);
    world.Frame(0.1f);
    EXPECT_TRUE(game.showingRateOffer);
}

// This seed's first value would be low enough for a breakdown, so the paint job has to be ruled
// out before the draw. The proof is that the world's next value still equals the first one of a
// fresh generator with the same seed.
TEST_F(GameControllerTest, OnlyTheFourthPaintJobMayBreakDown) {
    engine::Random probe(FIRST_VALUE_BELOW_0_1);
    ASSERT_LT(probe.Value(), 0.1f);
    game.ratedGame = true;  // the rating offer draws nothing and ends after a frame

    registry.paintJobNumber = 3;
    world.random().Seed(FIRST_VALUE_BELOW_0_1);
    StartUp();
    world.Frame(0.1f);
    EXPECT_EQ(game.RunningRoutineCount(), 1u);  // the reset-bonus check alone
    engine::Random fresh(FIRST_VALUE_BELOW_0_1);
    EXPECT_EQ(world.random().Value(), fresh.Value());  // no draw was made for another paint job
}

TEST_F(GameControllerTest, TheFourthPaintJobBreaksDownOnALowDraw) {
    game.ratedGame = true;
    registry.paintJobNumber = 4;
    world.random().Seed(FIRST_VALUE_BELOW_0_1);
    StartUp();
    world.Frame(0.1f);
    EXPECT_EQ(game.RunningRoutineCount(), 2u);  // the breakdown's wait and the reset-bonus check
    // These are 290 frames of 0.25 seconds, a step that binary holds exactly, so no rounding
    // builds up. They outlast the breakdown's wait.
    Play(72.5, 0.25f);
    EXPECT_EQ(game.RunningRoutineCount(), 1u);
}

}  // namespace
}  // namespace vantrel
