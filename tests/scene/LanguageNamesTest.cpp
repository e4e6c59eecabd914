// The languages' own names on the options panel's chips, laid out with the real fonts as the window
// draws them (each label's fit, then its size group's): every name on one line inside its chip and
// all of them at one size, the longest ("bahasa Indonesia") setting it, at the phone size, on
// smaller windows and on a tall screen, at the plain text size and the largest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LabelLayout.h"
#include "engine/sdl/LabelSizeGroups.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "scene/OptionsPanel.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/StagedShot.h"
#include "ui/OptionsPanelController.h"

namespace {

using engine::sdl::LabelLayout;

// A name as drawn: its size in pixels, its lines and its width against its chip's label area.
struct DrawnName {
    std::string text;
    float fullSize = 0.0f;  // its size unshrunk
    float pixelSize = 0.0f;
    int lines = 0;
    float width = 0.0f, boxWidth = 0.0f;
};

class LanguageNames : public testing::TestWithParam<testsupport::ScreenSize> {
protected:
    void SetUp() override {
        if (!fonts.ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    }

    // The language chips' labels of the open panel, at the text scale, as GlUiRenderer draws them.
    std::vector<DrawnName> Drawn(engine::World& world, float textScale) {
        std::vector<engine::UiNode> nodes;
        engine::UiLayout::Build(world, nodes);
        for (engine::UiNode& node : nodes) node.textScale = textScale;
        engine::sdl::LabelSizeGroups groups;
        if (!groups.Measure(rasterizer, nodes)) {
            rasterizer.glyphs().Clear();
            EXPECT_TRUE(groups.Measure(rasterizer, nodes));
        }
        const engine::Transform& grid = world.scene().Find(scene::kLanguages)->transform();
        std::vector<DrawnName> drawn;
        for (const engine::UiNode& node : nodes) {
            const auto* text = dynamic_cast<const engine::Text*>(node.graphic);
            const engine::Transform* chip = node.rect->gameObject().transform().parent();
            if (text == nullptr || chip == nullptr || chip->parent() != &grid) continue;
            LabelLayout layout = LabelLayout::For(*text, node);
            const float fullSize = layout.request.pixelSize;
            groups.Apply(*text, layout);
            if (!layout.Lay(rasterizer, node, block)) {
                rasterizer.glyphs().Clear();
                EXPECT_TRUE(layout.Lay(rasterizer, node, block));
            }
            drawn.push_back({text->text, fullSize, layout.request.pixelSize, block.lineCount, block.width,
                             node.screen.width});
        }
        return drawn;
    }

    engine::sdl::FontLibrary fonts;
    engine::sdl::TextRasterizer rasterizer{fonts};
    engine::sdl::TextBlock block;
};

TEST_P(LanguageNames, EveryNameFitsOneLineAtTheSizeTheLongestNeeds) {
    const auto [width, height] = GetParam();
    testsupport::GameWorld game;
    engine::Screen::Of(game.world).SetSize(width, height);
    game.StartUp();
    testsupport::Fingers fingers(game.world, game.clock);
    fingers.Idle(1.2f);  // the language is chosen within the first second
    vantrel::OptionsPanelController::Instance()->Open();
    fingers.Idle(0.5f);
    for (const float textScale : {1.0f, 1.5f}) {
        SCOPED_TRACE(textScale);
        const std::vector<DrawnName> names = Drawn(game.world, textScale);
        ASSERT_EQ(names.size(), 15u);
        float widest = 0.0f;
        for (const DrawnName& name : names) {
            EXPECT_EQ(name.lines, 1) << name.text;
            EXPECT_LE(name.width, name.boxWidth + 1.0f) << name.text;
            EXPECT_EQ(name.pixelSize, names.front().pixelSize)
                << name.text << " is drawn at another size than " << names.front().text;
            widest = std::max(widest, name.width / name.boxWidth);
        }
        // Brought down no further than the longest name needs: it all but fills its chip.
        if (names.front().pixelSize < names.front().fullSize) {
            EXPECT_GT(widest, 0.85f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LanguageNames,
                         testing::Values(testsupport::ScreenSize{540, 960}, testsupport::ScreenSize{360, 640},
                                         testsupport::ScreenSize{270, 480},
                                         testsupport::ScreenSize{1080, 2400}),
                         testsupport::ScreenSizeName);

}  // namespace
