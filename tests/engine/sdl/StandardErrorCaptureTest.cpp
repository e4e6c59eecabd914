#include "engine/sdl/StandardErrorCapture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "engine/sdl/SdlAudioDevice.h"
#include "tests/support/LibraryLeaks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::sdl::StandardErrorCapture;

// Points standard error at a file of the test's own while it lives, so the test reads what would
// have reached the terminal.
class TerminalStandIn {
public:
    TerminalStandIn() {
        std::fflush(stderr);
        file_ = ::open((folder_.path() / "terminal").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(file_, STDERR_FILENO);
    }
    TerminalStandIn(const TerminalStandIn&) = delete;
    TerminalStandIn& operator=(const TerminalStandIn&) = delete;
    ~TerminalStandIn() {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        ::close(file_);
    }
    std::string Text() const {
        std::string text;
        char buffer[1024];
        ssize_t n = 0;
        for (off_t at = 0; (n = ::pread(file_, buffer, sizeof buffer, at)) > 0; at += n)
            text.append(buffer, n);
        return text;
    }

private:
    testsupport::TempFolder folder_;
    int file_ = -1;
    int saved_ = -1;
};

void WriteRaw(const std::string& text) {
    ASSERT_EQ(::write(STDERR_FILENO, text.data(), text.size()), ssize_t(text.size()));
}

TEST(StandardErrorCapture, CatchesEveryKindOfWriteUntilFinishThenTheTerminalHasItBack) {
    const TerminalStandIn terminal;
    WriteRaw("before\n");
    // More than one read's worth, so a reader that stops after its first block shows.
    const std::string large(10000, 'x');
    std::string caught;
    {
        StandardErrorCapture capture;
        WriteRaw("raw\n");
        std::fprintf(stderr, "stdio %d\n", 7);
        std::cerr << "stream\n" << std::flush;
        WriteRaw(large);
        caught = capture.Finish();
        EXPECT_EQ(capture.Finish(), "") << "a second Finish has nothing more";
        WriteRaw("after\n");
    }
    EXPECT_EQ(caught, "raw\nstdio 7\nstream\n" + large);
    EXPECT_EQ(terminal.Text(), "before\nafter\n");
}

TEST(StandardErrorCapture, ItsEndPutsTheTerminalBackWithoutFinish) {
    const TerminalStandIn terminal;
    {
        const StandardErrorCapture capture;
        WriteRaw("swallowed\n");
    }
    WriteRaw("shown\n");
    EXPECT_EQ(terminal.Text(), "shown\n");
}

// A warning written while the libraries' chatter is caught (the game's objects are made on another
// thread while the window opens) still reaches the player, and is not logged as chatter.
TEST(StandardErrorCapture, AWarningDuringTheCatchStillReachesTheTerminal) {
    const TerminalStandIn terminal;
    std::string caught;
    {
        StandardErrorCapture capture;
        WriteRaw("chatter\n");
        engine::Log::Warning("vantrel: the player must see this");
        engine::Log::Line("vantrel: only for the log");
        caught = capture.Finish();
    }
    engine::Log::Warning("vantrel: and this after");
    EXPECT_EQ(caught, "chatter\n");
    EXPECT_EQ(terminal.Text(), "vantrel: the player must see this\nvantrel: and this after\n");
}

// With or without a sound card: at most the one warning, the libraries' own lines only in the
// log, nothing on the terminal.
TEST(SdlAudioDevice, OpensOrSaysSoInOneLogLineAndPrintsNothing) {
    [[maybe_unused]] const testsupport::IgnoreLibraryLeaks libraryLeaks;
    const TerminalStandIn terminal;
    testsupport::LogCapture log;
    bool open = false;
    {
        const engine::sdl::SdlAudioDevice device;
        open = device.open();
    }
    EXPECT_EQ(terminal.Text(), "");
    int warnings = 0;
    for (const std::string& line : log.lines) {
        if (line.starts_with("vantrel: no audio device (") && line.ends_with("); playing silently"))
            ++warnings;
        else
            EXPECT_TRUE(line.starts_with("vantrel: audio: ")) << line;
    }
    EXPECT_EQ(warnings, open ? 0 : 1);
}

// A restart opens the device again: without a sound card the player is told once a run, not
// again at every new device.
TEST(SdlAudioDevice, SaysOnceARunThatItPlaysSilently) {
    [[maybe_unused]] const testsupport::IgnoreLibraryLeaks libraryLeaks;
    const TerminalStandIn terminal;
    bool open = false;
    for (int i = 0; i < 3; ++i) {
        const engine::sdl::SdlAudioDevice device;
        open = device.open();
    }
    if (open) GTEST_SKIP() << "this machine has a sound card";
    const std::string said = terminal.Text();
    size_t warnings = 0;
    for (size_t at = said.find("vantrel: no audio device ("); at != std::string::npos;
         at = said.find("vantrel: no audio device (", at + 1))
        ++warnings;
    // One, or none when a test before this one in the same run has told it already.
    EXPECT_LE(warnings, 1u) << said;
}

}  // namespace
