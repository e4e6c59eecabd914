// `cmake --install` of this build into a temporary place: the installed program runs from its
// own files wherever it is put (a staged DESTDIR, another prefix), never from the source tree's,
// and what a desktop needs to offer it (menu entry, icons, metadata, manual, completion) is there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "engine/sdl/PngFile.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunShell;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Layout {
    const char* name;
    bool staged;  // DESTDIR=<temp>/stage with --prefix /usr (as a package is made), else --prefix
                  // <temp>/opt/vantrel
};

class InstallTest : public ::testing::Test {
protected:
    // Installs the build; returns the folder the prefix ended up in.
    fs::path Install(bool staged) {
        const fs::path prefix = staged ? fs::path("/usr") : temp_.path() / "opt" / "vantrel";
        const std::string destDir = staged ? "DESTDIR=" + Quoted(temp_.path() / "stage") + " " : "";
        const auto result = RunShell(destDir + Quoted(VANTREL_CMAKE_COMMAND) + " --install " +
                                     Quoted(VANTREL_BUILD_FOLDER) + " --prefix " + Quoted(prefix));
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return staged ? temp_.path() / "stage" / "usr" : prefix;
    }

    // Runs the installed program with its own folders for saves, settings and the log, and no
    // VANTREL_ASSETS to point it anywhere.
    testsupport::ProcessResult Run(const fs::path& prefix, const std::string& arguments) {
        const fs::path home = temp_.path() / "home";
        return RunShell("cd " + Quoted(temp_.path()) + " && env -u VANTREL_ASSETS HOME=" + Quoted(home) +
                        " XDG_DATA_HOME=" + Quoted(home / "data") + " XDG_STATE_HOME=" +
                        Quoted(home / "state") + " XDG_CONFIG_HOME=" + Quoted(home / "config") + " " +
                        Quoted(prefix / "bin" / "vantrel") + " " + arguments);
    }

    testsupport::TempFolder temp_;
};

class InstallLayout : public InstallTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(InstallLayout, TheInstalledProgramPlaysFromItsOwnFiles) {
    const fs::path prefix = Install(GetParam().staged);
    const fs::path assets = prefix / "share" / "vantrel";
    ASSERT_TRUE(fs::is_regular_file(assets / "scene.json"));

    const auto version = Run(prefix, "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("vantrel ") + VANTREL_VERSION + "\n");

    const auto game = Run(prefix, "--headless --seconds 10 --verbose");
    EXPECT_EQ(game.exitCode, 0) << game.output;
    EXPECT_NE(game.output.find("Assets: " + assets.string() + "\n"), std::string::npos) << game.output;
    EXPECT_EQ(game.output.find(VANTREL_ASSETS_DIR), std::string::npos) << game.output;
    EXPECT_TRUE(fs::is_regular_file(temp_.path() / "home" / "data" / "vantrel" / "prefs.sqlite"));

    // Without its files it says where it looked, although the source tree's are still there.
    fs::rename(assets, prefix / "share" / "vantrel-gone");
    const auto broken = Run(prefix, "--headless --seconds 10");
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.output,
              "vantrel: the game's files are missing: no folder " + assets.string() +
                  " (reinstall vantrel, or set VANTREL_ASSETS to the folder that holds them)\n");
}

INSTANTIATE_TEST_SUITE_P(Layouts, InstallLayout,
                         ::testing::Values(Layout{"StagedInDestDir", true}, Layout{"OtherPrefix", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every long option a --help lists, of the program and of each subcommand.
std::set<std::string> HelpOptions(const std::string& help) {
    std::set<std::string> options;
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    return options;
}

// What the completion script offers for a command line typed up to `line` (the last word the one
// being completed).
std::set<std::string> Completions(const fs::path& script, const fs::path& folder, const std::string& line) {
    const auto result = RunShell("cd " + Quoted(folder) + " && bash -c 'source " + script.string() +
                                 "; read -ra COMP_WORDS <<< \"$0\"; [[ $0 == *\" \" ]] && COMP_WORDS+=(\"\");"
                                 " COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _vantrel;"
                                 " printf \"%s\\n\" \"${COMPREPLY[@]}\"' '" +
                                 line + "'");
    std::set<std::string> words;
    size_t start = 0;
    for (size_t end; (end = result.output.find('\n', start)) != std::string::npos; start = end + 1)
        if (end > start) words.insert(result.output.substr(start, end - start));
    return words;
}

TEST_F(InstallTest, TheDesktopFindsItsEntryIconsMetadataManualAndCompletion) {
    const fs::path prefix = Install(false);
    const fs::path share = prefix / "share";
    EXPECT_NE(Read(share / "applications" / "example.vantrel.Vantrel.desktop").find("\nExec=vantrel\n"),
              std::string::npos);
    EXPECT_NE(Read(share / "metainfo" / "example.vantrel.Vantrel.metainfo.xml")
                  .find(std::string("<release version=\"") + VANTREL_VERSION + "\""),
              std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(share / "doc" / "vantrel" / "copyright"));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        engine::sdl::PngImage icon;
        EXPECT_EQ(engine::sdl::PngFile::Read(
                      (share / "icons" / "hicolor" / name / "apps" / "vantrel.png").string(), icon),
                  "")
            << name;
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
        // Clear in the corners (the tile is rounded), opaque in the middle.
        if (icon.width == size) {
            EXPECT_EQ(icon.At(0, 0)[3], 0) << name;
            EXPECT_EQ(icon.At(size / 2, size / 2)[3], 255) << name;
        }
    }

    // The manual page and the completion know every option that the --help texts list.
    std::string page = Read(share / "man" / "man6" / "vantrel.6");
    page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
    page = std::regex_replace(page, std::regex(R"(\\f[BIR])"), "");
    const fs::path script = share / "bash-completion" / "completions" / "vantrel";
    for (const std::string command : {"", "save export", "save import", "balance"}) {
        const auto help = Run(prefix, command + " --help");
        ASSERT_EQ(help.exitCode, 0) << help.output;
        const std::set<std::string> offered = Completions(script, temp_.path(), "vantrel " + command + " --");
        for (const std::string& option : HelpOptions(help.output)) {
            EXPECT_NE(page.find(option), std::string::npos) << option << " is not in the manual page";
            EXPECT_TRUE(offered.contains(option)) << option << " is not completed after '" << command << "'";
        }
    }
}

struct CompletionCase {
    const char* line;
    std::set<std::string> offered;
};

TEST_F(InstallTest, TheCompletionOffersWhatEachPlaceTakes) {
    const fs::path prefix = Install(false);
    const fs::path script = prefix / "share" / "bash-completion" / "completions" / "vantrel";
    fs::create_directories(temp_.path() / "saves-a");
    std::ofstream(temp_.path() / "saves-b.json") << "{}";
    const CompletionCase cases[] = {
        {"vantrel sa", {"save"}},
        {"vantrel save ", {"export", "import"}},
        {"vantrel save export --key sc", {"sc", "scAuto", "scAuto2"}},
        {"vantrel --data-dir sav", {"saves-a"}},                   // folders only
        {"vantrel save import sav", {"saves-a", "saves-b.json"}},  // any file
        {"vantrel balance --hire ", {"none", "first", "both"}},
        {"vantrel --completion ", {"bash"}},
        {"vantrel --seconds ", {}},  // a number nobody can guess
        // An option's value is not a subcommand: "save" here is the folder given to --data-dir.
        {"vantrel --data-dir save bal", {"balance"}},
    };
    for (const CompletionCase& c : cases)
        EXPECT_EQ(Completions(script, temp_.path(), c.line), c.offered) << c.line;
}

}  // namespace
