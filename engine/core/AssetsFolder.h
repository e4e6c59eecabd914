// Where the game's data files (language tables, scene values) are read from.
#pragma once

#include <filesystem>

namespace engine {

// $VANTREL_ASSETS when set, else the assets folder of the source tree the program was built from
// (the set-up scripts build in place, so that is where a player's copy keeps them).
std::filesystem::path AssetsFolder();

}  // namespace engine
