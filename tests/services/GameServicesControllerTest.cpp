/*
 * Runs the game's reporting of achievements and scores against a fake platform client that answers
 * only when a test tells it to. The fixture starts a game world with the fake installed, and each
 * test then sets the earned totals, runs game time or calls the controller, and checks what
 * reached the fake. Sign-in gates the traffic: a test answers it first, then the pending
 * achievement loads, before it expects reports. The score arithmetic is checked separately,
 * without a world.
 */
#include <gtest/gtest.h>

#include "engine/services/GameServices.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "services/GameServicesController.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/GameWorld.h"

namespace {

using testsupport::FakeGameServices;
using vantrel::AchievementType;
using vantrel::GameServicesController;

struct GameServicesTest : ::testing::Test {
    testsupport::GameWorld game;
    // Borrowed: the world's services own the client, so this pointer is good only while that
    // client stays installed.
    FakeGameServices* fake = nullptr;
    GameServicesController* services = nullptr;

    GameServicesTest() {
        auto client = std::make_unique<FakeGameServices>();
        fake = client.get();
        // Installed before StartUp so that the sign-in the game requests on its own reaches the
        // fake.
        engine::GameServices::Of(game.world).SetClient(std::move(client));
        game.StartUp();
        services = GameServicesController::Instance();
    }
    std::string Id(const char* key) const { return services->ids.AchievementId(key); }
    // The empty list means that no achievement counts as reported yet, so all that are due will be
    // sent.
    void SignIn() {
        fake->AnswerSignIn(true);
        fake->AnswerLoads(true, {});
    }
};

TEST(GameServicesScores, CubeRootAndLapTimeInSinglePrecision) {
    struct Case {
        double total;
        std::int64_t score;
    };
    // The root is cut down, not rounded: 26 has a cube root of about 2.96 and scores 2. An exact
    // cube must not fall just short, or 27 would score 2 as well.
    for (const Case& c :
         {Case{1e6, 100}, Case{8.0, 2}, Case{1e9, 1000}, Case{0.0, 0}, Case{26.0, 2}, Case{27.0, 3}})
        EXPECT_EQ(GameServicesController::CubeRootScore(c.total), c.score) << c.total;
    EXPECT_EQ(GameServicesController::TimeScore(61.234f), 61234);
    // 1.5 thousandths are cut to 1.
    EXPECT_EQ(GameServicesController::TimeScore(0.0015f), 1);
    // 1e300 becomes infinite as a float, and converting that to an integer is undefined in C++, so
    // the limit has to apply before the conversion.
    EXPECT_EQ(GameServicesController::CubeRootScore(1e300), std::numeric_limits<std::int64_t>::max())
        << "a total past a float is the largest score, never a wrapped one";
}

TEST_F(GameServicesTest, ThresholdsUnlockAtTheirValueAndNotBelow) {
    struct Case {
        AchievementType type;
        double value;
        std::vector<const char*> keys;
    };
    // A value returns every threshold it has passed, lowest first, and the comparison below
    // depends on that order: 1e5 clicks give the ids for poke, work and love.
    const std::vector<Case> cases = {
        {AchievementType::Score, 999999, {}},
        {AchievementType::Score, 1e6, {"achievement_millionaire"}},
        {AchievementType::Score,
         1e30,
         {"achievement_millionaire", "achievement_billionaire", "achievement_trillionaire",
          "achievement_richie_rich", "achievement_richest_man_in_the_world"}},
        {AchievementType::Click, 0, {}},
        {AchievementType::Click, 1, {"achievement_poke_it"}},
        {AchievementType::Click, 9999, {"achievement_poke_it"}},
        {AchievementType::Click,
         1e5,
         {"achievement_poke_it", "achievement_work_on_it", "achievement_love_your_car"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        for (const char* key : c.keys) expected.push_back(Id(key));
        EXPECT_EQ(services->GetAchievementsIds(c.type, c.value), expected) << c.value;
    }
}

TEST_F(GameServicesTest, NothingIsReportedBeforeSignInThenTheRoutineReportsUntilTheListIsLoaded) {
    vantrel::StatsController::Instance()->Stats.totalRPEarned = 1e30;
    game.Run(6.0);
    EXPECT_TRUE(fake->progressReports.empty()) << "not signed in";
    // The request stays unanswered for six seconds and is not repeated.
    EXPECT_EQ(fake->signIns, 1);
    SignIn();
    game.Run(5.0);
    // 1e30 passes all five score thresholds, and five seconds send each once.
    ASSERT_EQ(fake->progressReports.size(), 5u);
    // The client says two are complete: only the other three are reported again.
    fake->progressReports.clear();
    services->LoadAchievements();
    fake->AnswerLoads(true, {Id("achievement_millionaire"), Id("achievement_billionaire")});
    EXPECT_EQ(services->reportedAchievements.size(), 2u);
    game.Run(5.0);
    EXPECT_EQ(fake->progressReports,
              (std::vector<std::string>{Id("achievement_trillionaire"), Id("achievement_richie_rich"),
                                        Id("achievement_richest_man_in_the_world")}));
    // A failed load says nothing: the list it had stays.
    services->LoadAchievements();
    fake->AnswerLoads(false, {});
    EXPECT_EQ(services->reportedAchievements.size(), 2u);
}

TEST_F(GameServicesTest, ScoresEveryTenSecondsAndTheRecordOnARace) {
    SignIn();
    vantrel::StatsController::Instance()->Stats.totalRPEarned = 1e6;
    vantrel::StatsController::Instance()->Stats.totalMoneyEarned = 1e9;
    game.Run(9.9);
    EXPECT_TRUE(fake->scores.empty());
    // Takes the clock from 9.9 to 10.1 seconds, just over the interval.
    game.Run(0.2);
    ASSERT_GE(fake->scores.size(), 2u);
    EXPECT_EQ(fake->scores[0].id, services->ids.LeaderboardId(GameServicesController::LEADERBOARD_RP));
    // The cube root of 1e6 is 100; the money total of 1e9 follows as 1000.
    EXPECT_EQ(fake->scores[0].score, 100);
    EXPECT_EQ(fake->scores[1].score, 1000);
    const int loads = fake->loads;
    fake->AnswerScores(true);
    EXPECT_EQ(fake->loads, loads + 2) << "each answered score loads the achievements";

    auto& controller = *vantrel::GameController::Instance();
    // Sets the elapsed time directly instead of driving a race; 61.234 seconds are reported as
    // 61234 thousandths when the timer stops.
    controller.driveElapsed = 61.234f;
    controller.StopTimer();
    ASSERT_FALSE(fake->scores.empty());
    EXPECT_EQ(fake->scores.back().id, services->ids.LeaderboardId(GameServicesController::LEADERBOARD_TIME));
    EXPECT_EQ(fake->scores.back().score, 61234);
}

TEST_F(GameServicesTest, TheScreensOpenWhenSignedInAndOtherwiseTrySignInAgain) {
    fake->AnswerSignIn(false);
    services->ShowAchievements();
    EXPECT_TRUE(fake->shown.empty());
    // One request came from start-up, the second from the button.
    EXPECT_EQ(fake->signIns, 2) << "a failed sign-in is retried only by the buttons";
    fake->AnswerSignIn(true);
    services->ShowAchievements();
    services->ShowLeaderboards();
    // Exactly two screens: the press that only led to a sign-in is not replayed once it succeeds.
    EXPECT_EQ(fake->shown, (std::vector<engine::GameServicesClient::Screen>{
                               engine::GameServicesClient::Screen::Achievements,
                               engine::GameServicesClient::Screen::Leaderboards}));
}

}  // namespace
