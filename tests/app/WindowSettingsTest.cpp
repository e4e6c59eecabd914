// The remembered window: kept whole, read back the same, and a file that does not parse (or a
// member that makes no sense) never stops the game from opening its window.
#include "app/WindowSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/LogCapture.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPicture.h"

namespace {

namespace fs = std::filesystem;
using app::WindowSettings;

const engine::DateTime kNow = *engine::DateTime::FromParts(2026, 12, 23, 11, 26, 56);

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WindowSettings, NoFileGivesTheFirstStartsWindowSilently) {
    testsupport::TempFolder folder;
    testsupport::LogCapture log;
    const WindowSettings settings = WindowSettings::Load(folder.path() / "vantrel" / "window.json", kNow);
    EXPECT_EQ(settings.width, 540);
    EXPECT_EQ(settings.height, 960);
    EXPECT_FALSE(settings.x.has_value());
    EXPECT_FALSE(settings.fullScreen);
    EXPECT_FALSE(settings.maximized);
    EXPECT_TRUE(log.lines.empty());
}

TEST(WindowSettings, WhatIsSavedIsReadBackIntoAFolderMadeForIt) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "config" / "vantrel" / "window.json";
    // A place left of and above the first screen is a real place on a desktop of several.
    const WindowSettings saved{721, 1283, -1920, 0, true, true};
    ASSERT_TRUE(saved.Save(file));
    const WindowSettings read = WindowSettings::Load(file, kNow);
    EXPECT_EQ(read.width, 721);
    EXPECT_EQ(read.height, 1283);
    EXPECT_EQ(read.x, -1920);
    EXPECT_EQ(read.y, 0);
    EXPECT_TRUE(read.fullScreen);
    EXPECT_TRUE(read.maximized);
    // Nothing left over from writing it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(WindowSettings, AFileThatDoesNotParseIsSetAsideWithOneLine) {
    for (const char* text : {"{\"width\": 600,", "[600, 900]", "", "\xff\xfe"}) {
        testsupport::TempFolder folder;
        const fs::path file = folder.Write("window.json", text);
        testsupport::LogCapture log;
        const WindowSettings read = WindowSettings::Load(file, kNow);
        EXPECT_EQ(read.width, 540) << text;
        EXPECT_EQ(read.height, 960) << text;
        const fs::path aside = folder.path() / "window.json.unreadable-20261223-112656";
        EXPECT_FALSE(fs::exists(file)) << text;
        EXPECT_EQ(Read(aside), text);
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_NE(log.lines[0].find(aside.string()), std::string::npos) << log.lines[0];
        // The next save starts a good file beside the one set aside.
        EXPECT_TRUE(read.Save(file));
        EXPECT_EQ(WindowSettings::Load(file, kNow).width, 540);
    }
}

struct MemberCase {
    const char* json;
    int width, height;
    std::optional<int> x;
    bool fullScreen;
};

// A member of the wrong kind or out of range keeps its default; the others are still taken. A size
// too small to play in grows to the least one.
TEST(WindowSettings, AMemberThatMakesNoSenseKeepsItsDefault) {
    const MemberCase cases[] = {
        {R"({"width": 600, "height": 900, "x": 5, "y": 6, "fullScreen": true})", 600, 900, 5, true},
        {R"({"width": 1, "height": 16384})", 360, 16384, std::nullopt, false},  // the bounds themselves
        {R"({"width": 359, "height": 900})", 360, 900, std::nullopt, false},
        {R"({"width": 1000, "height": 539})", 1000, 540, std::nullopt, false},  // a landscape window
        {R"({"width": 50, "height": 50})", 360, 540, std::nullopt, false},
        {R"({"width": 0, "height": 900})", 540, 960, std::nullopt, false},  // a size is taken whole
        {R"({"width": 600, "height": 16385})", 540, 960, std::nullopt, false},
        {R"({"width": 600.5, "height": 900})", 540, 960, std::nullopt, false},
        {R"({"width": "600", "height": 900, "fullScreen": 1})", 540, 960, std::nullopt, false},
        {R"({"width": 600, "height": 900, "x": 5})", 600, 900, std::nullopt, false},  // half a place
        {R"({"x": 5, "y": 99999999999, "fullScreen": false})", 540, 960, std::nullopt, false},
    };
    for (const MemberCase& c : cases) {
        testsupport::TempFolder folder;
        testsupport::LogCapture log;
        const WindowSettings read = WindowSettings::Load(folder.Write("window.json", c.json), kNow);
        EXPECT_EQ(read.width, c.width) << c.json;
        EXPECT_EQ(read.height, c.height) << c.json;
        EXPECT_EQ(read.x, c.x) << c.json;
        EXPECT_EQ(read.y.has_value(), c.x.has_value()) << c.json;
        EXPECT_EQ(read.fullScreen, c.fullScreen) << c.json;
        EXPECT_TRUE(log.lines.empty()) << c.json;
    }
}

TEST(WindowSettings, TheFileFollowsXdgConfigHomeThenHome) {
    const auto keep = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto config = keep("XDG_CONFIG_HOME");
    const auto home = keep("HOME");
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(WindowSettings::DefaultFile(), fs::path("/tmp/cfg/vantrel/window.json"));
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1);  // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(WindowSettings::DefaultFile(), fs::path("/home/player/.config/vantrel/window.json"));
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(WindowSettings::DefaultFile(), fs::path("/home/player/.config/vantrel/window.json"));
    unsetenv("HOME");
    EXPECT_EQ(WindowSettings::DefaultFile(), std::nullopt);
    for (const auto& [name, value] : {std::pair{"XDG_CONFIG_HOME", config}, std::pair{"HOME", home}}) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
}

}  // namespace

namespace {

// Starts the game in a window with its own folders, closes it (SIGTERM, as a desktop's logout
// does) after the first picture, and gives what it printed and its log.
struct WindowRun {
    int exitCode;
    std::string output;
    std::string log;
};
WindowRun RunWindowUntilShown(const testsupport::TempFolder& folder, const std::string& name,
                              const std::string& arguments) {
    const fs::path state = folder.path() / ("state-" + name);
    const std::string log = (state / "vantrel" / "vantrel.log").string();
    const auto result = testsupport::RunShell(
        "cd '" + folder.path().string() + "' && SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME='" +
        (folder.path() / "config").string() + "' XDG_STATE_HOME='" + state.string() +
        "' '" VANTREL_BINARY "' --data-dir '" + (folder.path() / "data").string() + "' " + arguments +
        " & pid=$!; for i in $(seq 600); do grep -qs 'first frame' '" + log +
        "' && break; sleep 0.1; done; kill -TERM $pid; wait $pid");
    return {result.exitCode, result.output, Read(log)};
}

class WindowSettingsInTheGame : public testsupport::WindowTest<> {};

TEST_F(WindowSettingsInTheGame, TheWindowOpensAsItWasLeftAndABrokenFileCostsOneLine) {
    testsupport::TempFolder folder;
    const fs::path file = folder.Write("config/vantrel/window.json", "{\"width\": 610");
    const WindowRun first = RunWindowUntilShown(folder, "first", "--window 610x830");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("vantrel: the window settings " + file.string() + " do not parse"), 0u)
        << first.output;
    EXPECT_EQ(std::count(first.output.begin(), first.output.end(), '\n'), 1) << first.output;
    EXPECT_NE(first.log.find("Window: 610x830 at "), std::string::npos) << first.log;
    const WindowSettings saved = WindowSettings::Load(file, kNow);
    EXPECT_EQ(saved.width, 610);
    EXPECT_EQ(saved.height, 830);
    EXPECT_TRUE(saved.x.has_value());

    // Moved by the player to a place of their own (the first opened centred).
    ASSERT_TRUE((WindowSettings{610, 830, 23, 31, false}.Save(file)));
    const WindowRun second = RunWindowUntilShown(folder, "second", "");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output, "");
    EXPECT_NE(second.log.find("Window: 610x830 at 23,31\n"), std::string::npos) << second.log;

    // A screenshot shows the game as it first opens and leaves the remembered window alone.
    const auto shot = testsupport::RunShell(
        "cd '" + folder.path().string() + "' && SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME='" +
        (folder.path() / "config").string() + "' XDG_STATE_HOME='" + (folder.path() / "state-shot").string() +
        "' '" VANTREL_BINARY "' --data-dir '" + (folder.path() / "data").string() +
        "' --screenshot shot.png --after 0.5");
    EXPECT_EQ(shot.exitCode, 0) << shot.output;
    EXPECT_NE(Read(folder.path() / "state-shot" / "vantrel" / "vantrel.log").find("Window: 540x960 at "),
              std::string::npos);
    EXPECT_EQ(WindowSettings::Load(file, kNow).width, 610);
}

// A window too small to play in, remembered or asked for, opens at the least size; one side alone
// too small grows alone.
TEST_F(WindowSettingsInTheGame, ATooSmallWindowOpensAtTheLeastSize) {
    struct Case {
        const char* saved;
        const char* arguments;
        const char* opened;
    };
    const Case cases[] = {
        {R"({"width": 50, "height": 50})", "", "Window: 360x540 at "},
        {R"({"width": 540, "height": 960})", "--window 200x900", "Window: 360x900 at "},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder folder;
        folder.Write("config/vantrel/window.json", c.saved);
        const WindowRun run = RunWindowUntilShown(folder, "small", c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output, "");
        EXPECT_NE(run.log.find(c.opened), std::string::npos) << c.saved << " " << c.arguments << "\n"
                                                             << run.log;
    }
}

}  // namespace
