// The still part of the scene (its static batches) drawn once into a picture with its depth and
// laid back under every frame while the view and those batches stay as they were: a frame in
// which only the traffic, the snow or a text moves shades just what moves. An anti-aliased frame
// keeps every sample: the cache is then multisampled like the frame and copied back sample for
// sample, so what moves is depth-tested per sample and edges stay smooth.
// A picture for the window is drawn there and taken from it upside down: the driver keeps the
// window's rows top down and a texture's bottom up, so a blit between them that turns the rows
// over leaves the memory as it is, which a software renderer does by a plain copy, where an
// upright picture would be turned over by a shader writing every colour and depth.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <string>

#include "engine/render/Color.h"
#include "engine/sdl/GlMultisampleTarget.h"
#include "engine/sdl/GlShader.h"

namespace engine::sdl {

// Owned by the GlRenderer; needs a current GL context for its whole life. Every picture it keeps
// is named by a fingerprint of all it was drawn from, which the renderer computes.
class GlSceneCache {
public:
    enum class Plan {
        Direct,   // the view or the batches changed lately: draw them into the frame itself
        Fill,     // unchanged since the last frame: draw them into the cache, then lay it
        Restore,  // the cache holds them: lay it and draw only what is not batched
    };

    GlSceneCache() = default;
    GlSceneCache(const GlSceneCache&) = delete;
    GlSceneCache& operator=(const GlSceneCache&) = delete;
    ~GlSceneCache();

    bool Init(std::string& error);
    // What to do this frame for the batches fingerprinted `key` at width x height pixels of
    // `samples` samples each. A key must hold for two frames in a row before it is cached, so a
    // gliding camera costs no more than it did without the cache.
    // `target` is the framebuffer the picture is laid into (0 the window's).
    Plan Choose(std::uint64_t key, int width, int height, int samples, GLuint target);
    // Binds the framebuffer the batches are drawn into next, cleared to the sky: the cache's, or
    // the window itself, which Restore then copies into the cache.
    void BeginFill(const Color& sky);
    // Lays the cached colours and depths over every pixel of `target` (bound on return), as if
    // the batches had just been drawn there (after a fill in the window, keeps what was drawn).
    // A multisampled cache goes into a target of its own size, samples and formats (the
    // renderer's multisampled one).
    void Restore(GLuint target);
    // The picture is kept upside down and copied to and from the window (true), or drawn into the
    // cache upright and laid by a blit or a shader; for a test of the path a still window takes.
    bool turnedOver() const { return turnedOver_; }

private:
    // False when the driver refuses a multisampled cache: the frame is then drawn directly.
    bool Resize(int width, int height, int samples, GLuint target);
    static GLenum DepthFormatOf(GLuint target);
    void RestoreDrawn(GLuint target);
    // True when the blit laid the picture; false (once) when the driver refused it.
    bool RestoreBlitted(GLuint target);
    // Blits between the window and the cache with the rows turned over: the depths (and stencil)
    // first, so their copy finds nothing drawn yet to wait for, then the colours.
    void BlitTurnedOver(GLuint from, GLuint to);
    // After a fill in the window: what was drawn there goes into the cache.
    void KeepFromWindow();

    GlShader restore_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    GlMultisampleTarget multisampled_;  // sized only once an anti-aliased still view is cached
    int width_ = 0, height_ = 0, samples_ = 0;
    GLuint target_ = 0;
    bool blit_ = false;         // the depths have the target's format: a blit lays the picture
    bool blitChecked_ = false;  // the first blit into the target went through
    bool stencil_ = false;      // the depths' format has stencil: blitted with them, whole
    bool turnedOver_ = false;   // the picture is the window's, upside down (see above)
    bool filling_ = false;      // BeginFill drew into the window: Restore keeps it
    bool valid_ = false;   // the picture holds the batches of `cached_`
    bool usable_ = false;  // the picture could be made at its size and samples
    std::uint64_t cached_ = 0, last_ = 0;
};

}  // namespace engine::sdl
