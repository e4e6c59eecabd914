// Where the game's data files (language tables, scene values) are read from.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// $VANTREL_ASSETS when set. Else, for the program in the build folder it was built in (and the
// tests and tools beside it), the source tree's assets folder; for an installed program, the data
// folder beside its own bin folder (<prefix>/share/vantrel for <prefix>/bin/vantrel), so that a
// staged install and any prefix work without a path fixed at build time.
std::filesystem::path AssetsFolder();

// Empty when the files the game cannot start without are readable in `folder`; otherwise one
// line naming the folder and what is wrong, for the player.
std::string CheckAssetsFolder(const std::filesystem::path& folder);

}  // namespace engine
