#include "engine/sdl/GlSceneCache.h"

#include "engine/sdl/GlFullScreenTriangle.h"

namespace engine::sdl {

namespace {

// Texel for pixel, so the laid picture and its depths are exactly the ones drawn.
const char* const kRestoreFragment = R"(#version 330 core
uniform sampler2D uColor;
uniform sampler2D uDepth;
out vec4 fragColor;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    fragColor = texelFetch(uColor, at, 0);
    gl_FragDepth = texelFetch(uDepth, at, 0).r;
}
)";

// Apart from the lit shader's (0 its texture, 1 the shadow map).
constexpr GLenum kColorUnit = GL_TEXTURE2;
constexpr GLenum kDepthUnit = GL_TEXTURE3;

void NearestClamped() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlSceneCache::~GlSceneCache() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &color_);
    glDeleteTextures(1, &depth_);
    glDeleteVertexArrays(1, &vao_);
}

bool GlSceneCache::Init(std::string& error) {
    if (!restore_.Build(kFullScreenTriangleVertex, kRestoreFragment, error)) return false;
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glGenTextures(1, &depth_);
    glGenVertexArrays(1, &vao_);
    return true;
}

// The sized format of the depths of `target` (0 the window's), or 0 when it has none we can
// name. The window's is what its visual gave (24 bits, with or without stencil, or Mesa's 32).
GLenum GlSceneCache::DepthFormatOf(GLuint target) {
    GLint bits = 0, stencil = 0, type = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    const GLenum depth = target == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencilAt = target == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    GLint kind = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, depth, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    if (kind == GL_NONE) return 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, depth, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, depth, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &type);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, stencilAt, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    if (kind != GL_NONE)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, stencilAt, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                              &stencil);
    if (type == GL_FLOAT) return bits == 32 ? (stencil > 0 ? GL_DEPTH32F_STENCIL8 : GL_DEPTH_COMPONENT32F) : 0;
    if (bits == 24) return stencil > 0 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24;
    if (bits == 32 && stencil == 0) return GL_DEPTH_COMPONENT32;
    if (bits == 16 && stencil == 0) return GL_DEPTH_COMPONENT16;
    return 0;
}

bool GlSceneCache::Resize(int width, int height, int samples, GLuint target) {
    width_ = width;
    height_ = height;
    samples_ = samples;
    target_ = target;
    if (samples > 1) return multisampled_.Ensure(width, height, samples);
    // Depths kept in the target's own format can be laid back by a blit: a software renderer
    // does that for about two thirds of what a shader writing gl_FragDepth costs it over the
    // whole frame. Either way every depth comes back exactly as drawn, so what moves meets what
    // stands as if both had been drawn in the same frame.
    const GLenum matching = DepthFormatOf(target);
    blit_ = matching != 0;
    turnedOver_ = blit_ && target == 0;
    const GLenum depthFormat = blit_ ? matching : GL_DEPTH_COMPONENT32F;
    // On the restore's own texture units: the lit shader's texture and shadow map stay bound.
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glActiveTexture(kColorUnit);
    glBindTexture(GL_TEXTURE_2D, color_);
    if (turnedOver_) {
        // The window's pixels are blue first. Mesa keeps a texture whose internal format is
        // left unsized in the layout of its upload, so this one holds them byte for byte as the
        // window does and laying them back is a plain copy (0.05 ms at 540x960 on llvmpipe,
        // against 1.5-3 ms through its blit shader for a red-first texture).
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    NearestClamped();
    glActiveTexture(kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    // Without a format to match, floating point keeps every depth as drawn, whatever the depth
    // buffer laid into holds.
    const bool withStencil = depthFormat == GL_DEPTH24_STENCIL8 || depthFormat == GL_DEPTH32F_STENCIL8;
    stencil_ = withStencil;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(depthFormat), width, height, 0,
                 withStencil ? GL_DEPTH_STENCIL : GL_DEPTH_COMPONENT,
                 depthFormat == GL_DEPTH24_STENCIL8    ? GL_UNSIGNED_INT_24_8
                 : depthFormat == GL_DEPTH32F_STENCIL8 ? GL_FLOAT_32_UNSIGNED_INT_24_8_REV
                                                       : GL_FLOAT,
                 nullptr);
    NearestClamped();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, withStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                           GL_TEXTURE_2D, depth_, 0);
    if (!withStencil) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    glActiveTexture(static_cast<GLenum>(unit));
    blitChecked_ = false;
    return true;
}

GlSceneCache::Plan GlSceneCache::Choose(std::uint64_t key, int width, int height, int samples, GLuint target) {
    const bool sameSize = width == width_ && height == height_ && samples == samples_ && target == target_;
    if (valid_ && sameSize && key == cached_) return Plan::Restore;
    const bool steady = key == last_;
    last_ = key;
    if (!steady) return Plan::Direct;
    // The textures are made the first time a still view is cached: a game that never holds
    // still (or tests that draw one frame) never pays for them. A refused multisampled cache is
    // tried again at the next change of size or samples, not every frame.
    if (!sameSize) usable_ = Resize(width, height, samples, target);
    valid_ = usable_;
    if (!usable_) return Plan::Direct;
    cached_ = key;
    return Plan::Fill;
}

void GlSceneCache::BeginFill(const Color& sky) {
    filling_ = turnedOver_;
    glBindFramebuffer(GL_FRAMEBUFFER, filling_ ? target_ : samples_ > 1 ? multisampled_.framebuffer() : fbo_);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlSceneCache::Restore(GLuint target) {
    if (filling_) {
        KeepFromWindow();
        return;
    }
    if (samples_ <= 1) {
        RestoreDrawn(target);
        return;
    }
    // Same size, samples and formats on both sides: a copy of every sample, no resolve.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

// A blit needs the depth formats of both sides to match; when the target's could not be named
// (or the driver refused the blit) the picture is laid by a shader that writes the depths.
void GlSceneCache::RestoreDrawn(GLuint target) {
    if (blit_ && RestoreBlitted(target)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    GLboolean blend = GL_FALSE, cull = GL_FALSE;
    glGetBooleanv(GL_BLEND, &blend);
    glGetBooleanv(GL_CULL_FACE, &cull);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_ALWAYS);
    restore_.Use();
    restore_.Set("uColor", static_cast<int>(kColorUnit - GL_TEXTURE0));
    restore_.Set("uDepth", static_cast<int>(kDepthUnit - GL_TEXTURE0));
    glActiveTexture(kColorUnit);
    glBindTexture(GL_TEXTURE_2D, color_);
    glActiveTexture(kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LEQUAL);
    if (blend) glEnable(GL_BLEND);
    if (cull) glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

// A driver may still refuse the blit (formats it names alike but keeps apart): the first one is
// checked, and a refused one leaves the picture to the shader from then on.
bool GlSceneCache::RestoreBlitted(GLuint target) {
    if (!blitChecked_)
        while (glGetError() != GL_NO_ERROR) {
        }
    if (turnedOver_) {
        BlitTurnedOver(fbo_, target);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (blitChecked_) return true;
    blitChecked_ = true;
    blit_ = glGetError() == GL_NO_ERROR;
    return blit_;
}

// A depth blit copies only when it takes every channel of the format, stencil too; the game
// draws none, so the stencil carried along is whatever the clear left.
void GlSceneCache::BlitTurnedOver(GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width_, height_, 0, height_, width_, 0,
                      GL_DEPTH_BUFFER_BIT | (stencil_ ? GL_STENCIL_BUFFER_BIT : 0), GL_NEAREST);
    glBlitFramebuffer(0, 0, width_, height_, 0, height_, width_, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The window keeps the frame as drawn. Should the driver refuse the blit, the picture is not
// kept: the next still frame fills the cache the upright way, for the shader to lay. Taken, the
// same formats go back the other way: the restore's blits need no check of their own.
void GlSceneCache::KeepFromWindow() {
    filling_ = false;
    while (glGetError() != GL_NO_ERROR) {
    }
    BlitTurnedOver(target_, fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    blitChecked_ = glGetError() == GL_NO_ERROR;
    if (blitChecked_) return;
    turnedOver_ = blit_ = false;
    valid_ = false;
}

}  // namespace engine::sdl
