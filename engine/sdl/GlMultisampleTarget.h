// The framebuffer the scene is drawn into when it is anti-aliased: colour and depth with several
// samples a pixel, resolved afterwards into a single-sample picture. The colours are a texture,
// so that a shader can resolve them straight into the window.
#pragma once

#include <epoxy/gl.h>

namespace engine::sdl {

// Owned by the renderer; needs a current GL context for its whole life.
class GlMultisampleTarget {
public:
    GlMultisampleTarget() = default;
    GlMultisampleTarget(const GlMultisampleTarget&) = delete;
    GlMultisampleTarget& operator=(const GlMultisampleTarget&) = delete;
    ~GlMultisampleTarget();

    // Sized for width x height pixels of `samples` samples each, remade only when one changes.
    // False when the driver refuses that framebuffer.
    bool Ensure(int width, int height, int samples);
    GLuint framebuffer() const { return framebuffer_; }
    GLuint colorTexture() const { return color_; }  // a GL_TEXTURE_2D_MULTISAMPLE
    // The samples a pixel the driver made of those asked (llvmpipe makes 4 of 2).
    int givenSamples() const { return given_; }

private:
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0, given_ = 0;
    bool complete_ = false;
};

}  // namespace engine::sdl
