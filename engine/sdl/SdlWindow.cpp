#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <algorithm>

#include "engine/sdl/LoadedLibraries.h"
#include "engine/sdl/StandardErrorCapture.h"

namespace engine::sdl {

SdlWindow::~SdlWindow() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // The last part of SDL to go takes SDL's own connections (the desktop bus) with it.
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
}

namespace {

// A remembered place is only taken while a display still shows it: the screen it was on may be
// gone, and a window off every screen cannot be found to be moved back.
bool OnSomeDisplay(int x, int y) {
    const SDL_Point point{x, y};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&point, &bounds)) return true;
    }
    return false;
}

}  // namespace

std::string SdlWindow::StartVideo(bool invisibleWillDo) {
    if (!videoStarted_) {
        // Looking for a display, SDL tries each driver in turn, and the libraries of those that
        // find none say so on standard error (Wayland's about XDG_RUNTIME_DIR): that goes to the
        // log file, and the player sees the one line the caller writes when no window can open.
        StandardErrorCapture capture;
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        capture.FinishIntoLog("vantrel: display: ");
        if (!started) return std::string("no display: ") + SDL_GetError();
        videoStarted_ = true;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!invisibleWillDo && (driver == "offscreen" || driver == "dummy"))
        return "no display to open a window on (run with --headless to play without one)";
    return {};
}

std::string SdlWindow::Open(const std::string& title, int width, int height, bool fullScreen,
                            bool invisibleWillDo, std::optional<int> x, std::optional<int> y,
                            bool maximized) {
    if (std::string problem = StartVideo(invisibleWillDo); !problem.empty()) return problem;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (maximized && !fullScreen) flags |= SDL_WINDOW_MAXIMIZED;
    maximizedBeforeFullScreen_ = maximized && fullScreen;
    windowedWidth_ = width;
    windowedHeight_ = height;
    const bool placed = x && y && OnSomeDisplay(*x, *y);
    window_ = SDL_CreateWindow(title.c_str(), placed ? *x : SDL_WINDOWPOS_CENTERED,
                               placed ? *y : SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_ == nullptr) return std::string("cannot open a window: ") + SDL_GetError();
    context_ = SDL_GL_CreateContext(window_);
    // A refused context leaves what the driver allocated while trying; the driver is unloaded with
    // the window, so it is pinned first for the leak checker to name it (see LoadedLibraries).
    if (context_ == nullptr) {
        LoadedLibraries::KeepUntilExit();
        return std::string("needs OpenGL 3.3, which this display does not offer: ") + SDL_GetError();
    }
    if (epoxy_gl_version() < 33) {
        LoadedLibraries::KeepUntilExit();
        return "needs OpenGL 3.3, which this display does not offer";
    }
    SetVSync(false);
    return {};
}

void SdlWindow::Size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void SdlWindow::Position(int& x, int& y) const { SDL_GetWindowPosition(window_, &x, &y); }

void SdlWindow::FramePosition(int& x, int& y) const {
    Position(x, y);
    // Before the window manager has said how wide its frame is (or with none) there is none.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) return;
    x -= left;
    y -= top;
}

void SdlWindow::PixelSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

bool SdlWindow::fullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlWindow::maximized() const {
    if (fullScreen()) return maximizedBeforeFullScreen_;
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
}

bool SdlWindow::SetFullScreen(bool fullScreen) {
    if (fullScreen == this->fullScreen()) return true;
    if (fullScreen) {
        maximizedBeforeFullScreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
        if (!maximizedBeforeFullScreen_) Size(windowedWidth_, windowedHeight_);
    }
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    if (fullScreen) return true;
    // Leaving full screen, SDL gives the window back the size it had before it was maximized.
    if (maximizedBeforeFullScreen_) {
        SDL_MaximizeWindow(window_);
        return true;
    }
    // Without a window manager nothing answers SDL's requests, and SDL keeps taking the window
    // for the desktop's size: it is told the size again.
    int width = 0, height = 0;
    Size(width, height);
    if (width != windowedWidth_ || height != windowedHeight_)
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    return true;
}

bool SdlWindow::SetWindowSize(int width, int height) {
    SDL_Rect usable{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return false;
    if (width <= 0 || height <= 0 || width > usable.w || height > usable.h) return false;
    SDL_SetWindowSize(window_, width, height);
    return true;
}

void SdlWindow::SetMinimumSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    SDL_SetWindowMinimumSize(window_, width, height);
    // Out of full screen, the windowed size it comes back to is never below the least either.
    windowedWidth_ = std::max(windowedWidth_, width);
    windowedHeight_ = std::max(windowedHeight_, height);
}

void SdlWindow::SetVSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine::sdl
