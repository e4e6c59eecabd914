// Resolves the anti-aliased scene straight into the window with a shader: each pixel the mean of
// its samples, as a resolving blit gives it. A blit would need a single-sample picture of our own
// format in between (the window's is not ours to choose), and on Mesa's software renderer its
// internal shaders are compiled anew at every launch, a tenth of a second before the first frame;
// this program is compiled once and kept in the driver's shader cache like the others.
#pragma once

#include <string>

#include "engine/sdl/GlShader.h"

namespace engine::sdl {

// Owned by the renderer; needs a current GL context for its whole life.
class GlMultisampleResolve {
public:
    GlMultisampleResolve() = default;
    GlMultisampleResolve(const GlMultisampleResolve&) = delete;
    GlMultisampleResolve& operator=(const GlMultisampleResolve&) = delete;
    ~GlMultisampleResolve();

    bool Init(std::string& error);
    // Covers every pixel of the bound framebuffer (width x height, the picture's own size) with
    // the mean of the samples of `colors`, a multisampled texture of `samples` samples a pixel.
    // Leaves depth testing, blending and culling off.
    void Draw(GLuint colors, int samples, int width, int height);

private:
    GlShader shader_;
    GLuint vao_ = 0;
};

}  // namespace engine::sdl
