/*
 * Loads the table that turns the game's own keys into the service's ids, and looks them up in both
 * directions. The rules and leaderboards listed in GameServicesController decide which keys must
 * be present; gaps are filled with the key itself.
 */
#include "services/GameServicesIds.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"
#include "services/GameServicesController.h"

namespace vantrel {

namespace {

using Json = nlohmann::json;

// A member of the wrong shape is skipped, and an empty id counts as absent, so Load puts the key
// in its place.
void ReadIds(const Json& json, const char* member, std::map<std::string, std::string, std::less<>>& into) {
    if (!json.contains(member) || !json[member].is_object()) return;
    for (const auto& [key, id] : json[member].items())
        if (id.is_string() && !id.get<std::string>().empty()) into[key] = id.get<std::string>();
}

}  // namespace

GameServicesIds GameServicesIds::Load(const std::filesystem::path& assetsFolder) {
    GameServicesIds ids;
    std::ifstream file(assetsFolder / kFileName);
    // Parsing with exceptions off yields a discarded value for malformed text, so a broken file
    // and a missing one take the same path below.
    const Json json = file ? Json::parse(file, nullptr, false) : Json(Json::value_t::discarded);
    if (json.is_object()) {
        ReadIds(json, "achievements", ids.achievements);
        ReadIds(json, "leaderboards", ids.leaderboards);
    }
    std::string missing;
    const auto keep = [&](auto& map, std::string_view key) {
        if (map.contains(key)) return;
        map.emplace(std::string(key), std::string(key));
        missing += (missing.empty() ? "" : ", ") + std::string(key);
    };
    for (const auto& rule : GameServicesController::ACHIEVEMENTS) keep(ids.achievements, rule.key);
    for (const char* key : GameServicesController::LEADERBOARDS) keep(ids.leaderboards, key);
    if (!missing.empty())
        engine::Log::Line("Game services: no id in " + std::string(kFileName) + " for " + missing);
    // Read after the leaderboards, because the set holds ids and each key is translated through
    // that map.
    if (json.is_object() && json.contains("lowerIsBetter") && json["lowerIsBetter"].is_array())
        for (const Json& key : json["lowerIsBetter"])
            if (key.is_string()) ids.lowerIsBetter.insert(ids.LeaderboardId(key.get<std::string>()));
    return ids;
}

std::string GameServicesIds::AchievementId(std::string_view key) const {
    const auto it = achievements.find(key);
    return it != achievements.end() ? it->second : std::string(key);
}

std::string GameServicesIds::LeaderboardId(std::string_view key) const {
    const auto it = leaderboards.find(key);
    return it != leaderboards.end() ? it->second : std::string(key);
}

// Searches by value, achievements first, so an id present in both maps gives the achievement's
// key.
std::string GameServicesIds::KeyOf(std::string_view id) const {
    for (const auto* map : {&achievements, &leaderboards})
        for (const auto& [key, value] : *map)
            if (value == id) return key;
    return std::string(id);
}

}  // namespace vantrel
