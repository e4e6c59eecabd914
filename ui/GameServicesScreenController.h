// The desktop client's achievements and leaderboards screens: what is unlocked and when, how far
// the player is from the rest, and the best score of each leaderboard.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/services/GameServicesClient.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace vantrel {

struct Stats;

// One behaviour in the game scene, reached through Instance(), on an object that stays active
// while the screens come and go. Opening a screen refills it from the local client's records and
// the live statistics; the screens show nothing the player could change while they are open.
class GameServicesScreenController final : public engine::Behaviour {
public:
    using Screen = engine::GameServicesClient::Screen;
    static GameServicesScreenController* Instance() {
        return engine::Instance<GameServicesScreenController>();
    }

    struct AchievementRow {
        engine::Image* badge = nullptr;
        engine::Text* status = nullptr;  // unlocked at, or locked
        engine::Text* percent = nullptr;
    };
    struct LeaderboardRow {
        engine::Text* best = nullptr;
        engine::Text* when = nullptr;
    };
    engine::GameObject* achievementsPanel = nullptr;  // active = open
    engine::GameObject* leaderboardsPanel = nullptr;
    std::vector<AchievementRow> achievementRows;  // in the order of GameServicesController::ACHIEVEMENTS
    std::vector<LeaderboardRow> leaderboardRows;  // in the order of GameServicesController::LEADERBOARDS

    // The texts the screens fill in themselves (the rows' names are bound to their keys).
    static constexpr std::array<std::string_view, 4> TEXT_KEYS = {
        "GameServices.UnlockedAt", "GameServices.Locked", "GameServices.BestOn", "GameServices.NoScore"};

    void Open(Screen screen);
    void Close();
    bool IsOpen(Screen screen) const;

    // How far the statistics are towards an achievement's threshold: 0–100, whole percent, rounded
    // down so that 100 means reached.
    static int PercentTowards(std::size_t achievement, const Stats& stats);
    // "2026-12-23 10:05" of an ISO 8601 time; the text as it is when it is not one.
    static std::string ShortTime(const std::string& iso);
    // A leaderboard's best as the player reads it: a lap time in seconds, a score with separators.
    static std::string ScoreText(std::size_t leaderboard, std::int64_t score);

private:
    void FillAchievements();
    void FillLeaderboards();
};

}  // namespace vantrel
