#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

using engine::Log;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The log's file state is process-wide: each test closes what it opened.
struct LogFileTest : ::testing::Test {
    testsupport::TempFolder folder;
    std::filesystem::path file = folder.path() / "state" / "vantrel" / "vantrel.log";
    ~LogFileTest() override { Log::CloseFile(); }
};

TEST_F(LogFileTest, LinesBeforeTheFileOpensAreWrittenWhenItDoes) {
    Log::CloseFile();
    Log::Line("early line");
    ASSERT_TRUE(Log::OpenFile(file)) << "makes its folder";
    Log::Warning("a warning");
    Log::Line("later line");
    EXPECT_EQ(ReadFile(file), "early line\na warning\nlater line\n");
}

TEST_F(LogFileTest, AFullFileMovesToItsOlderNameAndStartsAnew) {
    ASSERT_TRUE(Log::OpenFile(file, 20));
    Log::Line("0123456789");  // 11 bytes
    Log::Line("abcdefghij");  // 22 would pass the bound: rotates first
    EXPECT_EQ(ReadFile(file), "abcdefghij\n");
    EXPECT_EQ(ReadFile(file.string() + ".1"), "0123456789\n");
    Log::CloseFile();

    // A file already over the bound when the game starts is rotated too, so it never grows.
    ASSERT_TRUE(Log::OpenFile(file, 5));
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_EQ(ReadFile(file.string() + ".1"), "abcdefghij\n");
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedLosesTheLinesQuietly) {
    std::ofstream(folder.path() / "blocker") << "a file, not a folder";
    EXPECT_FALSE(Log::OpenFile(folder.path() / "blocker" / "vantrel.log"));
    Log::Line("goes nowhere, breaks nothing");
}

TEST(Log, DefaultFileFollowsXdgStateHome) {
    const char* oldState = std::getenv("XDG_STATE_HOME");
    const std::string saved = oldState ? oldState : "";
    setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    EXPECT_EQ(Log::DefaultFile(), "/somewhere/state/vantrel/vantrel.log");
    setenv("XDG_STATE_HOME", "relative/state", 1);
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/player", 1);
    EXPECT_EQ(Log::DefaultFile(), std::filesystem::path(std::getenv("HOME")) / ".local/state/vantrel/vantrel.log")
        << "a relative XDG_STATE_HOME is ignored";
    if (oldState) setenv("XDG_STATE_HOME", saved.c_str(), 1); else unsetenv("XDG_STATE_HOME");
}

}  // namespace
