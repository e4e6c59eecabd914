// The exit codes of the vantrel program, as `vantrel --help` and the README list them.
#pragma once

namespace app {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;         // could not run (each cause said in one line)
inline constexpr int kExitUsage = 2;           // bad arguments
inline constexpr int kExitAlreadyRunning = 3;  // another game holds the data folder
inline constexpr int kExitNotSaved = 4;        // the game ran, but its last save failed

// The help's footer.
inline constexpr const char* kExitCodesHelp =
    "Exit codes:\n"
    "  0  done\n"
    "  1  could not run (the line printed says why)\n"
    "  2  bad arguments\n"
    "  3  another game is running with the same data folder\n"
    "  4  the game's last save failed: what was played since the last good save is not kept";

}  // namespace app
