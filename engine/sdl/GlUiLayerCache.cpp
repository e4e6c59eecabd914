#include "engine/sdl/GlUiLayerCache.h"

namespace engine::sdl {

GlUiLayerCache::~GlUiLayerCache() {
    if (fbo_ != 0) glDeleteFramebuffers(1, &fbo_);
    if (color_ != 0) glDeleteTextures(1, &color_);
}

GlUiLayerCache::Plan GlUiLayerCache::Choose(std::uint64_t key, int x, int y, int width, int height) {
    if (key != 0 && key == kept_) return Plan::Lay;
    const bool steady = key == last_;
    last_ = key;
    kept_ = 0;
    if (key == 0 || !steady || refused_ || width <= 0 || height <= 0) return Plan::Draw;
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    return Plan::Keep;
}

// The texture grows to the largest layer kept and is never made smaller: a dialog that changes
// size now and then does not have it made anew each time.
void GlUiLayerCache::Resize(int width, int height) {
    if (fbo_ == 0) {
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &color_);
    }
    if (width <= textureWidth_ && height <= textureHeight_) return;
    textureWidth_ = width > textureWidth_ ? width : textureWidth_;
    textureHeight_ = height > textureHeight_ ? height : textureHeight_;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Blue first and left unsized, as the window keeps its pixels (see GlSceneCache): the copies
    // are then plain copies on Mesa's software renderer.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureWidth_, textureHeight_, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
}

void GlUiLayerCache::Keep() {
    Resize(width_, height_);
    while (glGetError() != GL_NO_ERROR) {
    }
    Copy(false);
    if (glGetError() == GL_NO_ERROR) {
        kept_ = last_;
        return;
    }
    refused_ = true;
}

void GlUiLayerCache::Lay() { Copy(true); }

// The rows turned over both ways, which leaves the pixels as they were.
void GlUiLayerCache::Copy(bool intoWindow) {
    const GLint x0 = x_, y0 = y_, x1 = x_ + width_, y1 = y_ + height_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, intoWindow ? fbo_ : 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, intoWindow ? 0 : fbo_);
    if (intoWindow)
        glBlitFramebuffer(0, 0, width_, height_, x0, y1, x1, y0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    else
        glBlitFramebuffer(x0, y0, x1, y1, 0, height_, width_, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::sdl
