// A label laid out for drawing at a text scale: as large as the scale asks where its rectangle has
// room, and never smaller than the same label at a scale of 1 where it has not.
#include "engine/sdl/LabelLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace {

using engine::sdl::LabelLayout;

class LabelLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        if (!fonts.ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    }
    // The size the label ended at, and whether it fits its rectangle.
    std::pair<float, bool> Lay(const engine::Text& text, engine::Rect box, float textScale) {
        engine::UiNode node;
        node.screen = box;
        node.textScale = textScale;
        LabelLayout layout = LabelLayout::For(text, node);
        EXPECT_TRUE(layout.Lay(rasterizer, node, block));
        const bool fits = block.width <= box.width + 1.0f && block.height <= box.height + 1.0f;
        return {layout.request.pixelSize, fits};
    }
    engine::sdl::FontLibrary fonts;
    engine::sdl::TextRasterizer rasterizer{fonts};
    engine::sdl::TextBlock block;
};

TEST_F(LabelLayoutTest, ALabelWithRoomGrowsByTheScale) {
    engine::Text text;
    text.text = "Cost: 5.86M";
    text.fontSize = 30.0f;
    text.wrap = false;
    const engine::Rect roomy{0.0f, 0.0f, 600.0f, 100.0f};
    EXPECT_EQ(Lay(text, roomy, 1.0f), std::make_pair(30.0f, true));
    EXPECT_EQ(Lay(text, roomy, 1.5f), std::make_pair(45.0f, true));
}

// However tight the rectangle, the enlarged label may shrink as far as the plain one: what fitted
// at 100 % fits at 150 %, at about the size it had (the search for the size that fits lands
// within 15 % of the largest, from wherever it starts).
TEST_F(LabelLayoutTest, ATightLabelShrinksAsFarAsAtTheScaleOfOne) {
    struct Case {
        const char* words;
        bool wrap;
        float minFontScale;
        engine::Rect box;
    };
    const Case cases[] = {
        {"Cost: 191.61T", false, 0.5f, {0, 0, 150, 40}},  // down to about 60 % at 100 %
        {"Front Suspension", false, 0.5f, {0, 0, 200, 60}},
        {"Colour-blind safe palette", true, 0.5f, {0, 0, 160, 80}},  // wraps onto two lines
        {"Engineering", false, 1.0f, {0, 0, 400, 60}},               // keeps its size, fits at 100 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        engine::Text text;
        text.text = c.words;
        text.fontSize = 40.0f;
        text.wrap = c.wrap;
        text.minFontScale = c.minFontScale;
        const auto [plainSize, plainFits] = Lay(text, c.box, 1.0f);
        ASSERT_TRUE(plainFits);
        const auto [largeSize, largeFits] = Lay(text, c.box, 1.5f);
        EXPECT_TRUE(largeFits);
        EXPECT_GE(largeSize, 0.85f * plainSize);
    }
}

// The block's place in its rectangle, which the renderer draws at and the text audit measures at:
// y grows upwards, so an upper alignment puts the block against the rectangle's top; whole pixels.
TEST(LabelLayoutCorner, TheBlockSitsWhereItsAlignmentSaysOnWholePixels) {
    const engine::Rect area{10.3f, 20.0f, 301.0f, 100.0f};
    const engine::Vector2 size(100.0f, 40.0f);
    struct Case {
        engine::TextAnchor alignment;
        float x, y;
    };
    for (const Case& expected : {Case{engine::TextAnchor::UpperLeft, 10.0f, 80.0f},
                                 Case{engine::TextAnchor::MiddleCenter, 111.0f, 50.0f},
                                 Case{engine::TextAnchor::LowerRight, 211.0f, 20.0f}}) {
        const engine::Vector2 corner = LabelLayout::Corner(area, size, expected.alignment);
        EXPECT_EQ(corner.x, expected.x) << static_cast<int>(expected.alignment);
        EXPECT_EQ(corner.y, expected.y) << static_cast<int>(expected.alignment);
    }
}

}  // namespace
