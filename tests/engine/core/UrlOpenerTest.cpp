/*
 * Checks which addresses may go to a browser and what is recorded, logged or shown on the terminal
 * for each outcome. One table of addresses drives both the bare check and an opener without a
 * browser, so the two must agree. Other tests install a callback as the browser, which reports
 * success with an empty string and failure with a reason. The opener is reached through its world,
 * so each test that opens something makes a world first.
 */
#include "engine/core/UrlOpener.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::UrlOpener;

// One row of the table: an address and the verdict expected from both IsWebAddress and Open.
struct Address {
    const char* url;
    bool accepted;
};

// Only plain web addresses: every other scheme, a disguised host, and anything that could carry a
// second argument or a second log line is refused.
const Address kAddresses[] = {
    {"https://vantrel.example/termsofservice.htm", true},
    {"http://vantrel.example", true},
    {"HTTPS://Vantrel.Example/store?id=7#top", true},
    {"https://vantrel.example:8443/a", true},
    {"https://", false},
    {"https:///path", false},
    {"https://?q", false},
    {"https://:80/", false},
    {"https://user@evil.example/", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"ftp://vantrel.example/", false},
    {"mailto:team@vantrel.example", false},
    {"httpsx://vantrel.example", false},
    {"http:/vantrel.example", false},
    {" https://vantrel.example", false},
    {"https://vantrel.example/a b", false},
    {"https://vantrel.example/\n--new-window", false},
    {"https://vantrel.example/\t", false},
    {"https://vantrel.example\\..\\", false},
    {"https://vantrel.example/\x7F", false},
    {"/usr/bin/xterm", false},
    {"", false},
};

TEST(UrlOpener, AcceptsOnlyPlainWebAddresses) {
    for (const Address& a : kAddresses) EXPECT_EQ(UrlOpener::IsWebAddress(a.url), a.accepted) << a.url;
}

TEST(UrlOpener, HeadlessItRecordsWhatItAcceptsAndLogsWhatItRefuses) {
    engine::World world;
    UrlOpener& opener = UrlOpener::Of(world);
    testsupport::LogCapture log;
    std::vector<std::string> accepted;
    for (const Address& a : kAddresses) {
        // Counted before the call, so that each address, accepted or refused, is seen to add
        // exactly one line. The size check is an ASSERT because back() below needs a line to be
        // there.
        const size_t lines = log.lines.size();
        EXPECT_EQ(opener.Open(a.url), a.accepted) << a.url;
        ASSERT_EQ(log.lines.size(), lines + 1) << "one line for " << a.url;
        if (a.accepted)
            accepted.emplace_back(a.url);
        else {
            EXPECT_NE(log.lines.back().find("refused"), std::string::npos);
            // The line stays one line whatever the address held.
            EXPECT_EQ(log.lines.back().find_first_of("\n\t\x7F"), std::string::npos) << log.lines.back();
        }
    }
    EXPECT_EQ(opener.recorded(), accepted);
}

TEST(UrlOpener, AnInstalledBrowserGetsTheAcceptedAddressesOnlyAndItsFailureIsLogged) {
    engine::World world;
    UrlOpener& opener = UrlOpener::Of(world);
    std::vector<std::string> handed;
    // Captured by reference, so flipping it later makes the same installed browser start to fail.
    bool works = true;
    opener.SetBrowser([&](const std::string& url) {
        handed.push_back(url);
        // An empty string means the address was opened; any other text is the reason it was not,
        // and Open then returns false.
        return works ? std::string() : std::string("no handler");
    });
    testsupport::LogCapture log;
    EXPECT_TRUE(opener.Open("https://vantrel.example/store"));
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    works = false;
    EXPECT_FALSE(opener.Open("https://vantrel.example/down"));
    // The address that failed is in the list as well, since it passed the check and reached the
    // browser. The file address was stopped before that.
    EXPECT_EQ(handed,
              (std::vector<std::string>{"https://vantrel.example/store", "https://vantrel.example/down"}));
    EXPECT_TRUE(opener.recorded().empty()) << "a browser opens, nothing is recorded";
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("could not open") != std::string::npos;
    }));
}

// A file that cannot be opened gives an empty list, because the first getline fails, so a size
// check on the result then fails cleanly.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A tap on a link the desktop cannot open must not look like nothing: the terminal gives the
// address once per page, and the log keeps every failure with its reason.
TEST(UrlOpener, APageTheDesktopCannotOpenIsGivenToThePlayerOnceAndEveryFailureIsLogged) {
    testsupport::TempFolder folder;
    const std::filesystem::path logFile = folder.path() / "vantrel.log";
    const std::filesystem::path terminalFile = folder.path() / "terminal";
    // A plain file takes the terminal's place, so that what the player would see can be read back.
    const int terminal = open(terminalFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(terminal, 0);
    ASSERT_TRUE(engine::Log::OpenFile(logFile));
    engine::Log::SetTerminal(terminal);

    engine::World world;
    UrlOpener& opener = UrlOpener::Of(world);
    opener.SetBrowser([](const std::string&) { return std::string("no handler to run"); });
    const std::string privacy = "https://vantrel.example/termsofservice.htm";
    const std::string store = "https://vantrel.example/store";
    // The privacy page comes back after the store page, so remembering only the latest address
    // would not be enough: four taps must give two terminal lines and four log lines.
    for (const std::string& url : {privacy, privacy, store, privacy}) EXPECT_FALSE(opener.Open(url)) << url;
    // The log lets go of the descriptor before it is closed, as a closed number can be reused by
    // the next file opened. Both files are closed before they are read back.
    engine::Log::SetTerminal(-1);
    engine::Log::CloseFile();
    close(terminal);

    const auto told = LinesOf(terminalFile);
    ASSERT_EQ(told.size(), 2u) << "one line per page, however often it is tapped";
    EXPECT_NE(told[0].find(privacy), std::string::npos) << told[0];
    EXPECT_NE(told[1].find(store), std::string::npos) << told[1];
    const auto logged = LinesOf(logFile);
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) {
                                // Both texts must stand on the same line, so that each failure
                                // carries its own reason.
                                return line.find("could not open") != std::string::npos &&
                                       line.find("no handler to run") != std::string::npos;
                            }),
              4)
        << "every failure, with its reason";
}

TEST(UrlOpener, ALongRefusedAddressIsCutInTheLog) {
    engine::World world;
    testsupport::LogCapture log;
    // 5005 characters with a scheme that is refused. The limit below covers the whole log line,
    // including the words around the address.
    const std::string url = "data:" + std::string(5000, 'x');
    EXPECT_FALSE(UrlOpener::Of(world).Open(url));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_LT(log.lines[0].size(), 300u);
}

}  // namespace
