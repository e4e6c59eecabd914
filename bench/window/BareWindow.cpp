// The baseline the game's own figures are set beside: the same window and OpenGL context with
// nothing in it, cleared and swapped at 60 frames a second until it is closed (or sent SIGTERM).
// On leaving it prints the frames it drew, as the game does with --verbose.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/sdl/SdlWindow.h"

int main() {
    engine::sdl::SdlWindow window;
    if (const std::string problem = window.Open("Vantrel baseline", 540, 960, false); !problem.empty()) {
        std::fprintf(stderr, "bare window: %s\n", problem.c_str());
        return 1;
    }
    window.SetVSync(false);
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    long frames = 0;
    for (bool running = true; running;) {
        const auto frameStart = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT) running = false;
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Swap();
        if (++frames == 1)
            std::fprintf(
                stderr, "first frame at %.3f\n",
                std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / 60));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    std::fprintf(stderr, "frames: %ld in %.2f s, 1 draws per frame\n", frames, seconds);
    return 0;
}
