// How scripts/play starts the game on a machine without a display (play_mode of scripts/lib.sh):
// the tools that print and exit get the game's own output, untouched by the script's notice line
// (a completion script written to a file must stay a script), runs that need the window get a
// virtual screen that holds it, and a plain start runs headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/Process.h"

namespace {

namespace fs = std::filesystem;

std::string PlayMode(const std::string& arguments) {
    const fs::path lib = fs::path(VANTREL_ASSETS_DIR).parent_path() / "scripts" / "lib.sh";
    const testsupport::ProcessResult result =
        testsupport::RunShell("bash -c 'source \"" + lib.string() + "\" && play_mode " + arguments + "'");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    return result.output;
}

struct Case {
    const char* arguments;
    const char* mode;
};

TEST(PlayScriptTest, WithoutADisplayEachRunStartsTheWayItNeeds) {
    const Case cases[] = {
        {"", "headless 1280 1024\n"},
        {"--seconds 60 --verbose", "headless 1280 1024\n"},
        {"--data-dir save", "headless 1280 1024\n"},  // a folder named like a tool is no tool
        {"--headless --bot", "as-given 1280 1024\n"},
        {"save export", "as-given 1280 1024\n"},
        {"balance --levels 0..3", "as-given 1280 1024\n"},
        {"achievements", "as-given 1280 1024\n"},
        {"leaderboards", "as-given 1280 1024\n"},
        {"--completion bash", "as-given 1280 1024\n"},
        {"--version", "as-given 1280 1024\n"},
        {"--bot", "window 1280 1024\n"},
        {"--screenshot shot.png --after 3", "window 1280 1024\n"},
        {"--window 2000x1500", "window 2000 1500\n"},
        {"--window=600x1400 --fullscreen", "window 1280 1400\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayMode(c.arguments), c.mode) << c.arguments;
}

}  // namespace
