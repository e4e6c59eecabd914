#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// The game's objects are made on a thread of their own while the window opens, and both log: the
// early lines kept before the file opens, and those written after, come out whole and all there.
TEST_F(LogFileTest, LinesFromSeveralThreadsAreEachKeptWhole) {
    constexpr int kThreads = 4, kLines = 50;  // 200 early lines: within what is kept
    const auto writeAll = [](int round) {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([t, round] {
                for (int i = 0; i < kLines; ++i)
                    Log::Line("round " + std::to_string(round) + " thread " + std::to_string(t) + " line " +
                              std::to_string(i));
            });
    };
    Log::CloseFile();
    writeAll(0);
    ASSERT_TRUE(Log::OpenFile(file));
    writeAll(1);
    std::istringstream lines(ReadFile(file));
    std::vector<int> counts(2 * kThreads * kLines, 0);
    for (std::string line; std::getline(lines, line);) {
        int round = -1, t = -1, i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "round %d thread %d line %d", &round, &t, &i), 3) << line;
        ASSERT_TRUE(round >= 0 && round < 2 && t >= 0 && t < kThreads && i >= 0 && i < kLines) << line;
        ++counts[static_cast<size_t>((round * kThreads + t) * kLines + i)];
    }
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), static_cast<long>(counts.size()))
        << "every line once";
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
