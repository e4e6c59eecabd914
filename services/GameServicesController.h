// The game's side of the game-services client: sign-in at start-up, the eight achievements that
// total RP and car taps unlock, the three leaderboard scores, and the client's screens.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/services/GameServicesClient.h"
#include "services/GameServicesIds.h"

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. It only
// reads values kept elsewhere (the statistics, the track record) and saves nothing: what is
// unlocked and posted is the client's to keep.
class GameServicesController final : public engine::Behaviour {
public:
    static GameServicesController* Instance() { return engine::Instance<GameServicesController>(); }

    struct AchievementRule {
        const char* key;
        AchievementType type;
        double threshold;  // unlocked once the value reaches it
    };
    static constexpr std::array<AchievementRule, 8> ACHIEVEMENTS = {{
        {"achievement_poke_it", AchievementType::Click, 1.0},
        {"achievement_work_on_it", AchievementType::Click, 1e4},
        {"achievement_love_your_car", AchievementType::Click, 1e5},
        {"achievement_millionaire", AchievementType::Score, 1e6},
        {"achievement_billionaire", AchievementType::Score, 1e9},
        {"achievement_trillionaire", AchievementType::Score, 1e12},
        {"achievement_richie_rich", AchievementType::Score, 1e15},
        {"achievement_richest_man_in_the_world", AchievementType::Score, 1e27},
    }};
    static constexpr const char* LEADERBOARD_RP = "leaderboard_total_research_points";
    static constexpr const char* LEADERBOARD_MONEY = "leaderboard_total_money";
    static constexpr const char* LEADERBOARD_TIME = "leaderboard_lap_records";
    static constexpr std::array<const char*, 3> LEADERBOARDS = {LEADERBOARD_RP, LEADERBOARD_MONEY,
                                                                LEADERBOARD_TIME};

    // The leaderboard values: the cube root of a total in single precision, and a lap time in
    // milliseconds, both truncated towards zero.
    static std::int64_t CubeRootScore(double total);
    static std::int64_t TimeScore(float seconds);

    GameServicesIds ids;  // the account's identifiers; scene
    // The achievements the client reports as completed, so they are not reported again.
    std::vector<engine::GameServicesClient::Achievement> reportedAchievements;

    bool authenticated() const;
    void Authenticate();
    void ReportAchievement(AchievementType achievementType, double value);
    std::vector<std::string> GetAchievementsIds(AchievementType achievementType, double value) const;
    void ReportRPScore();
    void ReportMoneyScore();
    void ReportTimeScore();
    // Actions of the options panel's buttons: the client's screen, or a new sign-in attempt.
    void ShowAchievements();
    void ShowLeaderboards();
    void LoadAchievements();

    engine::Routine ReportAchievements();
    engine::Routine ReportScores();

protected:
    void LateStart() override;

private:
    engine::GameServicesClient& client();
    void PostScore(const char* key, std::int64_t score);

    // Answers may come after this behaviour is gone (a client that answers late): they check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vantrel
