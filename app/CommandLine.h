// The vantrel command line: options, their checks, and what each run of the program does.
#pragma once

namespace app {

// Parses the arguments and runs the program. Returns the exit code (app/ExitCodes.h): 0 done,
// 1 could not run, 2 bad arguments, 3 another game is running with the same data folder, 4 the
// game's last save failed.
int RunCommandLine(int argc, char** argv);

}  // namespace app
