/*
 * A routine started with the behaviour calls MakeBackup after each interval; that has the game
 * saved, exports the stored record, writes it to a stamped file and prunes old ones. The file name
 * is the only record of a backup's time, so sorting, pruning and MadeAt all rely on its format.
 */
#include "flow/SaveBackups.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/prefs/AsideFile.h"
#include "engine/prefs/BackupFolder.h"
#include "flow/RecordText.h"
#include "flow/SaveController.h"
#include "flow/SaveTransfer.h"

namespace vantrel {

void SaveBackups::Start() { StartRoutine(Hourly()); }

engine::Routine SaveBackups::Hourly() {
    // A second at a time, so a changed interval counts from the backup before.
    for (;;) {
        // The interval must stay above 0, or this loop never waits and the outer one never yields.
        for (double waited = 0.0; waited < interval; waited += 1.0) co_await engine::WaitSeconds(1.0);
        MakeBackup();
    }
}

std::optional<record::Json> SaveBackups::CurrentGame(std::string& problem) {
    SaveController* save = SaveController::Instance();
    // Save does nothing until everything is loaded, so an export before that would miss the
    // current game.
    if (save == nullptr || !save->loadedEverything) {
        problem = "the game has not loaded yet";
        return std::nullopt;
    }
    // A failed write keeps the record in the store's memory, which is what is exported.
    save->Save(false, false);
    return SaveTransfer::Export(world().prefs(), save->scrambleKey, u"", problem);
}

bool SaveBackups::MakeBackup() {
    engine::BackupFolder& folder = engine::BackupFolder::Of(world());
    if (!folder.folder()) return false;
    std::string problem;
    const std::optional<record::Json> game = CurrentGame(problem);
    if (!game) {
        engine::Log::Line("Backups: nothing to back up: " + problem);
        return false;
    }
    const std::string name =
        std::string(PREFIX) + engine::AsideFile::Stamp(world().clock().Now()) + std::string(SUFFIX);
    // Invalid UTF-8 is replaced, since a strict dump would throw on it.
    if (!folder.Write(name, game->dump(2, ' ', false, record::Json::error_handler_t::replace) + "\n"))
        return false;
    // Pruning follows a successful write, so a failed one costs no old backup. With 26 names,
    // indexes 0 and 1 go; adding KEEP avoids the unsigned wrap of subtracting it from a shorter
    // list.
    std::vector<std::string> names = folder.List(PREFIX, SUFFIX);
    // Names sort as their stamps do, oldest first.
    for (size_t i = 0; i + KEEP < names.size(); ++i) folder.Remove(names[i]);
    engine::Log::Line("Backups: wrote " + name);
    return true;
}

std::vector<std::string> SaveBackups::Names() const {
    std::vector<std::string> names = engine::BackupFolder::Of(world()).List(PREFIX, SUFFIX);
    std::reverse(names.begin(), names.end());
    return names;
}

std::optional<std::string> SaveBackups::Read(std::string_view name) const {
    return engine::BackupFolder::Of(world()).Read(name, RecordText::MAX_BYTES);
}

std::optional<engine::DateTime> SaveBackups::MadeAt(std::string_view name) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const std::string text(name);
    // The widths split the unbroken digits: "-140709" reads as 14, 7 and 9. Whatever follows the
    // seconds goes unchecked.
    if (std::sscanf(text.c_str(), "backup-%4d%2d%2d-%2d%2d%2d", &year, &month, &day, &hour, &minute,
                    &second) != 6)
        return std::nullopt;
    return engine::DateTime::FromParts(year, month, day, hour, minute, second);
}

}  // namespace vantrel
