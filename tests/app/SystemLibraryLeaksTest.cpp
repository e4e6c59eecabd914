// The sanitized game in a window, run by hand: the leak checker's report at exit names no leak,
// what the system's desktop libraries keep until then being suppressed by default.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/LibraryLeaks.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SystemLibraryLeaks, TheSanitizedGameInAWindowExitsWithoutALeakReport) {
#ifndef VANTREL_HAS_LSAN
    GTEST_SKIP() << "a build without the leak checker";
#endif
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') GTEST_SKIP() << "no X display: scripts/test starts one";
    testsupport::TempFolder folder;
    // As a person would start it: no leak-checker options of the test run's own.
    const auto run =
        testsupport::RunShell("env -u LSAN_OPTIONS -u ASAN_OPTIONS SDL_AUDIODRIVER=dummy XDG_STATE_HOME='" +
                              (folder.path() / "state").string() + "' '" + VANTREL_BINARY +
                              "' --screenshot '" + (folder.path() / "shot.png").string() +
                              "' --after 0.5 --data-dir '" + (folder.path() / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("LeakSanitizer"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Suppressions used"), std::string::npos) << run.output;
}

}  // namespace
