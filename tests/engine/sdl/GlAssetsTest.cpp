// Pictures made in code may leave memory once uploaded: the GL copy must then hold them whole,
// and a picture given again must go up again.
#include "engine/sdl/GlAssets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/support/HeldDisplay.h"
#include "tests/support/LibraryLeaks.h"

namespace {

std::vector<std::uint8_t> Gradient(int width, int height, int seed) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width * height * 4));
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7 + static_cast<size_t>(seed));
    return rgba;
}

std::vector<std::uint8_t> Uploaded(GLuint id, int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width * height * 4));
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

TEST(GlAssetsTest, AReleasedPictureLivesOnInGlAndGoesUpAgainWhenGivenAnew) {
    if (!testsupport::DisplayNamed()) GTEST_SKIP() << "no X display: scripts/test starts one";
    ASSERT_TRUE(testsupport::HoldDisplay());
    [[maybe_unused]] const testsupport::IgnoreLibraryLeaks libraryLeaks;
    engine::sdl::SdlWindow window;
    ASSERT_EQ(window.Open("test", 32, 32, false), "");
    // Odd sizes: rows that are no multiple of four bytes must come out whole.
    constexpr int kWidth = 13, kHeight = 7;
    struct Case {
        const char* what;
        bool release;
    };
    for (const Case c : {Case{"kept", false}, Case{"released", true}}) {
        SCOPED_TRACE(c.what);
        engine::Texture texture(kWidth, kHeight);
        texture.SetPixels(Gradient(kWidth, kHeight, 1));
        texture.releaseAfterUpload = c.release;
        const GLuint id = engine::sdl::GlAssets::TextureId(texture);
        EXPECT_EQ(texture.pixels().empty(), c.release);
        EXPECT_EQ(Uploaded(id, kWidth, kHeight), Gradient(kWidth, kHeight, 1));
        texture.SetPixels(Gradient(kWidth, kHeight, 2));
        EXPECT_EQ(engine::sdl::GlAssets::TextureId(texture), id);
        EXPECT_EQ(Uploaded(id, kWidth, kHeight), Gradient(kWidth, kHeight, 2));
    }
}

}  // namespace
