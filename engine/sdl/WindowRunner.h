// Runs a world in a window: events to input, frames paced to the target frame rate, drawing,
// sound, pause on minimise, and the screenshot mode that saves one picture and exits.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace engine::sdl {

// The window's last windowed size and place (kept while it is full screen or maximized) and
// whether it was full screen or maximized: what the next start can open it as.
struct WindowPlace {
    int width = 0;
    int height = 0;
    std::optional<int> x;  // top left of its frame on the desktop
    std::optional<int> y;
    bool fullScreen = false;
    bool maximized = false;  // or was, before full screen
};

struct WindowOptions {
    int width = 540;
    int height = 960;
    // Where the top left of the window's frame goes; centred when unset or when no display shows
    // that point.
    std::optional<int> x;
    std::optional<int> y;
    bool fullScreen = false;
    // Opens maximized (or, full screen, comes out of it maximized); width and height are then the
    // size it has once no longer maximized.
    bool maximized = false;
    // The smallest the player may make the window (0: no least size); a smaller width or height
    // asked for opens at this one.
    int minWidth = 0;
    int minHeight = 0;
    std::optional<std::string> screenshot;  // PNG path: save the picture after `screenshotAfter` and exit
    double screenshotAfter = 1.0;           // seconds of the world's real time
    // Called every frame after the window's events reached the input and before the world runs:
    // where an autoplayer adds its fingers.
    std::function<void(World&, float dt)> beforeFrame;
    // Called once the display is reached and before the window shows: false opens none (the
    // run returns 1; the caller has said why). Where what must hold before the game shows is
    // waited for, such as the player's store opened meanwhile.
    std::function<bool()> beforeWindow;
    // Called once as the window closes, with where it was: for the next start to restore.
    std::function<void(const WindowPlace&)> closed;
};

// Opens the window, makes a world and hands it to `build`, then runs it until the window is
// closed (or the screenshot is saved), and hands the world to `leave`: the game's quit path. The
// first world is built on a thread of its own while the window opens: `build` must not draw, and
// sees the screen at the size asked for (the window's real one is set before the first frame). A
// restart's world is built on the calling thread.
// Returns 0, or 1 when there is no window, no OpenGL 3.3, or the screenshot could not be written
// (each said in one line).
int RunWindowed(const WindowOptions& options, const std::function<void(World&)>& build,
                const std::function<void(World&)>& leave = {});

}  // namespace engine::sdl
