// Where the game's files are looked for, and a start refused in one line when they are not there.
#include "engine/core/AssetsFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The folder must be the very one the build was configured with, and the check must accept it as
// it stands in the source tree.
TEST(AssetsFolder, TheProgramsInTheBuildFolderReadTheSourceTree) {
    const char* override = std::getenv("VANTREL_ASSETS");
    // An empty value counts as unset, so only a real override skips the test; with one set, the
    // answer would follow the environment and not the build.
    if (override != nullptr && override[0] != '\0') GTEST_SKIP() << "VANTREL_ASSETS is set";
    // Compares the folders themselves, not their spelling, so a symbolic link or a different route
    // to the same place still passes.
    EXPECT_TRUE(fs::equivalent(engine::AssetsFolder(), VANTREL_ASSETS_DIR)) << engine::AssetsFolder();
    EXPECT_EQ(engine::CheckAssetsFolder(engine::AssetsFolder()), "");
}

// One row per way the folder can be broken: make builds the damage in a fresh temporary folder,
// and says is text the answer must contain.
struct BrokenAssets {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get their folder as
    // the argument.
    void (*make)(const testsupport::TempFolder&);
    const char* says;  // besides the folder's name
};

// The smallest folder the check accepts: both files there and not empty. The empty-file row starts
// from it so that nothing else is wrong.
void Whole(const testsupport::TempFolder& folder) {
    folder.Write("assets/scene.json", "{}");
    folder.Write("assets/lang/en.json", "{}");
}

const BrokenAssets kBroken[] = {
    {"no folder", [](const testsupport::TempFolder&) {}, "missing"},
    {"a file in the folder's place", [](const testsupport::TempFolder& f) { f.Write("assets", "x"); },
     "missing"},
    {"no scene values", [](const testsupport::TempFolder& f) { f.Write("assets/lang/en.json", "{}"); },
     "scene.json"},
    {"no English texts", [](const testsupport::TempFolder& f) { f.Write("assets/scene.json", "{}"); },
     "lang/en.json"},
    // Reading fails even for root, whom permission bits do not stop: a folder in a file's place.
    {"a folder in a file's place",
     [](const testsupport::TempFolder& f) {
         f.Write("assets/scene.json", "{}");
         fs::create_directories(f.path() / "assets" / "lang" / "en.json");
     },
     "lang/en.json"},
    {"an empty file",
     [](const testsupport::TempFolder& f) {
         // The order matters: the second write replaces the good scene.json, leaving its emptiness
         // as the only problem.
         Whole(f);
         f.Write("assets/scene.json", "");
     },
     "scene.json: empty"},
};

TEST(AssetsFolder, WhatIsMissingOrUnreadableIsNamedWithItsFolder) {
    for (const BrokenAssets& broken : kBroken) {
        // A new folder for each row, or files written by one row would fill the gaps the next one
        // is about.
        testsupport::TempFolder folder;
        broken.make(folder);
        const std::string problem = engine::CheckAssetsFolder(folder.path() / "assets");
        EXPECT_NE(problem.find((folder.path() / "assets").string()), std::string::npos) << broken.name;
        EXPECT_NE(problem.find(broken.says), std::string::npos) << broken.name << ": " << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << broken.name;
    }
    // The counterpart to the table: without it, a check that complained about everything would
    // pass.
    testsupport::TempFolder folder;
    Whole(folder);
    EXPECT_EQ(engine::CheckAssetsFolder(folder.path() / "assets"), "");
}

// The game and the save commands refuse to start without their files, before they touch the data
// folder; the tools that need none still run.
TEST(AssetsFolder, AStartWithoutThemIsOneLineAndExitCode1) {
    testsupport::TempFolder folder;
    const std::string data = (folder.path() / "data").string();
    const std::string missing = (folder.path() / "nowhere").string();
    // The loop variable is a std::string so that the literals can be joined with + below.
    for (const std::string arguments : {"--headless --seconds 1", "save export", "--screenshot x.png"}) {
        // Working folder and state folder both point into the temporary folder, so relative paths
        // such as x.png and the program's state stay out of the user's own.
        const auto result =
            testsupport::RunShell("cd '" + folder.path().string() + "' && VANTREL_ASSETS='" + missing +
                                  "' XDG_STATE_HOME='" + folder.path().string() +
                                  "/state' '" VANTREL_BINARY "' " + arguments + " --data-dir '" + data + "'");
        EXPECT_EQ(result.exitCode, 1) << arguments;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
        EXPECT_NE(result.output.find("vantrel: the game's files are missing: no folder " + missing),
                  std::string::npos)
            << result.output;
        // The three runs share this path, so a data folder made by one would fail the later ones
        // too.
        EXPECT_FALSE(fs::exists(data)) << arguments;
    }
    const auto balance =
        testsupport::RunShell("VANTREL_ASSETS='" + missing + "' XDG_STATE_HOME='" + folder.path().string() +
                              "/state' '" VANTREL_BINARY "' balance --levels 0..1");
    EXPECT_EQ(balance.exitCode, 0) << balance.output;
}

}  // namespace
