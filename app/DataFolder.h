// Where the player's saves live, and making sure the game can write there before it starts.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace app {

// The folder given on the command line, else $XDG_DATA_HOME/vantrel (when that is an absolute
// path), else ~/.local/share/vantrel. nullopt when there is no home to fall back on.
std::optional<std::filesystem::path> ResolveDataFolder(const std::optional<std::string>& fromCommandLine);

// Creates the folder if needed and checks that files can be written in it. Returns an empty
// string on success, otherwise one line saying what is wrong. Writes nothing outside the folder.
std::string PrepareDataFolder(const std::filesystem::path& folder);

// Resolves, prepares and locks the data folder, then runs `body` with it while the lock is held.
// Returns body's exit code, or 1 (with one line) when the folder cannot be used, or 3 when
// another running game holds it.
int RunInDataFolder(const std::optional<std::string>& fromCommandLine,
                    const std::function<int(const std::filesystem::path&)>& body);

// Opens the store of a locked data folder. A store SQLite cannot open is moved aside and what
// still reads of it is carried into a new one (StoreSalvage); one line says where it went and what
// was kept. Null, with one line, only when no store can be opened or made at all.
std::unique_ptr<engine::SqlitePreferenceStore> OpenStore(const std::filesystem::path& folder,
                                                         const engine::DateTime& now);

}  // namespace app
