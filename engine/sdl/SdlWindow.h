// The game's window with its OpenGL 3.3 core context: portrait by default, resizable, full screen
// on request.
#pragma once

#include <optional>
#include <string>

struct SDL_Window;
typedef void* SDL_GLContext;

namespace engine::sdl {

class SdlWindow {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Reaches the display, which Open() does first when not done yet: what may run before the
    // window shows. On failure returns one line saying why (and Open() then fails the same way).
    // Without a real display SDL may offer a window nobody sees; that is only taken when
    // `invisibleWillDo` (a screenshot run).
    std::string StartVideo(bool invisibleWillDo = false);
    // Opens the window and makes its context current. On failure returns one line saying why.
    // Without a real display SDL may offer a window nobody sees; that is only taken when
    // `invisibleWillDo` (a screenshot run).
    // The window's frame (its title bar and borders, the window manager's) goes to (x, y) when
    // both are given and a display shows that point: window managers place a new window's frame
    // at the point it asks for.
    // A maximized window comes out of full screen maximized.
    std::string Open(const std::string& title, int width, int height, bool fullScreen,
                     bool invisibleWillDo = false, std::optional<int> x = {}, std::optional<int> y = {},
                     bool maximized = false);

    SDL_Window* handle() const { return window_; }
    void Size(int& width, int& height) const;       // in window units
    void PixelSize(int& width, int& height) const;  // drawable pixels
    void Position(int& x, int& y) const;            // top left on the desktop
    // The top left of the window's frame, the place Open() takes back: asking for the inside's
    // own place would move the window down and right by its title bar at every start.
    void FramePosition(int& x, int& y) const;
    bool fullScreen() const;
    // Maximized, or, while full screen, maximized before it.
    bool maximized() const;
    // Out of full screen the window is as it was before: maximized when it was.
    bool SetFullScreen(bool fullScreen);
    // A windowed size the display can show; false (and no change) when it cannot.
    bool SetWindowSize(int width, int height);
    // The least size the player can drag the window to; a smaller window grows to it.
    void SetMinimumSize(int width, int height);
    void SetVSync(bool on);
    void Swap();

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoStarted_ = false;
    bool maximizedBeforeFullScreen_ = false;
    int windowedWidth_ = 0;  // the size before full screen, when not maximized
    int windowedHeight_ = 0;
};

}  // namespace engine::sdl
