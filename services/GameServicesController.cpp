/*
 * Two endless timed loops read the game's statistics and pass them to the game-services client:
 * reached achievements every 5 seconds, cube-root scores every 10. Nothing is queued: a report
 * made while signed out is dropped, and a later round sends the value of that moment. The answers
 * to a sign-in and to a score post reload the completed achievements, and that list keeps
 * GetAchievementsIds from returning them again. The lap time is outside the loops and goes out
 * only when ReportTimeScore is called.
 */
#include "services/GameServicesController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/services/GameServices.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"

namespace vantrel {

namespace {

constexpr double ACHIEVEMENTS_WAIT = 5.0;  // seconds between two rounds of achievement reports
constexpr double SCORES_WAIT = 10.0;       // seconds between two rounds of score posts
constexpr double COMPLETE = 100.0;

// As a float the largest 64-bit value rounds up to 2^63, so a value below it stays under the upper
// limit of the cast. The test is negated so that NaN, which fails every comparison, is caught too
// and gives 0.
std::int64_t Truncated(float value) {
    // A total past what a score holds (or not a number) posts the largest score, never a wrapped one.
    if (!(value < static_cast<float>(std::numeric_limits<std::int64_t>::max())))
        return std::isnan(value) ? 0 : std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

}  // namespace

// The root brings huge totals within a 64-bit score: 1e27 becomes about 1e9.
std::int64_t GameServicesController::CubeRootScore(double total) {
    // Single precision, as the leaderboard has always been fed: its scores stay comparable.
    return Truncated(std::pow(static_cast<float>(total), 0.33333334f));
}

// Seconds become whole milliseconds: 83.5 gives 83500.
std::int64_t GameServicesController::TimeScore(float seconds) { return Truncated(seconds * 1000.0f); }

void GameServicesController::LateStart() {
    engine::GameServicesClient::Configuration configuration;
    configuration.lowerIsBetter = {ids.lowerIsBetter.begin(), ids.lowerIsBetter.end()};
    client().Initialise(configuration);
    Authenticate();
    StartRoutine(ReportAchievements());
    StartRoutine(ReportScores());
}

engine::GameServicesClient& GameServicesController::client() {
    return engine::GameServices::Of(world()).client();
}

bool GameServicesController::authenticated() const {
    return engine::GameServices::Of(world()).client().authenticated();
}

// The weak pointer expires with this behaviour, so a late answer returns before it touches a
// destroyed object. The result is not read, since LoadAchievements checks the sign-in itself.
void GameServicesController::Authenticate() {
    client().Authenticate([this, alive = std::weak_ptr<bool>(alive_)](bool) {
        if (!alive.expired()) LoadAchievements();
    });
}

// A value equal to the threshold counts, and NaN unlocks nothing. For example, 10000 taps return
// the ids of the first two click rules, less those already in reportedAchievements.
std::vector<std::string> GameServicesController::GetAchievementsIds(AchievementType achievementType,
                                                                    double value) const {
    std::vector<std::string> result;
    for (const AchievementRule& rule : ACHIEVEMENTS) {
        if (rule.type != achievementType || !(value >= rule.threshold)) continue;
        std::string id = ids.AchievementId(rule.key);
        const bool reported = std::any_of(reportedAchievements.begin(), reportedAchievements.end(),
                                          [&](const auto& done) { return done.id == id; });
        if (!reported) result.push_back(std::move(id));
    }
    return result;
}

// Sending does not update reportedAchievements, so the same id goes out again each round until a
// reload lists it as completed.
void GameServicesController::ReportAchievement(AchievementType achievementType, double value) {
    if (!authenticated()) return;
    for (const std::string& id : GetAchievementsIds(achievementType, value))
        client().ReportProgress(id, COMPLETE, {});
}

void GameServicesController::PostScore(const char* key, std::int64_t score) {
    if (!authenticated()) return;
    client().ReportScore(ids.LeaderboardId(key), score, [this, alive = std::weak_ptr<bool>(alive_)](bool) {
        if (!alive.expired()) LoadAchievements();
    });
}

void GameServicesController::ReportRPScore() {
    if (const StatsController* stats = StatsController::Instance())
        PostScore(LEADERBOARD_RP, CubeRootScore(stats->Stats.totalRPEarned));
}

void GameServicesController::ReportMoneyScore() {
    if (const StatsController* stats = StatsController::Instance())
        PostScore(LEADERBOARD_MONEY, CubeRootScore(stats->Stats.totalMoneyEarned));
}

void GameServicesController::ReportTimeScore() {
    if (const GameController* game = GameController::Instance())
        PostScore(LEADERBOARD_TIME, TimeScore(game->trackRecord));
}

// When signed out this only starts a sign-in; the screen does not open afterwards, so the player
// has to ask again.
void GameServicesController::ShowAchievements() {
    if (authenticated())
        client().ShowScreen(engine::GameServicesClient::Screen::Achievements);
    else
        Authenticate();
}

void GameServicesController::ShowLeaderboards() {
    if (authenticated())
        client().ShowScreen(engine::GameServicesClient::Screen::Leaderboards);
    else
        Authenticate();
}

void GameServicesController::LoadAchievements() {
    if (!authenticated()) return;
    client().LoadAchievements([this, alive = std::weak_ptr<bool>(alive_)](
                                  bool success, std::vector<engine::GameServicesClient::Achievement> list) {
        if (alive.expired() || !success) return;
        // Replaced as a whole, and only on success: a failed load keeps the previous list.
        reportedAchievements.clear();
        for (auto& achievement : list)
            if (achievement.completed) reportedAchievements.push_back(std::move(achievement));
    });
}

engine::Routine GameServicesController::ReportAchievements() {
    for (;;) {
        co_await engine::WaitSeconds(ACHIEVEMENTS_WAIT);
        if (const StatsController* stats = StatsController::Instance()) {
            ReportAchievement(AchievementType::Score, stats->Stats.totalRPEarned);
            ReportAchievement(AchievementType::Click, stats->Stats.tapsOnCar);
        }
    }
}

engine::Routine GameServicesController::ReportScores() {
    for (;;) {
        co_await engine::WaitSeconds(SCORES_WAIT);
        ReportRPScore();
        ReportMoneyScore();
    }
}

}  // namespace vantrel
