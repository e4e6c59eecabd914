#include "engine/sdl/GlMultisampleTarget.h"

namespace engine::sdl {

GlMultisampleTarget::~GlMultisampleTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

bool GlMultisampleTarget::Ensure(int width, int height, int samples) {
    if (framebuffer_ != 0 && width == width_ && height == height_ && samples == samples_) return complete_;
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    // A refused size or count shows as an error: start from none, so an older one is not taken for it.
    while (glGetError() != GL_NO_ERROR) {
    }
    // The colour format is the resolve target's: a multisampled blit may not convert formats.
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color_);
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    given_ = 0;
    if (complete_) glGetIntegerv(GL_SAMPLES, &given_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    while (glGetError() != GL_NO_ERROR) complete_ = false;
    return complete_;
}

}  // namespace engine::sdl
