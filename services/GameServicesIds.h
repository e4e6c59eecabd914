// The game-services account's identifiers for the game's achievement and leaderboard keys, read
// from assets/gameservices.json.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace vantrel {

// A plain value. A key the file does not name (or a file that is missing or does not read) goes
// by the key itself, with one log line, so the game still counts every achievement.
struct GameServicesIds {
    static constexpr const char* kFileName = "gameservices.json";

    std::map<std::string, std::string, std::less<>> achievements;  // key → id
    std::map<std::string, std::string, std::less<>> leaderboards;  // key → id
    std::set<std::string, std::less<>> lowerIsBetter;              // leaderboard ids ranked low first

    static GameServicesIds Load(const std::filesystem::path& assetsFolder);

    std::string AchievementId(std::string_view key) const;
    std::string LeaderboardId(std::string_view key) const;
    // The key of an id, for its name in the player's language; the id itself when it has none.
    std::string KeyOf(std::string_view id) const;
};

}  // namespace vantrel
