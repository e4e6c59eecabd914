// The pixels of the UI's layer (UiQuadList::Layer: a dialog's body and what is drawn on it) kept
// from the frame that drew them and copied back into the window while they stay the same: a still
// dialog then costs a copy instead of shading its panel, texts and buttons again every frame.
// Kept upside down like the scene cache's picture, so that on a software renderer both copies are
// plain copies of the window's rows.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>

namespace engine::sdl {

// Needs a current GL context for its whole life.
class GlUiLayerCache {
public:
    enum class Plan {
        Draw,  // no layer, or a new one: draw it
        Keep,  // the same as the last frame's: draw it, then keep its pixels
        Lay,   // kept: copy its pixels in place of its quads
    };

    GlUiLayerCache() = default;
    GlUiLayerCache(const GlUiLayerCache&) = delete;
    GlUiLayerCache& operator=(const GlUiLayerCache&) = delete;
    ~GlUiLayerCache();

    // For the layer fingerprinted `key` (0 for none) at those window pixels. A key must hold for
    // two frames in a row before it is kept, so a dialog that animates costs nothing more.
    Plan Choose(std::uint64_t key, int x, int y, int width, int height);
    // From the window (framebuffer 0, bound on return), once the frame's UI is drawn.
    void Keep();
    void Lay();

private:
    void Resize(int width, int height);
    void Copy(bool intoWindow);

    GLuint fbo_ = 0, color_ = 0;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    int textureWidth_ = 0, textureHeight_ = 0;
    std::uint64_t kept_ = 0, last_ = 0;
    bool refused_ = false;  // the driver refused the copy once: the layer is always drawn
};

}  // namespace engine::sdl
