// The desktop's handler is looked for before an address is handed to it, since SDL runs it where a
// missing one cannot be seen.
#include "engine/sdl/SdlBrowser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::sdl::DesktopUrlHandler;
using engine::sdl::OpenInBrowser;

// PATH for one test, put back after it.
class PathFolders {
public:
    explicit PathFolders(const std::string& path) {
        if (const char* old = std::getenv("PATH")) saved_ = old;
        setenv("PATH", path.c_str(), 1);
    }
    ~PathFolders() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct NotAHandler {
    const char* name;
    void (*make)(const fs::path& at);
};

// Things named like the handler that cannot be run, so the address must not be handed over.
const NotAHandler kNotHandlers[] = {
    {"nothing there", [](const fs::path&) {}},
    {"a file that may not be run",
     [](const fs::path& at) {
         std::ofstream(at) << "#!/bin/sh\nexit 0\n";
         chmod(at.c_str(), 0644);
     }},
    {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
};

TEST(SdlBrowser, WithoutARunnableHandlerOnPathTheAddressIsNotHandedOverAndTheReasonNamesIt) {
    for (const NotAHandler& c : kNotHandlers) {
        testsupport::TempFolder folder;
        c.make(folder.path() / "xdg-open");
        const PathFolders path(folder.path().string());
        EXPECT_TRUE(DesktopUrlHandler().empty()) << c.name;
        const std::string problem = OpenInBrowser("https://vantrel.example/termsofservice.htm");
        EXPECT_NE(problem.find("xdg-open"), std::string::npos) << c.name << ": " << problem;
    }
}

TEST(SdlBrowser, TheHandlerFoundOnPathGetsTheAddressAsItsOneArgument) {
    testsupport::TempFolder empty;
    testsupport::TempFolder bin;
    const fs::path received = bin.path() / "received";
    const fs::path handler = bin.Write(
        "xdg-open", "#!/bin/sh\nprintf '%s|%s|' \"$#\" \"$1\" > '" + received.string() + "'\n");
    chmod(handler.c_str(), 0755);
    // Characters a shell would act on travel untouched.
    const std::string url = "https://vantrel.example/store?id=7&x=$(true);`y`#top";

    const PathFolders path(empty.path().string() + ":" + bin.path().string());
    EXPECT_EQ(DesktopUrlHandler(), handler) << "the first runnable one along PATH";
    EXPECT_EQ(OpenInBrowser(url), "");
    // SDL starts the handler without waiting for it.
    const std::string expected = "1|" + url + "|";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ReadFile(received) != expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ReadFile(received), expected);
}

}  // namespace
