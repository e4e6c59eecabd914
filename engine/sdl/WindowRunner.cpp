#include "engine/sdl/WindowRunner.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Clipboard.h"
#include "engine/core/UrlOpener.h"
#include "engine/core/World.h"
#include "engine/core/WorldBuildThread.h"
#include "engine/dbus/DbusNotifier.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/PictureSignature.h"
#include "engine/render/Screen.h"
#include "engine/services/Notifications.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlBrowser.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlGamepads.h"
#include "engine/sdl/SdlInputMapper.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SoftwareRasterThreads.h"
#include "engine/sdl/TextRasterizer.h"

namespace engine::sdl {

namespace {

using Clock = std::chrono::steady_clock;

// After this long with no input and no change the game is still: it wakes for input, or every
// kStillWakeMs to run its timers (a wait that ends, a counter that ticks), instead of every frame.
constexpr auto kStillAfter = std::chrono::milliseconds(500);
constexpr int kStillWakeMs = 100;
// While a sound plays the still window wakes often enough to keep the device's queue (about 60 ms)
// from running dry.
constexpr int kSoundWakeMs = 20;
// Left alone this long, the player is not watching closely: what still moves is the ambience
// (passing traffic, snow, the dyno's rollers), which reads well at a few frames a second less, and
// drawing it at the full rate would keep a software renderer on several cores all along. Input
// brings the full rate back with its first frame; the autoplayer counts as a player at the screen.
constexpr auto kIdleAfter = std::chrono::seconds(10);
constexpr int kIdleFrameRate = 15;

std::string SaveScreenshot(const std::string& path, int width, int height) {
    PngImage image;
    image.width = width;
    image.height = height;
    std::vector<std::uint8_t> bottomUp(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(height - 1 - y) * row], row,
                    &image.rgba[static_cast<size_t>(y) * row]);
    // The picture is opaque, whatever alpha the blending left behind.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return PngFile::Write(path, image);
}

class Session {
public:
    Session(const WindowOptions& options, SdlWindow& window, GlRenderer& renderer, World& world)
        : options_(options), window_(window), renderer_(renderer), world_(world), input_(Input::Of(world)) {}

    int Run(const std::function<void(World&)>& leave) {
        leave_ = leave;
        // Started full screen, the windowed size and place are the ones asked for.
        windowed_ = WindowPlace{options_.width, options_.height, options_.x, options_.y, false, false};
        RememberWindowed();
        SyncSize();
        mapper_.RouteWheelToUiOf(&world_);
        // Without pads the game plays as before, by touch, mouse and keys.
        if (std::string problem; !gamepads_.Open(problem)) Log::Line("gamepads unavailable: " + problem);
        Screen::Of(world_).SetApplier(
            [this](int w, int h, bool full) { return ApplyResolution(w, h, full); });
        // A screenshot run leaves nothing open behind it: its links stay recorded, as headless.
        if (!options_.screenshot) UrlOpener::Of(world_).SetBrowser(OpenInBrowser);
        // Nor does it show notifications on the desktop.
        std::optional<dbus::DbusNotifier> notifier;
        if (!options_.screenshot) {
            notifier.emplace("Vantrel", "vantrel");
            Notifications::Of(world_).SetDesktop(
                [&notifier](const LocalNotification& n) { return notifier->Show(n); });
        }
        if (!options_.screenshot) Clipboard::Of(world_).SetBackend(DesktopClipboard());
        // Opening the sound device takes a tenth of a second or more: it waits for the first picture.
        std::optional<SdlAudioDevice> audio;
        const auto begin = Clock::now();
        auto last = begin;
        auto lastActive = begin;  // the last input or change of the picture
        lastInput_ = begin;
        while (running_) {
            const auto frameStart = Clock::now();
            mapper_.BeginFrame(input_, SDL_GetTicks());
            SDL_Event event;
            bool input = false;
            while (SDL_PollEvent(&event)) {
                Handle(event);
                input = true;
            }
            gamepads_.Update(input_, SDL_GetTicks());
            if (!running_) break;
            const auto now = Clock::now();
            if (input) lastActive = lastInput_ = now;
            idle_ = !options_.beforeFrame && now - lastInput_ > kIdleAfter;
            const float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            if (paused_) {
                // Minimised, no frame runs: what comes due meanwhile is shown from here.
                Notifications::Of(world_).Pump();
                SDL_WaitEventTimeout(nullptr, 100);
                continue;
            }
            if (options_.beforeFrame) options_.beforeFrame(world_, dt);
            world_.Frame(dt);
            if (audio)
                audio->Pump(AudioMixer::Of(world_), dt);
            else
                AudioMixer::Of(world_).Advance(dt);
            const bool vsync = GraphicsSettings::Of(world_).vSyncCount > 0;
            if (vsync != vsync_) window_.SetVSync(vsync_ = vsync);
            int pw = 0, ph = 0;
            window_.PixelSize(pw, ph);
            // The picture shown is still right when nothing drawn has changed: drawing it again
            // would only spend the processor (on a software renderer, several cores).
            const bool screenshotDue =
                options_.screenshot && world_.time().unscaledTime >= options_.screenshotAfter;
            const std::uint64_t picture = signature_.Of(world_, pw, ph);
            if (picture == shown_ && !redraw_ && !screenshotDue) {
                if (Application::Of(world_).endRequested()) break;
                // Still for a moment: wake for input, or a few times a second for the game's timers.
                const bool sounding = audio && audio->open() && AudioMixer::Of(world_).playingCount() > 0;
                if (now - lastActive > kStillAfter)
                    SDL_WaitEventTimeout(nullptr, sounding ? kSoundWakeMs : kStillWakeMs);
                else
                    Pace(frameStart, false);
                continue;
            }
            shown_ = picture;
            redraw_ = false;
            lastActive = now;
            renderer_.Render(world_, pw, ph);
            shadowPasses_ += renderer_.stats().shadowPasses;
            if (screenshotDue) {
                const std::string problem = SaveScreenshot(*options_.screenshot, pw, ph);
                if (!problem.empty()) {
                    Log::Warning("vantrel: " + problem);
                    exitCode_ = 1;
                }
                break;
            }
            // The game asked to quit (the back key in the overview): leave as a closed window does.
            if (Application::Of(world_).endRequested()) break;
            window_.Swap();
            if (++framesShown_ == 1) {
                LogFirstFrame();
                audio.emplace();
            }
            GiveBackFreedMemory();
            Pace(frameStart, true);
        }
        // What scripts/bench reads (with --verbose) for the frame rate and draw calls of a run.
        char line[160];
        std::snprintf(line, sizeof line,
                      "frames: %ld in %.2f s, %d draws per frame, %d triangles, %ld shadow passes",
                      framesShown_, std::chrono::duration<double>(Clock::now() - begin).count(),
                      renderer_.stats().drawCalls, renderer_.stats().triangles, shadowPasses_);
        Log::Line(line);
        RememberWindowed();
        if (options_.closed) {
            WindowPlace place = windowed_;
            place.fullScreen = window_.fullScreen();
            place.maximized = window_.maximized();
            options_.closed(place);
        }
        // Closing the window (or the end of a screenshot run) is quitting: the game's leave path.
        // A restart is not: the world is only replaced.
        if (leave_ && !restarting()) leave_(world_);
        Screen::Of(world_).SetApplier(nullptr);
        UrlOpener::Of(world_).SetBrowser(nullptr);
        Notifications::Of(world_).SetDesktop(nullptr);
        Clipboard::Of(world_).SetBackend({});
        return exitCode_;
    }

    // The game asked for a fresh world in this window (and the window was not closed meanwhile).
    bool restarting() const { return running_ && Application::Of(world_).restartRequested(); }

private:
    // The wall-clock time of the first picture, which scripts/bench sets against the launch.
    static void LogFirstFrame() {
        const double now =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        char line[64];
        std::snprintf(line, sizeof line, "first frame at %.3f", now);
        Log::Line(line);
    }

    // Building the world and merging the still objects into batches free megabytes of arrays in
    // the middle of the heap, which glibc keeps for the process until told to give them back.
    void GiveBackFreedMemory() {
        if (framesShown_ == 1 || renderer_.drawList().rebuiltBatches() > 0) malloc_trim(0);
    }

    // Holds the frame rate cap; a swap with vertical sync waits by itself.
    void Pace(Clock::time_point frameStart, bool swapped) {
        if (vsync_ && swapped && !idle_) return;
        const int fps = world_.time().targetFrameRate > 0 ? world_.time().targetFrameRate : 60;
        const auto due =
            frameStart + std::chrono::microseconds(1'000'000 / (idle_ ? std::min(fps, kIdleFrameRate) : fps));
        if (!idle_) {
            std::this_thread::sleep_until(due);
            return;
        }
        // The longer wait of an idle window ends at the first input, which is then answered at once.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
        if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
    }

    void SyncSize() {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        window_.Size(ww, wh);
        window_.PixelSize(pw, ph);
        mapper_.SetSizes(ww, wh, pw, ph);
        Screen& screen = Screen::Of(world_);
        screen.SetSize(pw, ph);
        screen.SetFullScreenState(window_.fullScreen());
    }

    // Full screen and maximized cover the desktop: their size and place are not the window's own.
    void RememberWindowed() {
        if (window_.fullScreen() || window_.maximized()) return;
        int x = 0, y = 0;
        window_.Size(windowed_.width, windowed_.height);
        window_.FramePosition(x, y);
        windowed_.x = x;
        windowed_.y = y;
    }

    bool ApplyResolution(int width, int height, bool fullScreen) {
        if (fullScreen != window_.fullScreen() && !window_.SetFullScreen(fullScreen)) return false;
        if (!fullScreen && !window_.SetWindowSize(width, height)) return false;
        SyncSize();
        return true;
    }

    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        if (paused) input_.CancelAll();
        world_.ApplicationPause(paused);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                running_ = false;
                return;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
                    window_.SetFullScreen(!window_.fullScreen());
                    SyncSize();
                    redraw_ = true;
                    return;
                }
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_EXPOSED:
                        redraw_ = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        SyncSize();
                        RememberWindowed();
                        redraw_ = true;
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                        RememberWindowed();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        SetPaused(false);
                        redraw_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        input_.CancelAll();
                        break;
                    default:
                        break;
                }
                return;
            default:
                break;
        }
        mapper_.Handle(event, input_);
        gamepads_.Handle(event, input_, SDL_GetTicks());
    }

    const WindowOptions& options_;
    SdlWindow& window_;
    GlRenderer& renderer_;
    World& world_;
    Input& input_;
    SdlInputMapper mapper_;
    SdlGamepads gamepads_;
    bool running_ = true;
    bool paused_ = false;
    bool vsync_ = false;
    int exitCode_ = 0;
    long framesShown_ = 0;
    bool idle_ = false;  // no input for kIdleAfter: drawn frames come at kIdleFrameRate at most
    Clock::time_point lastInput_;
    long shadowPasses_ = 0;  // how often the shadow map was drawn again, for the same line
    PictureSignature signature_;
    std::uint64_t shown_ = 0;  // the signature of the picture on screen
    bool redraw_ = true;       // the window lost its picture (shown, exposed, resized)
    std::function<void(World&)> leave_;
    WindowPlace windowed_;  // the last size and place the window had while not full screen
};

}  // namespace

int RunWindowed(const WindowOptions& options, const std::function<void(World&)>& build,
                const std::function<void(World&)>& leave) {
    // The environment is changed only while no other thread of ours reads it: set before any
    // starts, given back after the window and every thread of the start are gone.
    const SoftwareRasterThreads threads;
    // The display is reached before any other thread starts: without a session bus, SDL's bus
    // library forks to launch one, and a child forked while another thread holds a lock of the
    // allocator (the sanitizers' is not fork-safe) waits for it for ever.
    SdlWindow window;
    std::string problem = window.StartVideo(options.screenshot.has_value());
    // Then the fonts are looked for while the window opens.
    FontLibrary fonts;
    // So are the game's objects: opening the window is mostly the GL driver loading, and building
    // draws nothing. Until the window says otherwise, the screen is the size asked for.
    auto ahead = std::make_unique<WorldBuildThread>([&options, &build](World& world) {
        Screen::Of(world).SetSize(options.width, options.height);
        build(world);
    });
    if (problem.empty() && options.beforeWindow && !options.beforeWindow()) return 1;
    if (problem.empty()) {
        problem = window.Open("Vantrel", options.width, options.height, options.fullScreen,
                              options.screenshot.has_value(), options.x, options.y, options.maximized);
        if (problem.empty()) window.SetMinimumSize(options.minWidth, options.minHeight);
        if (threads.chosen())
            Log::Line("Software rasteriser threads, if the driver is one: " +
                      std::to_string(SoftwareRasterThreads::kThreads));
    }
    if (!problem.empty()) {
        Log::Warning("vantrel: " + problem);
        return 1;
    }
    {
        // Where the window opened, for a look at the log when a remembered place seems lost.
        int x = 0, y = 0, w = 0, h = 0;
        window.Position(x, y);
        window.Size(w, h);
        char line[96];
        std::snprintf(line, sizeof line, "Window: %dx%d at %d,%d%s", w, h, x, y,
                      window.fullScreen() ? ", full screen" : "");
        Log::Line(line);
    }
    TextRasterizer text(fonts);
    GlRenderer renderer(text);
    if (!renderer.Init(problem)) {
        Log::Warning("vantrel: cannot set up drawing: " + problem);
        return 1;
    }
    // A restart gives the window a new world, built here; each goes before the renderer and the
    // window: its meshes and textures free GL buffers.
    for (bool restarted = false;; restarted = true) {
        std::unique_ptr<World> world = ahead ? ahead->Take() : std::make_unique<World>();
        const bool built = ahead != nullptr;
        ahead.reset();
        if (restarted) Application::Of(*world).MarkRestarted();
        int pw = 0, ph = 0;
        window.PixelSize(pw, ph);
        Screen::Of(*world).SetSize(pw, ph);
        // Before the game's options are applied (by its first frame), so the 30-frames mode gives
        // back this one.
        GraphicsSettings& settings = GraphicsSettings::Of(*world);
        settings.antiAliasing = renderer.StartingAntiAliasing(settings.antiAliasing);
        // What is asked; the renderer logs what the driver gives (which may be more samples).
        Log::Line("Scene anti-aliasing asked at the start: " + std::to_string(settings.antiAliasing) +
                  (settings.antiAliasing < 2 ? " (off)" : " samples a pixel"));
        if (!built) build(*world);
        Session session(options, window, renderer, *world);
        const int code = session.Run(leave);
        if (!session.restarting()) return code;
        Log::Line("Restarting the game");
    }
}

}  // namespace engine::sdl
