#include "engine/sdl/TextRasterizer.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"

namespace {

using engine::sdl::FontLibrary;
using engine::sdl::TextLayout;
using engine::sdl::TextRasterizer;
using engine::sdl::TextRequest;

// Pixels with any coverage.
int Ink(const engine::Texture& texture) {
    int ink = 0;
    for (size_t i = 3; i < texture.pixels().size(); i += 4) ink += texture.pixels()[i] > 32 ? 1 : 0;
    return ink;
}

class TextRasterizerTest : public testing::Test {
protected:
    void SetUp() override {
        if (!fonts.ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    }
    FontLibrary fonts;
    TextRasterizer text{fonts};
};

TEST_F(TextRasterizerTest, KoreanAndChineseHaveRealGlyphs) {
    const auto& chain = fonts.Chain(32, false);
    for (const char* sample : {"안녕하세요", "你好世界", "Добро пожаловать", "Vantrel"}) {
        for (char32_t c : TextLayout::DecodeUtf8(sample)) {
            if (c == U' ') continue;
            TTF_Font* font = fonts.FontFor(static_cast<Uint32>(c), chain);
            ASSERT_NE(font, nullptr);
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)))
                << sample << " U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    // Drawn, they differ from the boxes that characters no font has turn into.
    TextRequest korean{.text = "안녕하세요", .pixelSize = 32};
    TextRequest boxes{.text = TextLayout::EncodeUtf8(U"\U000F0001\U000F0002\U000F0003\U000F0004\U000F0005"),
                      .pixelSize = 32};
    const auto good = text.Render(korean), missing = text.Render(boxes);
    ASSERT_TRUE(good.texture);
    EXPECT_GT(Ink(*good.texture), 200);
    if (missing.texture) {
        EXPECT_NE(good.texture->pixels(), missing.texture->pixels());
    }
}

TEST_F(TextRasterizerTest, WrapsAlignsAndOutlines) {
    TextRequest request{.text = "Research points per second", .pixelSize = 24};
    const auto one = text.Render(request);
    request.wrapWidth = one.width / 2;
    const auto wrapped = text.Render(request);
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_GE(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, one.width / 2 + 1);
    EXPECT_GT(wrapped.height, one.height);

    request.wrapWidth = 0;
    request.outlinePixels = 3;
    request.color = engine::colors::kWhite;
    request.outlineColor = engine::colors::kBlack;
    const auto outlined = text.Render(request);
    EXPECT_EQ(outlined.width, one.width + 6) << "the outline adds its width on each side";
    // Some pixels are the dark outline, some the white letters.
    int dark = 0, light = 0;
    const auto& px = outlined.texture->pixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        if (px[i + 3] < 200) continue;
        if (px[i] < 60)
            ++dark;
        else if (px[i] > 200)
            ++light;
    }
    EXPECT_GT(dark, 50);
    EXPECT_GT(light, 50);
}

TEST_F(TextRasterizerTest, CachesByContentAndForgetsUnusedTexts) {
    TextRequest request{.text = "Clicks: 1", .pixelSize = 20};
    const engine::Texture* first = text.Get(request).texture.get();
    EXPECT_EQ(text.Get(request).texture.get(), first);
    request.text = "Clicks: 2";
    EXPECT_NE(text.Get(request).texture.get(), first);
    EXPECT_EQ(text.cachedCount(), 2u);
    for (int frame = 0; frame < 400; ++frame) {
        text.Get(request);
        text.EndFrame();
    }
    EXPECT_EQ(text.cachedCount(), 1u) << "the counter's old text is gone";
    EXPECT_EQ(text.Get(TextRequest{.text = "", .pixelSize = 20}).texture, nullptr);
}

}  // namespace
