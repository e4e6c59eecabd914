#include "engine/sdl/GlSceneCache.h"

namespace engine::sdl {

namespace {

// A full-screen triangle from the vertex index alone.
const char* const kRestoreVertex = R"(#version 330 core
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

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
    if (!restore_.Build(kRestoreVertex, kRestoreFragment, error)) return false;
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glGenTextures(1, &depth_);
    glGenVertexArrays(1, &vao_);
    return true;
}

bool GlSceneCache::Resize(int width, int height, int samples) {
    width_ = width;
    height_ = height;
    samples_ = samples;
    if (samples > 1) return multisampled_.Ensure(width, height, samples);
    // On the restore's own texture units: the lit shader's texture and shadow map stay bound.
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glActiveTexture(kColorUnit);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    NearestClamped();
    glActiveTexture(kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    // Floating point keeps every depth as drawn, whatever the depth buffer laid into holds (24
    // bits, or 32 as Mesa's software visuals give): what moves meets what stands exactly as if
    // both had been drawn in the same frame.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, width, height, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    NearestClamped();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glActiveTexture(static_cast<GLenum>(unit));
    return true;
}

GlSceneCache::Plan GlSceneCache::Choose(std::uint64_t key, int width, int height, int samples) {
    const bool sameSize = width == width_ && height == height_ && samples == samples_;
    if (valid_ && sameSize && key == cached_) return Plan::Restore;
    const bool steady = key == last_;
    last_ = key;
    if (!steady) return Plan::Direct;
    // The textures are made the first time a still view is cached: a game that never holds
    // still (or tests that draw one frame) never pays for them. A refused multisampled cache is
    // tried again at the next change of size or samples, not every frame.
    if (!sameSize) usable_ = Resize(width, height, samples);
    valid_ = usable_;
    if (!usable_) return Plan::Direct;
    cached_ = key;
    return Plan::Fill;
}

void GlSceneCache::BeginFill(const Color& sky) {
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? multisampled_.framebuffer() : fbo_);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlSceneCache::Restore(GLuint target) {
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

// A single-sample target may be the window's, whose depth format is not ours: the picture is laid
// by a shader that writes the depths, not by a blit, which would need the formats to match.
void GlSceneCache::RestoreDrawn(GLuint target) {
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

}  // namespace engine::sdl
