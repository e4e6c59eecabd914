#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/BalanceCommand.h"
#include "app/DataFolder.h"
#include "app/HeadlessRunner.h"
#include "app/SaveCommand.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "scene/GameScene.h"

namespace app {

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<std::string> dataDir;
};

int UsageError(const std::string& message) {
    engine::Log::Line("vantrel: " + message + " (see vantrel --help)");
    return kExitUsage;
}

int RunGame(const Options& options) {
    return RunInDataFolder(options.dataDir, [&](const std::filesystem::path& folder) {
        auto opened = engine::SqlitePreferenceStore::Open(folder);
        if (!opened.store) {
            engine::Log::Line("vantrel: " + opened.message);
            return kExitFailure;
        }
        if (!options.headless) engine::Log::Line("vantrel: this build has no window yet; running headless");
        engine::World world;
        world.SetPreferenceStore(std::move(opened.store));
        scene::BuildGameScene(world);
        return RunHeadless(world, options.seconds);
    });
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    CLI::App cli("Vantrel: an idle racing-team game.", "vantrel");
    Options options;
    cli.set_version_flag("--version", std::string("vantrel ") + VANTREL_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--seconds", options.seconds, "With --headless: run this many game seconds, then exit")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                char* end = nullptr;
                const double value = std::strtod(text.c_str(), &end);
                if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value <= 0.0)
                    return "needs a positive number of seconds, not '" + text + "'";
                return {};
            },
            "SECONDS"));
    cli.add_option("--data-dir", options.dataDir, "Folder for saves (default: $XDG_DATA_HOME/vantrel)");
    const BalanceCommand balance(cli);
    const SaveCommand save(cli, options.dataDir);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }
    if (balance.chosen()) return balance.Run(std::cout);
    if (save.chosen()) return save.Run(std::cout);
    if (options.seconds && !options.headless) return UsageError("--seconds needs --headless");
    return RunGame(options);
}

}  // namespace app
