// Where the player's saves live, and making sure the game can write there before it starts.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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

}  // namespace app
