// Where the player's saves live, and making sure the game can write there before it starts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The folder given on the command line, else $XDG_DATA_HOME/vantrel (when that is an absolute
// path), else ~/.local/share/vantrel. nullopt when there is no home to fall back on.
std::optional<std::filesystem::path> ResolveDataFolder(const std::optional<std::string>& fromCommandLine);

// Creates the folder if needed and checks that files can be written in it. Returns an empty
// string on success, otherwise one line saying what is wrong. Writes nothing outside the folder.
std::string PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace app
