// The largest text size against the panels' rectangles: every label that fits its rectangle at
// 100 % still fits it at 150 %, laid out by the fonts and the rules the window draws with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LabelLayout.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "scene/DisplayPanel.h"
#include "scene/OptionsPanel.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/UpgradePanels.h"
#include "ui/DisplayOptionsController.h"
#include "ui/DisplayPanelController.h"
#include "ui/OptionsPanelController.h"

namespace {

using engine::sdl::LabelLayout;
using engine::sdl::TextBlock;

// Runs once per screen size, the parameter being width and height in pixels. Each label is
// measured twice, and only one that the larger text size pushes out of its rectangle counts
// against the panel.
class TextSizeFit : public testing::TestWithParam<std::pair<int, int>> {
protected:
    // A skip raised in SetUp keeps the test body from running, so nothing is measured without
    // fonts.
    void SetUp() override {
        if (!fonts.ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    }

    // Whether the label, laid out at the text scale, spills over its rectangle by more than a
    // pixel's rounding.
    bool Overflows(engine::UiNode node, float textScale) {
        // The node is taken by value: the scale set here stays in this copy, and the caller can
        // measure the same node again at another scale.
        node.textScale = textScale;
        // The cast is unchecked, so callers must pass only nodes whose graphic is a Text, as the
        // loop below does.
        const auto& text = static_cast<const engine::Text&>(*node.graphic);
        LabelLayout layout = LabelLayout::For(text, node);
        // A layout that fails is tried once more with the glyphs cleared; a second failure fails
        // the test.
        if (!layout.Lay(rasterizer, node, block)) {
            rasterizer.glyphs().Clear();
            EXPECT_TRUE(layout.Lay(rasterizer, node, block));
        }
        // The outline counts on both sides and is taken off before comparing. With an outline of 3
        // the pad is 6: in a rectangle 200 wide, a block of 207 still fits (201 is not above 201)
        // and one of 208 spills.
        const float pad = 2.0f * static_cast<float>(layout.request.outlinePixels);
        return block.width - pad > node.screen.width + 1.0f || block.height - pad > node.screen.height + 1.0f;
    }

    // The labels on screen now that spill over at 150 % and not at 100 %, as "path WxH" lines.
    std::vector<std::string> SpilledByTheLargestSize(engine::World& world) {
        std::vector<engine::UiNode> nodes;
        engine::UiLayout::Build(world, nodes);
        std::vector<std::string> spilled;
        int checked = 0;
        for (const engine::UiNode& node : nodes) {
            const auto* text = dynamic_cast<const engine::Text*>(node.graphic);
            if (text == nullptr || text->text.empty() || !text->enabled) continue;
            // A label placed by its anchor alone has no rectangle to fit.
            if (node.screen.width <= 0.0f || node.screen.height <= 0.0f) continue;
            ++checked;
            // The 100 % layout is done only for labels that spill at 150 %. One that spills at
            // both sizes is left out, since the larger text did not cause it.
            if (Overflows(node, 1.5f) && !Overflows(node, 1.0f))
                spilled.push_back(text->gameObject().name() + " \"" + text->text + "\"");
        }
        // Guards against an empty list that only means nothing was measured: at least 11 labels
        // must have been laid out.
        EXPECT_GT(checked, 10);
        return spilled;
    }

    // Must stay declared before the rasterizer, which is constructed from it.
    engine::sdl::FontLibrary fonts;
    engine::sdl::TextRasterizer rasterizer{fonts};
    TextBlock block;
};

TEST_P(TextSizeFit, NoLabelOfAPanelSpillsOverAtTheLargestSize) {
    const auto [width, height] = GetParam();
    testsupport::GameWorld game(*engine::DateTime::FromParts(2026, 12, 23, 10));
    engine::Screen::Of(game.world).SetSize(width, height);
    game.StartUp();
    testsupport::Fingers fingers(game.world, game.clock);
    fingers.Idle(1.2f);
    testsupport::PlayForAWhile();
    for (const testsupport::PanelToOpen& panel :
         {testsupport::kCarParts, testsupport::kGarage, testsupport::kOffice, testsupport::kHire,
          testsupport::kSponsors, testsupport::kPaintJobs, testsupport::kPaintGarage, testsupport::kDyno,
          testsupport::kStats, testsupport::kAero}) {
        SCOPED_TRACE(panel.name);
        testsupport::OpenPanel(panel);
        // Gives the opened panel a second of game time before its labels are measured.
        fingers.Idle(1.0f);
        EXPECT_EQ(SpilledByTheLargestSize(game.world), std::vector<std::string>{});
    }
    // These two open through their own controllers and are measured at once, with no idle time
    // between.
    vantrel::OptionsPanelController::Instance()->Open();
    EXPECT_EQ(SpilledByTheLargestSize(game.world), std::vector<std::string>{}) << "the options panel";
    vantrel::DisplayPanelController::Instance()->Open();
    EXPECT_EQ(SpilledByTheLargestSize(game.world), std::vector<std::string>{}) << "the display panel";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, TextSizeFit,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2400}), [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
