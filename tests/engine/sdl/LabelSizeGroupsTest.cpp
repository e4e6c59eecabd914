// Labels of one size group drawn at one share of their own size: that of the one that shrinks
// most to fit ("Soundeffekte" beside "Musik"); labels outside the group, or in another, as alone.
#include "engine/sdl/LabelSizeGroups.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace {

using engine::sdl::LabelLayout;

const engine::Rect kRow{0.0f, 0.0f, 200.0f, 100.0f};

class LabelSizeGroupsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!fonts.ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    }
    engine::Text& Label(const char* words, float fontSize, const char* group, float minFontScale = 0.5f) {
        engine::Text& text = texts.emplace_back();
        text.text = words;
        text.fontSize = fontSize;
        text.wrap = false;
        text.bold = true;
        text.minFontScale = minFontScale;
        text.sizeGroup = group;
        engine::UiNode& node = nodes.emplace_back();
        node.graphic = &text;
        node.screen = kRow;
        return text;
    }
    // The size a label is drawn at, with the groups measured over every label; and whether it fits.
    std::pair<float, bool> Drawn(size_t index, const engine::sdl::LabelSizeGroups* groups) {
        const engine::UiNode& node = nodes[index];
        const auto& text = static_cast<const engine::Text&>(*node.graphic);
        LabelLayout layout = LabelLayout::For(text, node);
        if (groups != nullptr) groups->Apply(text, layout);
        EXPECT_TRUE(layout.Lay(rasterizer, node, block));
        return {layout.request.pixelSize,
                block.width <= kRow.width + 1.0f && block.height <= kRow.height + 1.0f};
    }
    engine::sdl::FontLibrary fonts;
    engine::sdl::TextRasterizer rasterizer{fonts};
    engine::sdl::TextBlock block;
    std::deque<engine::Text> texts;  // the nodes point at them
    std::vector<engine::UiNode> nodes;
};

TEST_F(LabelSizeGroupsTest, AGroupTakesTheShareOfItsTightestLabel) {
    Label("Soundeffekte", 50.0f, "rows");  // too wide for the row at 50
    Label("Musik", 50.0f, "rows");         // fits at 50 alone
    Label("Musik", 40.0f, "rows");         // a smaller neighbour keeps its proportion
    Label("Musik", 50.0f, "rows", 1.0f);   // one that keeps its size whatever happens
    Label("Musik", 50.0f, "");             // no group
    Label("Musik", 50.0f, "tabs");         // another group
    std::vector<float> alone;
    for (size_t i = 0; i < nodes.size(); ++i) alone.push_back(Drawn(i, nullptr).first);
    ASSERT_LT(alone[0], 45.0f) << "the long word shrinks to fit";
    ASSERT_EQ(alone[1], 50.0f);

    engine::sdl::LabelSizeGroups groups;
    ASSERT_TRUE(groups.Measure(rasterizer, nodes));
    std::vector<float> drawn;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const auto [size, fits] = Drawn(i, &groups);
        EXPECT_TRUE(fits) << "label " << i << " at " << size;
        drawn.push_back(size);
    }
    EXPECT_NEAR(drawn[0], alone[0], 0.01f) << "the tightest label is drawn as alone";
    EXPECT_NEAR(drawn[1], drawn[0], 0.01f) << "its neighbour of the same size comes down with it";
    EXPECT_NEAR(drawn[2] / 40.0f, drawn[0] / 50.0f, 0.01f);
    EXPECT_EQ(drawn[3], 50.0f) << "never below its own smallest size";
    EXPECT_EQ(drawn[4], 50.0f);
    EXPECT_EQ(drawn[5], 50.0f);
}

// A frame without the long word gives the row names back their full size: the shares are the
// frame's, not kept from before.
TEST_F(LabelSizeGroupsTest, EachMeasureStartsAfresh) {
    engine::Text& longWord = Label("Soundeffekte", 50.0f, "rows");
    Label("Musik", 50.0f, "rows");
    engine::sdl::LabelSizeGroups groups;
    ASSERT_TRUE(groups.Measure(rasterizer, nodes));
    ASSERT_LT(Drawn(1, &groups).first, 45.0f);
    longWord.text = "Sons";
    ASSERT_TRUE(groups.Measure(rasterizer, nodes));
    EXPECT_EQ(Drawn(0, &groups).first, 50.0f);
    EXPECT_EQ(Drawn(1, &groups).first, 50.0f);
}

}  // namespace
