#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "app/BalanceCommand.h"
#include "app/BashCompletion.h"
#include "app/Bot.h"
#include "app/DataFolder.h"
#include "app/ExitCodes.h"
#include "app/GameServicesCommand.h"
#include "app/HeadlessRunner.h"
#include "app/SaveCommand.h"
#include "app/WindowSettings.h"
#include "engine/core/Application.h"
#include "engine/core/AssetsFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/BackupFolder.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/sdl/LoadedLibraries.h"
#include "engine/sdl/WindowRunner.h"
#include "engine/services/AnalyticsLog.h"
#include "scene/GameScene.h"
#include "scene/Sounds.h"

namespace app {

namespace {

// The progress events of the game, in the data folder for the player to read or delete.
constexpr const char* kAnalyticsFile = "analytics.log";

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<std::string> dataDir;
    std::optional<std::string> window;  // WxH
    bool fullScreen = false;
    std::optional<std::string> screenshot;
    std::optional<double> after;
    bool bot = false;
    std::optional<std::uint32_t> seed;
    bool verbose = false;
    std::optional<std::string> completion;  // the shell whose completion script to print
};

// Above zero and at most a year: a longer run is never wanted, and no step count could hold some.
CLI::Validator PositiveSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (end == text.c_str() || *end != '\0' || !(value > 0.0 && value <= kMaxRunSeconds))
                return fmt::format("needs a positive number of seconds, at most {} (a year), not '{}'",
                                   kMaxRunSeconds, text);
            return {};
        },
        "SECONDS");
}

// "540x960" into its two numbers; false unless both are whole numbers from 100 to 16384.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X'))
        return false;
    return width >= 100 && height >= 100 && width <= 16384 && height <= 16384;
}

int UsageError(const std::string& message) {
    engine::Log::Warning("vantrel: " + message + " (see vantrel --help)");
    return kExitUsage;
}

// The game and the save commands (whose records are scrambled with a key of the scene values)
// cannot do without the game's files: better no start than one that shows only placeholders.
bool AssetsReady() {
    const std::filesystem::path assets = engine::AssetsFolder();
    if (const std::string problem = engine::CheckAssetsFolder(assets); !problem.empty()) {
        engine::Log::Warning("vantrel: " + problem);
        return false;
    }
    engine::Log::Line("Assets: " + assets.string());
    return true;
}

// The window as the command line asks for it, else as the player left it last time. A screenshot
// run shows the game as it first opens, whatever this machine's window was, and leaves the
// remembered window alone.
engine::sdl::WindowOptions WindowFor(const Options& options) {
    engine::sdl::WindowOptions window;
    const auto file = options.screenshot ? std::nullopt : WindowSettings::DefaultFile();
    if (file) {
        const WindowSettings last = WindowSettings::Load(*file, engine::RealClock().Now());
        window.width = last.width;
        window.height = last.height;
        window.x = last.x;
        window.y = last.y;
        window.fullScreen = last.fullScreen;
        window.maximized = last.maximized;
        window.closed = [file = *file](const engine::sdl::WindowPlace& place) {
            WindowSettings{place.width, place.height, place.x, place.y, place.fullScreen, place.maximized}
                .Save(file);
        };
    }
    // A size asked for is the window's, not the desktop's.
    if (options.window) {
        ParseWindowSize(*options.window, window.width, window.height);
        window.maximized = false;
    }
    window.minWidth = WindowSettings::MIN_WIDTH;
    window.minHeight = WindowSettings::MIN_HEIGHT;
    window.width = std::max(window.width, window.minWidth);
    window.height = std::max(window.height, window.minHeight);
    window.fullScreen = window.fullScreen || options.fullScreen;
    return window;
}

// The world of one game over the data folder's store: the store is opened for each, since a
// restart (an imported game) ends the world that held the last one.
bool PrepareWorld(engine::World& world, const std::filesystem::path& folder,
                  std::unique_ptr<engine::SqlitePreferenceStore>& store) {
    if (!store) store = OpenStore(folder, engine::RealClock().Now());
    if (!store) return false;
    world.SetPreferenceStore(std::move(store));
    engine::BackupFolder::Of(world).SetFolder(folder / "backups");
    engine::AnalyticsLog::Of(world).SetFile(folder / kAnalyticsFile);
    scene::BuildGameScene(world);
    return true;
}

int RunGame(const Options& options) {
    return RunInDataFolder(options.dataDir, [&](const std::filesystem::path& folder) {
        std::unique_ptr<engine::SqlitePreferenceStore> store;
        if (!options.headless) {
            engine::sdl::WindowOptions window = WindowFor(options);
            window.screenshot = options.screenshot;
            if (options.after) window.screenshotAfter = *options.after;
            // The first world's building opens the store (a new one is written and synced to the
            // disk) while the window opens; no window shows until it is open.
            std::promise<bool> storeOpening;
            std::future<bool> storeOpened = storeOpening.get_future();
            // The sounds are made meanwhile too, from the moment the display is reached: no
            // thread of ours may run while SDL reaches it (it may fork, see RunWindowed).
            std::jthread sounds;
            window.beforeWindow = [&storeOpened, &sounds] {
                sounds = scene::SynthesiseSoundsAhead();
                return storeOpened.get();
            };
            bool first = true;
            bool opened = true;
            const auto build = [&](engine::World& world) {
                if (std::exchange(first, false)) {
                    try {
                        store = OpenStore(folder, engine::RealClock().Now());
                    } catch (...) {
                        storeOpening.set_value(false);
                        throw;
                    }
                    storeOpening.set_value(store != nullptr);
                    if (!store) {
                        opened = false;
                        return;
                    }
                }
                opened = PrepareWorld(world, folder, store) && opened;
            };
            bool saved = true;
            const auto leave = [&](engine::World& world) {
                // The window is still open, its driver and the X libraries loaded (the first
                // world is built while they load, so they are pinned here, at the way out).
                engine::sdl::LoadedLibraries::KeepUntilExit();
                saved = scene::EndGame(world);
            };
            // The autoplayer can play in the window too: a way to see (and photograph) a game in play.
            std::optional<Bot> bot;
            if (options.bot) {
                bot.emplace(options.seed.value_or(1));
                window.beforeFrame = [&](engine::World& world, float dt) { bot->Drive(world, dt); };
            }
            const int code = engine::sdl::RunWindowed(window, build, leave);
            if (!opened) return kExitFailure;
            return code == kExitDone && !saved ? kExitNotSaved : code;
        }
        store = OpenStore(folder, engine::RealClock().Now());
        if (!store) return kExitFailure;
        for (bool restarted = false;; restarted = true) {
            engine::World world;
            if (restarted) engine::Application::Of(world).MarkRestarted();
            if (!PrepareWorld(world, folder, store)) return kExitFailure;
            std::optional<Bot> bot;
            if (options.bot) bot.emplace(options.seed.value_or(1));
            const int code = RunHeadless(world, options.seconds, bot ? &*bot : nullptr);
            if (!engine::Application::Of(world).restartRequested()) return code;
            engine::Log::Line("Restarting the game");
        }
    });
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    CLI::App cli("Vantrel: an idle racing-team game.", "vantrel");
    cli.footer(kExitCodesHelp);
    Options options;
    cli.set_version_flag("--version", std::string("vantrel ") + VANTREL_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--seconds", options.seconds, "With --headless: run this many game seconds, then exit")
        ->check(PositiveSeconds());
    cli.add_option("--data-dir", options.dataDir, "Folder for saves (default: $XDG_DATA_HOME/vantrel)")
        ->type_name("DIR");
    cli.add_option("--window", options.window, "Window size, WIDTHxHEIGHT (default 540x960)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                int w = 0, h = 0;
                return ParseWindowSize(text, w, h) ? std::string()
                                                   : "needs WIDTHxHEIGHT such as 540x960, not '" + text + "'";
            },
            "WxH"));
    cli.add_flag("--fullscreen", options.fullScreen, "Start full screen (F11 switches)");
    cli.add_option("--screenshot", options.screenshot, "Save a PNG of the running game to FILE and exit")
        ->type_name("FILE");
    cli.add_option("--after", options.after,
                   "With --screenshot: seconds to run before the picture (default 1)")
        ->check(PositiveSeconds());
    cli.add_flag("--bot", options.bot,
                 "The autoplayer plays (in the window, or --headless with a summary line)");
    cli.add_option("--seed", options.seed, "With --bot: its random seed, a whole number (default 1)");
    cli.add_flag("--verbose", options.verbose, "Also print the log's lines on standard error");
    cli.add_option("--completion", options.completion, "Print the completion script for SHELL and exit")
        ->type_name("SHELL")
        ->check(CLI::IsMember({"bash"}));
    const BalanceCommand balance(cli);
    const SaveCommand save(cli, options.dataDir);
    const GameServicesCommand services(cli, options.dataDir);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }
    // Written at build time too, where nothing may be logged: before the log opens.
    if (options.completion) {
        std::cout << BashCompletion(cli);
        return kExitDone;
    }
    // Everything goes to the log file; the terminal gets only what the player must act on.
    engine::Log::SetVerbose(options.verbose);
    engine::Log::OpenFile(engine::Log::DefaultFile());
    if (balance.chosen()) return balance.Run(std::cout);
    if (save.chosen()) return AssetsReady() ? save.Run(std::cout) : kExitFailure;
    if (services.chosen()) return AssetsReady() ? services.Run(std::cout) : kExitFailure;
    if (options.seconds && !options.headless) return UsageError("--seconds needs --headless");
    if (options.after && !options.screenshot) return UsageError("--after needs --screenshot");
    if (options.seed && !options.bot) return UsageError("--seed needs --bot");
    if (options.headless && (options.screenshot || options.window || options.fullScreen))
        return UsageError("--screenshot, --window and --fullscreen need the window, not --headless");
    return AssetsReady() ? RunGame(options) : kExitFailure;
}

}  // namespace app
