// The scene cache on its own, in a window (Xvfb in CI): a picture of two depths is filled, the
// frame is spoilt, and the cache must give back every colour and depth where it was drawn.
#include "engine/sdl/GlSceneCache.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/sdl/SdlWindow.h"
#include "tests/support/HeldDisplay.h"
#include "tests/support/LibraryLeaks.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// An offscreen target with depths of 24 bits: the renderer's scene target has them.
class Target {
public:
    Target() {
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    ~Target() {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    GLuint fbo() const { return fbo_; }

private:
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
};

// Clears the bottom quarter of rows of the bound framebuffer to a colour and a depth.
void ClearBottomRows(float r, float g, float b, double depth) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kWidth, kHeight / 4);
    glClearColor(r, g, b, 1.0f);
    glClearDepth(depth);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glClearDepth(1.0);
}

struct Sample {
    std::array<int, 3> rgb;
    float depth;
};

Sample Read(GLuint target, int x, int y) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glReadBuffer(target == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    std::array<unsigned char, 4> rgba{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    float depth = -1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return {{rgba[0], rgba[1], rgba[2]}, depth};
}

TEST(GlSceneCacheTest, AStillPictureComesBackWithItsDepthsTheWayUpItWasDrawn) {
    if (!testsupport::DisplayNamed()) GTEST_SKIP() << "no X display: scripts/test starts one";
    ASSERT_TRUE(testsupport::HoldDisplay());
    [[maybe_unused]] const testsupport::IgnoreLibraryLeaks libraryLeaks;
    engine::sdl::SdlWindow window;
    ASSERT_EQ(window.Open("test", kWidth, kHeight, false), "");
    const Target offscreen;
    struct Case {
        const char* what;
        GLuint target;
        bool turnedOver;  // kept the window's way, copied to and from it
    };
    const Case cases[] = {{"the window", 0, true}, {"an offscreen target", offscreen.fbo(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::sdl::GlSceneCache cache;
        std::string error;
        ASSERT_TRUE(cache.Init(error)) << error;
        glViewport(0, 0, kWidth, kHeight);
        using Plan = engine::sdl::GlSceneCache::Plan;
        EXPECT_EQ(cache.Choose(7, kWidth, kHeight, 1, c.target), Plan::Direct) << "new: not yet held";
        ASSERT_EQ(cache.Choose(7, kWidth, kHeight, 1, c.target), Plan::Fill);
        EXPECT_EQ(cache.turnedOver(), c.turnedOver);
        // Sky blue over everything at the far depth; the bottom rows red and nearer.
        cache.BeginFill(engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
        ClearBottomRows(1.0f, 0.0f, 0.0f, 0.25);
        cache.Restore(c.target);
        const auto expectPicture = [&](const char* when) {
            SCOPED_TRACE(when);
            const Sample bottom = Read(c.target, kWidth / 2, 1), top = Read(c.target, kWidth / 2, kHeight - 2);
            EXPECT_EQ(bottom.rgb, (std::array<int, 3>{255, 0, 0}));
            EXPECT_NEAR(bottom.depth, 0.25f, 1e-5f);
            EXPECT_EQ(top.rgb, (std::array<int, 3>{0, 0, 255}));
            EXPECT_NEAR(top.depth, 1.0f, 1e-5f);
        };
        expectPicture("the frame it was filled in");
        // The next frame starts from whatever the last one left: here green, half way deep.
        glBindFramebuffer(GL_FRAMEBUFFER, c.target);
        glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
        glClearDepth(0.5);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClearDepth(1.0);
        ASSERT_EQ(cache.Choose(7, kWidth, kHeight, 1, c.target), Plan::Restore);
        cache.Restore(c.target);
        expectPicture("laid from the cache");
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

}  // namespace
