// The window's failures at start-up: one line, and an exit code that says the game did not run.
#include "engine/sdl/WindowRunner.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/HeldDisplay.h"
#include "tests/support/LibraryLeaks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Process.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::ScopedEnv;

size_t VantrelLines(const std::string& output) {
    size_t count = 0;
    for (size_t at = output.find("vantrel:"); at != std::string::npos; at = output.find("vantrel:", at + 1))
        ++count;
    return count;
}

TEST(WindowRunner, WithoutADisplayItSaysSoAndFails) {
    testsupport::TempFolder folder;
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    // Without X, SDL may fall back to a window nobody sees, where the game would run unseen. Left
    // to choose (nullptr), SDL tries every driver, and the display libraries print their own
    // complaints (Wayland's about XDG_RUNTIME_DIR): the terminal still shows only the one line.
    for (const char* driver : {"x11", "offscreen", static_cast<const char*>(nullptr)}) {
        const std::string name = driver != nullptr ? driver : "any";
        ScopedEnv only("SDL_VIDEODRIVER", driver);
        const auto result = testsupport::RunVantrel("--data-dir '" + folder.path().string() + "'");
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_NE(result.output.find("no display"), std::string::npos) << result.output;
        EXPECT_EQ(VantrelLines(result.output), 1u) << result.output;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1)
            << name << ": " << result.output;
    }
}

TEST(WindowRunner, WithoutOpenGl33ItSaysSoAndFails) {
    if (!testsupport::DisplayNamed()) GTEST_SKIP() << "no X display: scripts/test starts one";
    ASSERT_TRUE(testsupport::HoldDisplay()) << "the X display does not answer";
    testsupport::TempFolder folder;
    // Mesa's software renderer offering no more than OpenGL 3.0.
    ScopedEnv version("MESA_GL_VERSION_OVERRIDE", "3.0");
    const auto result = testsupport::RunVantrel("--data-dir '" + folder.path().string() +
                                                "' --screenshot /dev/null --after 2");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("OpenGL 3.3"), std::string::npos) << result.output;
    EXPECT_EQ(VantrelLines(result.output), 1u) << result.output;
    // Nothing more either, a leak checker's report at exit (of what the refused driver left) among it.
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
}

// Plays the window's part from inside the game: minimises and restores it, presses F11, then
// closes it, and keeps what the game was told.
class WindowScript : public engine::Behaviour {
public:
    std::vector<bool>* pauses = nullptr;
    bool* sawFullScreen = nullptr;

protected:
    void Update() override {
        const int frame = world().time().frameCount;
        if (frame == 3) {
            Push(SDL_WINDOWEVENT_MINIMIZED);
            Push(SDL_WINDOWEVENT_RESTORED);
        } else if (frame == 5) {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&key);
        } else if (frame == 8) {
            *sawFullScreen = engine::Screen::Of(world()).fullScreen();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    void OnApplicationPause(bool paused) override { pauses->push_back(paused); }

private:
    static void Push(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
};

TEST(WindowRunner, MinimisingPausesAndClosingRunsTheQuitPath) {
    if (!testsupport::DisplayNamed()) GTEST_SKIP() << "no X display: scripts/test starts one";
    ASSERT_TRUE(testsupport::HoldDisplay()) << "the X display does not answer";
    [[maybe_unused]] const testsupport::IgnoreLibraryLeaks libraryLeaks;
    std::vector<bool> pauses;
    bool sawFullScreen = false;
    int left = 0;
    const int code = engine::sdl::RunWindowed(
        engine::sdl::WindowOptions{},
        [&](engine::World& world) {
            auto& script = world.scene().CreateObject("Script").AddComponent<WindowScript>();
            script.pauses = &pauses;
            script.sawFullScreen = &sawFullScreen;
        },
        [&](engine::World& world) {
            left += 1;
            EXPECT_GE(world.time().frameCount, 8) << "left after the frame that closed the window";
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false})) << "paused when minimised, back when restored";
    EXPECT_EQ(left, 1) << "closing the window runs the quit path once";
    EXPECT_TRUE(sawFullScreen) << "F11 switched to full screen";
}

// Presses F11 on the frames given and closes the window `closeAfter` frames after the last.
class PressesThenClose : public engine::Behaviour {
public:
    std::vector<int> presses;
    int closeAfter = 2;

protected:
    void Update() override {
        const int frame = world().time().frameCount;
        SDL_Event event{};
        if (std::find(presses.begin(), presses.end(), frame) != presses.end()) {
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&event);
        } else if (frame == (presses.empty() ? 0 : presses.back()) + closeAfter) {
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
    }
};

// What the next start restores: the place asked for, and the windowed size kept while the window
// was full screen, not the desktop's size.
TEST(WindowRunner, ClosingReportsTheWindowedPlaceAndFullScreen) {
    if (!testsupport::DisplayNamed()) GTEST_SKIP() << "no X display: scripts/test starts one";
    ASSERT_TRUE(testsupport::HoldDisplay()) << "the X display does not answer";
    [[maybe_unused]] const testsupport::IgnoreLibraryLeaks libraryLeaks;
    struct Case {
        std::optional<int> x, y;
        bool placed;  // whether the window is where it was asked to be
    };
    // A place no display shows (a screen since unplugged) falls back to the centre.
    for (const Case c : {Case{37, 41, true}, Case{-30000, 41, false}}) {
        engine::sdl::WindowOptions options;
        options.width = 610;
        options.height = 830;
        options.x = c.x;
        options.y = c.y;
        std::vector<engine::sdl::WindowPlace> closed;
        options.closed = [&](const engine::sdl::WindowPlace& place) { closed.push_back(place); };
        const int code = engine::sdl::RunWindowed(options, [](engine::World& world) {
            // F11 on the third frame, closed on the sixth.
            auto& script = world.scene().CreateObject("Script").AddComponent<PressesThenClose>();
            script.presses = {3};
            script.closeAfter = 3;
        });
        EXPECT_EQ(code, 0);
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_TRUE(closed[0].fullScreen);
        EXPECT_EQ(closed[0].width, 610);
        EXPECT_EQ(closed[0].height, 830);
        ASSERT_TRUE(closed[0].x && closed[0].y);
        EXPECT_EQ(*closed[0].x == 37 && *closed[0].y == 41, c.placed) << *closed[0].x << "," << *closed[0].y;
        EXPECT_GE(*closed[0].x, 0);
    }
}

// A maximized window stays so through full screen and is reported so, with the size it has
// once no longer maximized: the next start opens it maximized again, not as a window the size of
// the desktop.
TEST(WindowRunner, AMaximizedWindowIsReportedMaximizedWithItsOwnSize) {
    if (!testsupport::DisplayNamed()) GTEST_SKIP() << "no X display: scripts/test starts one";
    ASSERT_TRUE(testsupport::HoldDisplay()) << "the X display does not answer";
    [[maybe_unused]] const testsupport::IgnoreLibraryLeaks libraryLeaks;
    struct Case {
        bool maximized, fullScreen;
        std::vector<int> presses;
    };
    const Case cases[] = {
        {true, false, {}},
        {true, false, {3, 6}},  // into full screen and out again
        {true, true, {3}},      // opened full screen, out of it
        {false, false, {3, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maximized << c.fullScreen << c.presses.size());
        engine::sdl::WindowOptions options;
        options.width = 610;
        options.height = 830;
        options.maximized = c.maximized;
        options.fullScreen = c.fullScreen;
        std::vector<engine::sdl::WindowPlace> closed;
        options.closed = [&](const engine::sdl::WindowPlace& place) { closed.push_back(place); };
        const int code = engine::sdl::RunWindowed(options, [&](engine::World& world) {
            world.scene().CreateObject("Script").AddComponent<PressesThenClose>().presses = c.presses;
        });
        EXPECT_EQ(code, 0);
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_FALSE(closed[0].fullScreen);
        EXPECT_EQ(closed[0].maximized, c.maximized);
        EXPECT_EQ(closed[0].width, 610);
        EXPECT_EQ(closed[0].height, 830);
    }
}

// Keeps the screen size of the first frame, then closes the window.
class FirstFrameSize : public engine::Behaviour {
public:
    int* width = nullptr;
    int* height = nullptr;

protected:
    void Update() override {
        if (*width == 0) {
            *width = engine::Screen::Of(world()).width();
            *height = engine::Screen::Of(world()).height();
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
};

// The first world is made while the window opens, on a thread of its own, with the screen at the
// size asked for; its first frame has the window's real size. Full screen, that is the desktop's
// once the X server has resized the window, which without a window manager may come a frame later
// on a busy machine: the window is asked for full screen, and the frame follows what it reports.
TEST(WindowRunner, TheFirstWorldIsBuiltWhileTheWindowOpensAndRunsAtTheWindowsSize) {
    if (!testsupport::DisplayNamed()) GTEST_SKIP() << "no X display: scripts/test starts one";
    ASSERT_TRUE(testsupport::HoldDisplay()) << "the X display does not answer";
    [[maybe_unused]] const testsupport::IgnoreLibraryLeaks libraryLeaks;
    for (const bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen);
        engine::sdl::WindowOptions options;
        options.width = 410;
        options.height = 730;
        options.fullScreen = fullScreen;
        std::thread::id builder;
        int builtWidth = 0, builtHeight = 0, frameWidth = 0, frameHeight = 0, windowWidth = 0, windowHeight = 0;
        bool wasFullScreen = false;
        options.closed = [&](const engine::sdl::WindowPlace&) {
            SDL_Window* window = SDL_GL_GetCurrentWindow();
            ASSERT_NE(window, nullptr);
            SDL_GL_GetDrawableSize(window, &windowWidth, &windowHeight);
            wasFullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        };
        const int code = engine::sdl::RunWindowed(options, [&](engine::World& world) {
            builder = std::this_thread::get_id();
            builtWidth = engine::Screen::Of(world).width();
            builtHeight = engine::Screen::Of(world).height();
            auto& script = world.scene().CreateObject("Script").AddComponent<FirstFrameSize>();
            script.width = &frameWidth;
            script.height = &frameHeight;
        });
        EXPECT_EQ(code, 0);
        EXPECT_NE(builder, std::this_thread::get_id());
        EXPECT_EQ(builtWidth, 410);
        EXPECT_EQ(builtHeight, 730);
        EXPECT_EQ(frameWidth, windowWidth);
        EXPECT_EQ(frameHeight, windowHeight);
        EXPECT_EQ(wasFullScreen, fullScreen);
        if (!fullScreen) {
            EXPECT_EQ(frameWidth, 410) << frameWidth << "x" << frameHeight;
        }
    }
}

// Counts its frames and closes the window on the second.
class CountThenClose : public engine::Behaviour {
public:
    int* frames = nullptr;

protected:
    void Update() override {
        if (++*frames < 2) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
};

// What must hold before the game shows is waited for once the display is reached: a refusal opens
// no window and runs nothing, and says nothing more itself (the caller has said why).
TEST(WindowRunner, ARefusalBeforeTheWindowOpensNoneAndRunsNothing) {
    if (!testsupport::DisplayNamed()) GTEST_SKIP() << "no X display: scripts/test starts one";
    ASSERT_TRUE(testsupport::HoldDisplay()) << "the X display does not answer";
    [[maybe_unused]] const testsupport::IgnoreLibraryLeaks libraryLeaks;
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        engine::sdl::WindowOptions options;
        int asked = 0, frames = 0;
        bool displayReached = false;
        options.beforeWindow = [&] {
            ++asked;
            displayReached = SDL_WasInit(SDL_INIT_VIDEO) != 0;
            return allowed;
        };
        testsupport::LogCapture log;
        const int code = engine::sdl::RunWindowed(options, [&](engine::World& world) {
            world.scene().CreateObject("Script").AddComponent<CountThenClose>().frames = &frames;
        });
        EXPECT_EQ(code, allowed ? 0 : 1);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(displayReached);
        EXPECT_EQ(frames > 0, allowed) << "the world runs only in a window";
        const bool windowLine = std::any_of(log.lines.begin(), log.lines.end(),
                                            [](const std::string& line) { return line.starts_with("Window:"); });
        EXPECT_EQ(windowLine, allowed);
        if (!allowed) {
            EXPECT_FALSE(std::any_of(log.lines.begin(), log.lines.end(),
                                     [](const std::string& line) { return line.starts_with("vantrel:"); }));
        }
    }
}

}  // namespace
