/*
 * Runs the built game as a separate process and checks what a user of the command line meets: the
 * exit code, the text printed and the files left on disk. The fixture gives each test a temporary
 * folder, and the runs that may touch a disk are pointed into it by --data-dir or by the home and
 * XDG variables. The codes met here are 0 for a clean end, 1 for a data folder that cannot be
 * used, 2 for bad arguments and 3 for a folder another game holds.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "engine/prefs/DataFolderLock.h"
#include "tests/support/Process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunShell;
using testsupport::RunVantrel;

// A fresh temporary folder per test, removed afterwards.
struct CommandLineTest : ::testing::Test {
    fs::path root;
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so the pattern has to be a writable string and
        // not a literal.
        std::string pattern = (fs::temp_directory_path() / "vantrel-cli-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    // GoogleTest also calls this after a failed ASSERT, so a failing test leaves no folder either.
    void TearDown() override { fs::remove_all(root); }
    // The single quotes keep a path with spaces one word for the shell. They hold only for paths
    // that contain no single quote themselves.
    std::string Quoted(const fs::path& path) const { return fmt::format("'{}'", path.string()); }
};

// Counts newline characters, not pieces of text: "a\nb" gives 1 and "a" gives 0. A test that
// expects 1 therefore also demands that the message ends its line.
size_t LineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(CommandLineTest, HelpAndVersionExitCleanly) {
    const auto help = RunVantrel("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
    EXPECT_NE(help.output.find("4  the game's last save failed"), std::string::npos) << help.output;
    const auto version = RunVantrel("--version");
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, so a banner or a log line printed beside the version would
    // fail here.
    EXPECT_EQ(version.output, std::string("vantrel ") + VANTREL_VERSION + "\n");
}

// One refused command line, and a piece of text its single line of output must contain so that the
// user can tell which argument was wrong.
struct BadArguments {
    const char* arguments;
    const char* mentions;
};

class CommandLineBadArguments : public CommandLineTest, public ::testing::WithParamInterface<BadArguments> {};

TEST_P(CommandLineBadArguments, GiveOneLineAndExitCode2WithoutCreatingAnything) {
    // The data folder comes after the bad arguments. In the case that ends in a bare --seconds,
    // the next word is thus --data-dir, and the message must still be about --seconds.
    const auto result = RunVantrel(std::string(GetParam().arguments) + " --data-dir " + Quoted(root / "data"),
                                   root.string());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(LineCount(result.output), 1u) << result.output;
    EXPECT_NE(result.output.find(GetParam().mentions), std::string::npos) << result.output;
    // The arguments must be judged before the data folder is made: had the program got that far,
    // root would hold "data".
    EXPECT_TRUE(fs::is_empty(root));
}

// The limit of 31536000 seconds is 365 * 24 * 3600, tried from both sides: half a second more is
// refused as too long, the exact value only for the missing --screenshot. "nan" has its own case
// because each ordered comparison with it is false, so a plain test for zero or less lets it
// through. The last seed is above 4294967295, the largest unsigned 32-bit number.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineBadArguments,
                         ::testing::Values(BadArguments{"--bogus", "--bogus"},
                                           BadArguments{"--headless --seconds 0", "positive"},
                                           BadArguments{"--headless --seconds -3", "positive"},
                                           BadArguments{"--headless --seconds abc", "positive"},
                                           BadArguments{"--headless --seconds inf", "positive"},
                                           BadArguments{"--headless --seconds nan", "positive"},
                                           BadArguments{"--headless --seconds 1e20", "at most 31536000"},
                                           BadArguments{"--headless --seconds 31536000.5", "at most"},
                                           BadArguments{"--screenshot x.png --after 1e300", "at most"},
                                           // a year itself passes the check and meets the next one
                                           BadArguments{"--after 31536000", "--after needs --screenshot"},
                                           BadArguments{"--headless --seconds", "--seconds"},
                                           BadArguments{"--seconds 5", "--headless"},
                                           BadArguments{"--headless --seconds 1 --seed 4", "--seed needs --bot"},
                                           BadArguments{"--headless --seconds 1 --bot --seed abc", "--seed"},
                                           BadArguments{"--headless --seconds 1 --bot --seed -3", "--seed"},
                                           BadArguments{"--headless --seconds 1 --bot --seed 99999999999", "--seed"}));

TEST_F(CommandLineTest, HeadlessRunCreatesTheDataFolderAndNothingElse) {
    // Two levels that do not exist yet, so the run has to create the parent folder as well.
    const fs::path data = root / "saves" / "vantrel";
    const auto result = RunVantrel("--headless --seconds 2 --data-dir " + Quoted(data), root.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(fs::is_directory(data));
    // The iterator does not descend, so the one entry counted is "saves"; anything written beside
    // it makes the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
    // The write probe leaves nothing behind: only the lock file of the one-game-per-folder rule,
    // the preference store (with its journal files while it is open) and the player's analytics
    // log, which the load's totals begin, are there.
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start, which makes it a prefix test: it
        // accepts "prefs.sqlite" and its journal files alike.
        EXPECT_TRUE(name == engine::DataFolderLock::kFileName || name.rfind("prefs.sqlite", 0) == 0 ||
                    name == "analytics.log")
            << name;
    }
    // The loop above only refuses strangers and would pass without the log, so its presence is
    // checked by itself.
    EXPECT_TRUE(fs::is_regular_file(data / "analytics.log"));
}

TEST_F(CommandLineTest, ASecondGameOnTheSameDataFolderSaysSoAndExitsWith3) {
    const std::string game = "--headless --seconds 1 --data-dir " + Quoted(root);
    {
        // The test process plays the first game by holding the lock itself. The inner block ends
        // that hold before the same command is run again, so the lock is the only difference
        // between the two runs.
        const engine::DataFolderLock running = engine::DataFolderLock::Acquire(root);
        ASSERT_TRUE(running.held()) << running.problem();
        const auto second = RunVantrel(game);
        EXPECT_EQ(second.exitCode, 3);
        EXPECT_EQ(second.output, "Vantrel is already running with this data folder\n");
    }
    const auto alone = RunVantrel(game);
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
    // The lock taken here is a temporary and is released at the end of the statement.
    EXPECT_TRUE(engine::DataFolderLock::Acquire(root).held()) << "the game let go of the lock when it ended";
}

TEST_F(CommandLineTest, DefaultDataFolderFollowsXdgDataHomeThenHome) {
    // The variables are set through env for the one command, so the test's own environment stays
    // as it was.
    const std::string env = "env XDG_DATA_HOME=" + Quoted(root / "xdg") + " XDG_STATE_HOME=" + Quoted(root / "state") +
                            " HOME=" + Quoted(root / "home") + " ";
    std::string command = env + "'" + VANTREL_BINARY + "' --headless --seconds 1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(root / "xdg" / "vantrel"));
    // With both XDG folders given, nothing may fall back to HOME, which does not exist beforehand
    // and must not be created.
    EXPECT_FALSE(fs::exists(root / "home"));

    // Unsetting both variables, rather than leaving them to the caller's environment, is what
    // makes the defaults below HOME apply.
    command = "env -u XDG_DATA_HOME -u XDG_STATE_HOME HOME=" + Quoted(root / "home") + " '" + VANTREL_BINARY +
              "' --headless --seconds 1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(root / "home" / ".local" / "share" / "vantrel"));
    EXPECT_TRUE(fs::is_regular_file(root / "home" / ".local" / "state" / "vantrel" / "vantrel.log"));
}

// A player's terminal shows only what they must act on; the rest is in the log file, or on the
// terminal too with --verbose.
TEST_F(CommandLineTest, APlainStartIsQuietAndLogsToTheStateFolder) {
    const std::string env = "env XDG_STATE_HOME=" + Quoted(root / "state") + " ";
    const std::string game = env + "'" + VANTREL_BINARY + "' --headless --seconds 1 --data-dir " + Quoted(root / "data");
    const auto quiet = RunShell(game);
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.output, "");
    std::ifstream log(root / "state" / "vantrel" / "vantrel.log");
    const std::string logged{std::istreambuf_iterator<char>(log), {}};
    // The two runs share a data folder: the first finds no save and logs True, the second loads
    // what the first saved and logs False. The False below can therefore only come from the second
    // run.
    EXPECT_NE(logged.find("SAVE CONTROLLER - newGame = True"), std::string::npos) << logged;

    const auto verbose = RunShell(game + " --verbose");
    EXPECT_NE(verbose.output.find("SAVE CONTROLLER - newGame = False"), std::string::npos) << verbose.output;
}

TEST_F(CommandLineTest, UnwritableDataFolderIsRefusedInOneLine) {
    // A regular file stands where a parent folder is needed. Creating a folder below it fails for
    // root too, which a folder without write permission would not ensure.
    std::ofstream(root / "file") << "in the way";
    const auto result = RunVantrel("--headless --seconds 1 --data-dir " + Quoted(root / "file" / "data"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(LineCount(result.output), 1u) << result.output;
    EXPECT_NE(result.output.find("data folder"), std::string::npos);
}

}  // namespace
