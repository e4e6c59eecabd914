/*
 * Adds two subcommands that print the achievements and the leaderboards from the data folder's
 * store without starting a game. The constructor has to run before the command line is parsed, and
 * chosen() and Run() after it. Both lists take the same path: lock the folder, open the store,
 * read the record, pick the language, then write one row per entry of the game's own table. As
 * they take the folder's lock, they end with exit code 3 while a game is running on it.
 */
#include "app/GameServicesCommand.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "app/ExitCodes.h"
#include "engine/core/AssetsFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/services/LocalGameServices.h"
#include "flow/SaveController.h"
#include "scene/GameScene.h"
#include "services/GameServicesController.h"
#include "services/GameServicesIds.h"
#include "ui/GameServicesScreenController.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using engine::LocalGameServices;
using vantrel::GameServicesController;
using vantrel::GameServicesScreenController;

// The texts in the language the saved game is played in; English without one.
void ChooseLanguage(engine::Localization& texts, const std::optional<vantrel::SaveClass>& record) {
    // SetLanguage is called inside the condition, so a language it refuses ends at the fallback
    // just as a missing save or an empty name does.
    if (!(record && !record->currCulture.empty() && texts.SetLanguage(record->currCulture)))
        texts.SetLanguage(engine::Localization::kFallbackLanguage);
}

std::optional<vantrel::SaveClass> SavedGame(const engine::PreferenceStore& store) {
    // The key comes from the scene's settings, which is why the game's files must be there before
    // this command runs.
    auto newest = vantrel::SaveController::NewestRecord(store, scene::ReadSaveSettings().scrambleKey);
    if (!newest) return std::nullopt;
    return std::move(newest->record);
}

}  // namespace

// Keeps the address of the option, not its value: --data-dir is filled in only by the parse that
// follows, so the caller's variable must outlive this object.
GameServicesCommand::GameServicesCommand(CLI::App& cli, const std::optional<std::string>& dataDir)
    : dataDir_(&dataDir) {
    achievements_ =
        cli.add_subcommand("achievements", "List the achievements: unlocked when, or how far along");
    // Lets options of the main program follow the subcommand, as in "vantrel achievements
    // --data-dir DIR".
    achievements_->fallthrough();
    leaderboards_ = cli.add_subcommand("leaderboards", "List the best score of each leaderboard");
    leaderboards_->fallthrough();
}

bool GameServicesCommand::chosen() const { return achievements_->parsed() || leaderboards_->parsed(); }

int GameServicesCommand::Run(std::ostream& out) const {
    // Expects chosen() to be true; if both subcommands were given, only the achievements are
    // listed.
    return achievements_->parsed() ? Achievements(out) : Leaderboards(out);
}

int GameServicesCommand::Achievements(std::ostream& out) const {
    return RunInDataFolder(*dataDir_, [&](const fs::path& folder) {
        const auto store = OpenStore(folder, engine::RealClock().Now());
        if (!store) return kExitFailure;
        const auto record = LocalGameServices::ReadAchievements(*store);
        // Null means a record that cannot be read. An empty one is no failure: each lookup below
        // misses and its row shows as locked.
        if (!record) {
            engine::Log::Warning("vantrel: the achievements record in " + folder.string() +
                                 " cannot be read; the game sets it aside when it next starts");
            return kExitFailure;
        }
        const auto saved = SavedGame(*store);
        engine::Localization texts(engine::AssetsFolder());
        ChooseLanguage(texts, saved);
        const auto ids = vantrel::GameServicesIds::Load(engine::AssetsFolder());
        // The index is also what PercentTowards takes, so the table's order matters. The key finds
        // the text, the id finds the entry in the record.
        for (std::size_t i = 0; i < GameServicesController::ACHIEVEMENTS.size(); ++i) {
            const char* key = GameServicesController::ACHIEVEMENTS[i].key;
            const std::string id = ids.AchievementId(key);
            const auto it = record->find(id);
            const bool unlocked = it != record->end() && it->second.progress >= 100.0;
            // The percentage of a locked achievement is worked out from the saved game's
            // statistics, not from the progress in the record; without a saved game it is 0.
            const int percent = unlocked ? 100
                                : saved  ? GameServicesScreenController::PercentTowards(i, saved->stats)
                                         : 0;
            // Four columns parted by tabs. unlockedAt is read only when unlocked is true, which
            // already implies that the entry was found.
            out << fmt::format(
                "{}\t{}\t{}%\t{}\n", id, texts.Get(std::string("GameServices.") + key), percent,
                unlocked ? GameServicesScreenController::ShortTime(it->second.unlockedAt) : "-");
        }
        return 0;
    });
}

int GameServicesCommand::Leaderboards(std::ostream& out) const {
    return RunInDataFolder(*dataDir_, [&](const fs::path& folder) {
        const auto store = OpenStore(folder, engine::RealClock().Now());
        if (!store) return kExitFailure;
        const auto record = LocalGameServices::ReadLeaderboards(*store);
        if (!record) {
            engine::Log::Warning("vantrel: the leaderboards record in " + folder.string() +
                                 " cannot be read; the game sets it aside when it next starts");
            return kExitFailure;
        }
        engine::Localization texts(engine::AssetsFolder());
        // The saved game serves only to choose the language here; the scores come from the record
        // alone.
        ChooseLanguage(texts, SavedGame(*store));
        const auto ids = vantrel::GameServicesIds::Load(engine::AssetsFolder());
        for (std::size_t i = 0; i < GameServicesController::LEADERBOARDS.size(); ++i) {
            const char* key = GameServicesController::LEADERBOARDS[i];
            const std::string id = ids.LeaderboardId(key);
            const auto it = record->find(id);
            // A board without a score still gets its row, with "-" for both score and time; the
            // two tests also keep the end iterator from being read.
            out << fmt::format(
                "{}\t{}\t{}\t{}\n", id, texts.Get(std::string("GameServices.") + key),
                it != record->end() ? GameServicesScreenController::ScoreText(i, it->second.score) : "-",
                it != record->end() ? GameServicesScreenController::ShortTime(it->second.postedAt) : "-");
        }
        return 0;
    });
}

}  // namespace app
