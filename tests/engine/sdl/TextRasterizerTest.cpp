#include "engine/sdl/TextRasterizer.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"

namespace {

using engine::sdl::FontLibrary;
using engine::sdl::GlyphCache;
using engine::sdl::GlyphQuad;
using engine::sdl::TextBlock;
using engine::sdl::TextLayout;
using engine::sdl::TextRasterizer;
using engine::sdl::TextRequest;

// Atlas texels with real coverage under a text's quads.
int Ink(const GlyphCache& glyphs, const TextBlock& block) {
    int ink = 0;
    for (const GlyphQuad& q : block.quads)
        for (int y = q.v; y < q.v + q.texelHeight; ++y)
            for (int x = q.u; x < q.u + q.texelWidth; ++x)
                ink +=
                    glyphs.pixels()[static_cast<size_t>(y) * GlyphCache::kSize + static_cast<size_t>(x)] > 32;
    return ink;
}

class TextRasterizerTest : public testing::Test {
protected:
    void SetUp() override {
        if (!fonts.ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    }
    TextBlock Lay(const TextRequest& request) {
        TextBlock block;
        EXPECT_TRUE(text.Lay(request, block));
        return block;
    }
    FontLibrary fonts;
    TextRasterizer text{fonts};
};

TEST_F(TextRasterizerTest, KoreanAndChineseHaveRealGlyphsAndOpenTheirFontOnlyThen) {
    Lay(TextRequest{.text = "Vantrel Добро пожаловать", .pixelSize = 32});
    EXPECT_EQ(fonts.facesOpened(), 1) << "Latin and Cyrillic need the first font alone";
    for (const char* sample : {"안녕하세요", "你好世界"}) {
        for (char32_t c : TextLayout::DecodeUtf8(sample)) {
            const int face = fonts.FaceFor(static_cast<Uint32>(c));
            ASSERT_GE(face, 0);
            EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.Font(face, 32, false, 0), static_cast<Uint32>(c)))
                << sample << " U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    EXPECT_GE(fonts.facesOpened(), 2) << "the CJK font, once a CJK character came";
    // Drawn, they differ from the boxes that characters no font has turn into.
    const TextBlock korean = Lay(TextRequest{.text = "안녕하세요", .pixelSize = 32});
    EXPECT_GT(Ink(text.glyphs(), korean), 200);
    const std::string unknown = TextLayout::EncodeUtf8(U"\U000F0001\U000F0002\U000F0003\U000F0004\U000F0005");
    const TextBlock boxes = Lay(TextRequest{.text = unknown, .pixelSize = 32});
    EXPECT_NE(Ink(text.glyphs(), korean), Ink(text.glyphs(), boxes));
}

TEST_F(TextRasterizerTest, WrapsAlignsAndOutlines) {
    TextRequest request{.text = "Research points per second", .pixelSize = 24};
    const TextBlock one = Lay(request);
    request.wrapWidth = static_cast<int>(one.width / 2);
    const TextBlock wrapped = Lay(request);
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_GE(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, one.width / 2 + 1);
    EXPECT_GT(wrapped.height, one.height);
    for (const GlyphQuad& q : wrapped.quads) EXPECT_LE(q.x + q.width, wrapped.width + 1.0f);

    // Right-aligned lines end at the same edge; left-aligned ones begin at the same edge.
    request.alignment = engine::TextAnchor::UpperRight;
    const TextBlock right = Lay(request);
    EXPECT_GT(right.quads.front().x, wrapped.quads.front().x) << "the shorter first line moves right";

    request.wrapWidth = 0;
    request.alignment = engine::TextAnchor::MiddleCenter;
    request.outlinePixels = 3;
    const TextBlock outlined = Lay(request);
    EXPECT_EQ(outlined.width, one.width + 6) << "the outline adds its width on each side";
    const auto outlines = std::count_if(outlined.quads.begin(), outlined.quads.end(),
                                        [](const GlyphQuad& q) { return q.outline; });
    EXPECT_EQ(static_cast<size_t>(outlines) * 2, outlined.quads.size()) << "an outline under every letter";
    EXPECT_TRUE(outlined.quads.front().outline) << "outlines first, so letters cover them";
}

TEST_F(TextRasterizerTest, ATextChangingSizeAndContentRasterisesNothingNewAfterTheFirstPass) {
    // A plus text shrinking as it flies, and a counter ticking: one flight with every character
    // the texts use, then nothing more is opened or rasterised.
    TextBlock block;
    const auto size = [](int i) { return 128.0f - static_cast<float>(i) * 0.29f; };  // between the steps too
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(
            text.Lay(TextRequest{.text = "+0123456789 RP", .pixelSize = size(i), .outlinePixels = 2}, block));
    // Per character and step: the letters, and the outline at two widths at most (2 pixels are 2
    // or 3 texels of the step, as the size shrinks towards the next).
    const long characters = 13, steps = static_cast<long>(std::size(GlyphCache::kSteps));
    EXPECT_LE(text.glyphs().glyphsRasterised(), characters * steps * 3);
    const long rasterised = text.glyphs().glyphsRasterised();
    const int opened = fonts.facesOpened();
    EXPECT_EQ(opened, 1);
    for (int i = 0; i < 400; ++i) {
        const std::string label = "+" + std::to_string(i * 7919 % 100000) + " RP";
        ASSERT_TRUE(text.Lay(TextRequest{.text = label, .pixelSize = size(i), .outlinePixels = 2}, block));
    }
    // Scaled, not merely reused: half the size is half as wide.
    ASSERT_TRUE(text.Lay(TextRequest{.text = "+12345 RP", .pixelSize = 100.0f}, block));
    const float full = block.width;
    ASSERT_TRUE(text.Lay(TextRequest{.text = "+12345 RP", .pixelSize = 50.0f}, block));
    EXPECT_NEAR(block.width, full / 2.0f, full * 0.02f) << "within the hinting of two size steps";
    EXPECT_EQ(text.glyphs().glyphsRasterised(), rasterised);
    EXPECT_EQ(fonts.facesOpened(), opened);
    ASSERT_TRUE(text.Lay(TextRequest{.text = "7", .pixelSize = 129.0f}, block));
    EXPECT_EQ(text.glyphs().glyphsRasterised(), rasterised) << "beyond the largest step it is enlarged";
}

TEST_F(TextRasterizerTest, AFullAtlasSaysSoAndStartsOverEmpty) {
    TextBlock block;
    std::u32string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) many.push_back(c);
    const std::string cjk = TextLayout::EncodeUtf8(many);
    bool filled = false;
    for (int step : GlyphCache::kSteps) {
        if (!text.Lay(TextRequest{.text = cjk, .pixelSize = static_cast<float>(step)}, block)) {
            filled = true;
            break;
        }
    }
    ASSERT_TRUE(filled) << "400 large CJK glyphs at every step do not fit 2048 squared";
    const auto generation = text.glyphs().generation();
    text.glyphs().Clear();
    EXPECT_NE(text.glyphs().generation(), generation);
    EXPECT_TRUE(text.Lay(TextRequest{.text = "Vantrel", .pixelSize = 40}, block));
    EXPECT_FALSE(block.quads.empty());
    EXPECT_EQ(text.Lay(TextRequest{.text = "", .pixelSize = 20}, block), true);
    EXPECT_TRUE(block.quads.empty());
}

}  // namespace

namespace {

// Long German texts in boxes they overflow at their size: they come back smaller and inside the
// box; one that fits keeps its size; and none goes under the smallest size it may take.
TEST_F(TextRasterizerTest, LayingWithinABoxShrinksOnlyWhatOverflowsAndStopsAtTheSmallestSize) {
    const struct {
        const char* text;
        int wrapWidth;
        float boxWidth, boxHeight;
    } overflowing[] = {
        {"Hinterradaufhängung", 0, 150.0f, 60.0f},    // one line, too wide
        {"Hinterradaufhängung", 150, 150.0f, 60.0f},  // one word wider than its wrap
        {"Dein Team hat in deiner Abwesenheit weitergearbeitet. Das hat es verdient:", 300, 300.0f, 70.0f},
    };
    for (const auto& c : overflowing) {
        TextRequest request{.text = c.text, .pixelSize = 40, .wrapWidth = c.wrapWidth, .outlinePixels = 2};
        TextBlock block;
        ASSERT_TRUE(text.LayWithin(request, c.boxWidth, c.boxHeight, 12.0f, block));
        EXPECT_LT(request.pixelSize, 40.0f) << c.text;
        EXPECT_GE(request.pixelSize, 12.0f) << c.text;
        EXPECT_LE(block.width - 4.0f, c.boxWidth) << c.text;
        EXPECT_LE(block.height - 4.0f, c.boxHeight) << c.text;
        // As large as fits: a size step up would overflow again (the search lands within 15 %).
        TextRequest larger = request;
        larger.pixelSize = std::floor(request.pixelSize * 1.15f);
        const TextBlock big = Lay(larger);
        EXPECT_TRUE(big.width - 4.0f > c.boxWidth || big.height - 4.0f > c.boxHeight) << c.text;
    }

    TextRequest fitting{.text = "Garage", .pixelSize = 40};
    TextBlock block;
    ASSERT_TRUE(text.LayWithin(fitting, 400.0f, 60.0f, 12.0f, block));
    EXPECT_EQ(fitting.pixelSize, 40.0f);
    const TextBlock plain = Lay(TextRequest{.text = "Garage", .pixelSize = 40});
    EXPECT_EQ(block.width, plain.width);

    TextRequest tooLong{.text = "Betriebsflüssigkeiten und Hinterradaufhängung", .pixelSize = 40};
    ASSERT_TRUE(text.LayWithin(tooLong, 60.0f, 40.0f, 20.0f, block));
    EXPECT_EQ(tooLong.pixelSize, 20.0f) << "no smaller than the least size, even if it overflows";
}

}  // namespace

namespace {

// The atlas sends and zeroes only the rows glyphs have reached: a fresh one has nothing to send,
// a text sends its shelf (with the gap that scaled drawing samples), and starting over clears
// what was used, not the whole atlas.
TEST_F(TextRasterizerTest, OnlyTheRowsGlyphsReachedAreSentAndCleared) {
    GlyphCache& glyphs = text.glyphs();
    glyphs.Clear();
    EXPECT_GE(glyphs.dirtyTop(), glyphs.dirtyBottom()) << "an empty atlas sends nothing";
    TextBlock block;
    ASSERT_TRUE(text.Lay(TextRequest{.text = "Vantrel", .pixelSize = 30}, block));
    ASSERT_FALSE(block.quads.empty());
    int lowest = 0;
    for (const GlyphQuad& q : block.quads) {
        EXPECT_LE(glyphs.dirtyTop(), std::max(q.v - 1, 0)) << "the gap above the glyph is sent too";
        EXPECT_LE(q.v + q.texelHeight, glyphs.dirtyBottom() - 1) << "and the gap below it";
        lowest = std::max(lowest, q.v + q.texelHeight);
    }
    EXPECT_LT(glyphs.dirtyBottom(), GlyphCache::kSize / 8) << "one shelf, not the atlas";
    const int sent = glyphs.dirtyBottom();
    glyphs.TakeDirty();
    EXPECT_GT(Ink(glyphs, block), 50);
    glyphs.Clear();
    EXPECT_EQ(glyphs.dirtyTop(), 0);
    EXPECT_GE(glyphs.dirtyBottom(), lowest) << "everything drawn before is sent again, empty";
    EXPECT_LE(glyphs.dirtyBottom(), sent);
    EXPECT_EQ(Ink(glyphs, block), 0) << "the old glyphs are gone from the atlas";
}

}  // namespace
