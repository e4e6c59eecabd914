// A building panel in the real window at the largest text in the colour-blind palette, on the
// phone and on the tall screen: the buy buttons blue, their costs drawn inside them. With
// VANTREL_SCREENSHOT_DIR set, the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "economy/MoneyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/DisplayPanel.h"
#include "tests/support/StagedShot.h"
#include "tests/support/UpgradePanels.h"
#include "tests/support/WindowPicture.h"
#include "ui/DisplayOptionsController.h"
#include "ui/DisplayPanelController.h"
#include "ui/OptionsPanelController.h"
#include "ui/UIController.h"

namespace {

using DisplayScreenshot = testsupport::ScreenSizeWindowTest;

// The money for the second part's level and not the first's: one button of each look.
constexpr double RESEARCH_POINTS = 1e10;

TEST_P(DisplayScreenshot, ABuildingPanelAtTheLargestTextInTheColourBlindPalette) {
    const auto [width, height] = GetParam();
    engine::Rect unaffordable, affordable, cost;
    const auto stage = [](engine::World&) {
        vantrel::DisplayOptionsController& options = *vantrel::DisplayOptionsController::Instance();
        options.SetTextPercent(vantrel::DisplayOptionsController::MAX_TEXT_PERCENT);
        options.SetPalette(vantrel::DisplayPalette::ColourBlind);
        testsupport::PlayForAWhile();
        vantrel::MoneyController::Instance()->SetResearchPoints(RESEARCH_POINTS);
        testsupport::OpenPanel(testsupport::kCarParts);
    };
    const auto watch = [&](engine::World&) {
        const auto& rows = vantrel::UIController::Instance()->PartRows;
        const auto rect = [](const engine::Component& c) {
            return c.gameObject().GetComponent<engine::RectTransform>()->screenRect();
        };
        unaffordable = rect(*rows[0].button);
        affordable = rect(*rows[1].button);
        cost = rect(*rows[1].costText);
    };
    const testsupport::WindowPicture picture =
        testsupport::ShootStaged(folder.path(), width, height,
                                 {.name = "panel-car-parts-150-colour-blind",
                                  .stageAt = 1.0,
                                  .shootAt = 2.6,
                                  .stage = stage,
                                  .watch = watch});
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const engine::sdl::PngImage& image = picture.image;
    ASSERT_EQ(image.width, width);
    ASSERT_GT(affordable.width, 0.0f);

    const auto box = [height = height](const engine::Rect& r) { return testsupport::PictureBox(r, height); };
    const auto count = [&](const engine::Rect& r, unsigned rgb) {
        return testsupport::Count(image, box(r),
                                  [rgb](const std::uint8_t* p) { return testsupport::Near(p, rgb, 24); });
    };
    // The affordable button is the palette's blue; the other the same blue darkened (its tint
    // over the row), so the two differ in brightness and not in hue alone; neither is green.
    EXPECT_GT(count(affordable, 0x0072B2), testsupport::Area(box(affordable)) / 3);
    EXPECT_GT(count(unaffordable, 0x04314E), testsupport::Area(box(unaffordable)) / 3);
    EXPECT_EQ(count(affordable, 0x27AE60) + count(unaffordable, 0x27AE60), 0);
    // Its cost's letters are drawn, inside the button.
    const int letters = testsupport::Count(image, box(affordable), testsupport::Light);
    EXPECT_GT(letters, testsupport::Area(box(affordable)) / 100);
    EXPECT_TRUE(cost.xMin() >= affordable.xMin() && cost.xMax() <= affordable.xMax())
        << "the cost's rectangle";
}

// The display panel itself at the largest text, for a person to look at: inside the screen.
TEST_P(DisplayScreenshot, TheDisplayPanelAtTheLargestText) {
    const auto [width, height] = GetParam();
    engine::Rect panelBox;
    const auto stage = [](engine::World&) {
        vantrel::DisplayOptionsController& options = *vantrel::DisplayOptionsController::Instance();
        options.SetTextPercent(vantrel::DisplayOptionsController::MAX_TEXT_PERCENT);
        options.SetPalette(vantrel::DisplayPalette::ColourBlind);
        options.SetNotation(vantrel::NumberNotation::Scientific);
        vantrel::OptionsPanelController::Instance()->Open();
        vantrel::DisplayPanelController::Instance()->Open();
    };
    const auto watch = [&panelBox](engine::World& world) {
        panelBox =
            world.scene().Find(scene::kDisplayBox)->GetComponent<engine::RectTransform>()->screenRect();
    };
    const testsupport::WindowPicture picture = testsupport::ShootStaged(
        folder.path(), width, height,
        {.name = "display-panel-150", .stageAt = 1.0, .shootAt = 2.0, .stage = stage, .watch = watch});
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    ASSERT_GT(panelBox.width, 0.0f);
    EXPECT_TRUE(testsupport::OnScreen(panelBox, width, height));
    const testsupport::PixelBox box = testsupport::PictureBox(panelBox, height);
    EXPECT_GT(testsupport::Count(picture.image, box, testsupport::Light), testsupport::Area(box) / 200)
        << "its texts";
    EXPECT_GT(testsupport::Count(picture.image, box, testsupport::Yellow), 0) << "its headings";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, DisplayScreenshot, testsupport::PhoneAndTallScreen(),
                         testsupport::ScreenSizeName);

}  // namespace
