// The one window the drawn-frame benchmarks share, with its fonts and renderer.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/TextRasterizer.h"

namespace benchsupport {

// Made once for every run of every benchmark that draws: opening and closing windows between
// repetitions is not what is measured, and SDL does not like it done often. A 540x960 window;
// `problem` says why there is no renderer (no display, no OpenGL 3.3).
struct Drawing {
    engine::sdl::SdlWindow window;
    std::unique_ptr<engine::sdl::FontLibrary> fonts;
    std::unique_ptr<engine::sdl::TextRasterizer> text;
    std::unique_ptr<engine::sdl::GlRenderer> renderer;
    std::string problem;

    Drawing() {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || display[0] == '\0') {
            problem = "no X display (run under xvfb-run)";
            return;
        }
        problem = window.Open("Vantrel benchmark", 540, 960, false);
        if (!problem.empty()) return;
        fonts = std::make_unique<engine::sdl::FontLibrary>();
        text = std::make_unique<engine::sdl::TextRasterizer>(*fonts);
        renderer = std::make_unique<engine::sdl::GlRenderer>(*text);
        if (!renderer->Init(problem)) renderer.reset();
    }
    static Drawing& Get() {
        static Drawing drawing;
        return drawing;
    }
};

}  // namespace benchsupport
