/*
 * Fills the achievements and leaderboards panels with text and badge colours and shows one of them
 * at a time. Open writes the rows and then switches the panels; rows are not refreshed while a
 * panel stays open. Records come from the local game services client, looked up by the ids that
 * GameServicesController holds, while progress short of an unlock is worked out from the player's
 * statistics. Rows are matched to the achievement and leaderboard lists by index, so both have to
 * be in the same order.
 */
#include "ui/GameServicesScreenController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "economy/Extensions.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalGameServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/StatsController.h"
#include "services/GameServicesController.h"

namespace vantrel {

namespace {

const engine::Color kUnlocked = engine::ColorFromHex(0xF2C94C);
const engine::Color kLocked = engine::ColorFromHex(0x4A5877);

}  // namespace

int GameServicesScreenController::PercentTowards(std::size_t achievement, const Stats& stats) {
    const auto& rule = GameServicesController::ACHIEVEMENTS.at(achievement);
    // Click rules count taps on the car; every other type is measured by the total RP earned.
    const double value = rule.type == AchievementType::Click ? stats.tapsOnCar : stats.totalRPEarned;
    // Written as a negation so that NaN, for which every comparison is false, also gives 0 and
    // does not reach the conversion to int.
    if (!(value > 0.0)) return 0;
    if (value >= rule.threshold) return 100;
    // Never 100 short of the threshold: 9,999 of 10,000 taps is 99%.
    return std::min(99, static_cast<int>(std::floor(value / rule.threshold * 100.0)));
}

// Keeps the first ten characters, the date, and the five from position 11, hours and minutes, with
// a space in place of the separator. The text is only cut, so the time stays in the zone it was
// written in.
std::string GameServicesScreenController::ShortTime(const std::string& iso) {
    // Text that does not parse, or that is too short to hold the minutes, is returned unchanged;
    // substr would throw if the text ended before position 11.
    if (!engine::DateTime::ParseIso8601(iso) || iso.size() < 16) return iso;
    return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

std::string GameServicesScreenController::ScoreText(std::size_t leaderboard, std::int64_t score) {
    // The string_view makes this a comparison of characters and not of pointers.
    if (GameServicesController::LEADERBOARDS.at(leaderboard) ==
        std::string_view(GameServicesController::LEADERBOARD_TIME))
        return fmt::format("{}.{:03} s", score / 1000, score % 1000);
    return Extensions::ToGoodString(static_cast<double>(score));
}

// Fills before activating, so texts from the last opening are not shown. Each panel is set from
// the same comparison, so opening one closes the other.
void GameServicesScreenController::Open(Screen screen) {
    if (screen == Screen::Achievements)
        FillAchievements();
    else
        FillLeaderboards();
    if (achievementsPanel != nullptr) achievementsPanel->SetActive(screen == Screen::Achievements);
    if (leaderboardsPanel != nullptr) leaderboardsPanel->SetActive(screen == Screen::Leaderboards);
}

void GameServicesScreenController::Close() {
    for (engine::GameObject* panel : {achievementsPanel, leaderboardsPanel})
        if (panel != nullptr) panel->SetActive(false);
}

bool GameServicesScreenController::IsOpen(Screen screen) const {
    const engine::GameObject* panel = screen == Screen::Achievements ? achievementsPanel : leaderboardsPanel;
    return panel != nullptr && panel->activeSelf();
}

void GameServicesScreenController::FillAchievements() {
    // Null when the client is of another kind. No records are read then: the rows show as locked,
    // with the percentage still taken from the statistics.
    auto* local = dynamic_cast<engine::LocalGameServices*>(&engine::GameServices::Of(world()).client());
    const GameServicesController* services = GameServicesController::Instance();
    const StatsController* stats = StatsController::Instance();
    const engine::Localization& texts = world().localization();
    // Stops at the shorter of the two lists, so surplus rows keep their scene texts and surplus
    // achievements are not shown.
    for (std::size_t i = 0; i < achievementRows.size() && i < GameServicesController::ACHIEVEMENTS.size();
         ++i) {
        const AchievementRow& row = achievementRows[i];
        const char* key = GameServicesController::ACHIEVEMENTS[i].key;
        const engine::LocalGameServices::Progress* kept = nullptr;
        if (local != nullptr && services != nullptr) {
            const auto& record = local->achievements();
            if (const auto it = record.find(services->ids.AchievementId(key)); it != record.end())
                kept = &it->second;
        }
        // Can be true only when kept is set, which is what lets the status text below read
        // kept->unlockedAt.
        const bool unlocked = kept != nullptr && kept->progress >= 100.0;
        // An unlocked record counts as 100 whatever the statistics say, so an achievement once
        // gained does not fall back if they are lower.
        const int percent = unlocked ? 100 : stats != nullptr ? PercentTowards(i, stats->Stats) : 0;
        if (row.badge != nullptr) row.badge->color = unlocked ? kUnlocked : kLocked;
        if (row.status != nullptr)
            row.status->text =
                unlocked ? texts.Format(texts.Get("GameServices.UnlockedAt"), ShortTime(kept->unlockedAt))
                         : texts.Get("GameServices.Locked");
        if (row.percent != nullptr) row.percent->text = std::to_string(percent) + "%";
    }
}

void GameServicesScreenController::FillLeaderboards() {
    auto* local = dynamic_cast<engine::LocalGameServices*>(&engine::GameServices::Of(world()).client());
    const GameServicesController* services = GameServicesController::Instance();
    const engine::Localization& texts = world().localization();
    for (std::size_t i = 0; i < leaderboardRows.size() && i < GameServicesController::LEADERBOARDS.size();
         ++i) {
        const LeaderboardRow& row = leaderboardRows[i];
        // Stays null without a local client, a services controller or a recorded score, and the
        // three cases look alike: a dash and the "no score" text.
        const engine::LocalGameServices::Best* best = nullptr;
        if (local != nullptr && services != nullptr) {
            const auto& record = local->leaderboards();
            const auto it = record.find(services->ids.LeaderboardId(GameServicesController::LEADERBOARDS[i]));
            if (it != record.end()) best = &it->second;
        }
        if (row.best != nullptr) row.best->text = best ? ScoreText(i, best->score) : "-";
        if (row.when != nullptr)
            row.when->text = best ? texts.Format(texts.Get("GameServices.BestOn"), ShortTime(best->postedAt))
                                  : texts.Get("GameServices.NoScore");
    }
}

}  // namespace vantrel
