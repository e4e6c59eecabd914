// A building panel in the real window at the largest text in the colour-blind palette, on the
// phone and on the tall screen: the buy buttons blue, their costs drawn inside them. With
// VANTREL_SCREENSHOT_DIR set, the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "economy/MoneyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/DisplayPanel.h"
#include "scene/GameScene.h"
#include "services/LanguageController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UpgradePanels.h"
#include "tests/support/WindowPicture.h"
#include "ui/DisplayOptionsController.h"
#include "ui/DisplayPanelController.h"
#include "ui/OptionsPanelController.h"
#include "ui/UIController.h"

namespace {

class DisplayScreenshot : public testsupport::WindowTest<testing::TestWithParam<std::pair<int, int>>> {
protected:
    testsupport::TempFolder folder;
};

// The money for the second part's level and not the first's: one button of each look.
constexpr double RESEARCH_POINTS = 1e10;

TEST_P(DisplayScreenshot, ABuildingPanelAtTheLargestTextInTheColourBlindPalette) {
    const auto [width, height] = GetParam();
    engine::sdl::WindowOptions window;
    window.width = width;
    window.height = height;
    window.screenshot =
        testsupport::PicturePath(folder.path(), "panel-car-parts-150-colour-blind", width, height).string();
    window.screenshotAfter = 2.6;
    bool opened = false;
    engine::Rect unaffordable, affordable, cost;
    window.beforeFrame = [&](engine::World& world, float) {
        if (opened) {
            const auto& rows = vantrel::UIController::Instance()->PartRows;
            const auto rect = [](const engine::Component& c) {
                return c.gameObject().GetComponent<engine::RectTransform>()->screenRect();
            };
            unaffordable = rect(*rows[0].button);
            affordable = rect(*rows[1].button);
            cost = rect(*rows[1].costText);
            return;
        }
        if (world.time().unscaledTime < 1.0 || vantrel::LanguageController::Instance() == nullptr) return;
        vantrel::DisplayOptionsController& options = *vantrel::DisplayOptionsController::Instance();
        options.SetTextPercent(vantrel::DisplayOptionsController::MAX_TEXT_PERCENT);
        options.SetPalette(vantrel::DisplayPalette::ColourBlind);
        testsupport::PlayForAWhile();
        vantrel::MoneyController::Instance()->SetResearchPoints(RESEARCH_POINTS);
        testsupport::OpenPanel(testsupport::kCarParts);
        opened = true;
    };
    const testsupport::WindowPicture picture = testsupport::RunToPicture(window, scene::BuildGameScene);
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const engine::sdl::PngImage& image = picture.image;
    ASSERT_EQ(image.width, width);
    ASSERT_GT(affordable.width, 0.0f);

    const auto box = [&](const engine::Rect& r) {
        return testsupport::PixelBox{static_cast<int>(r.xMin()), static_cast<int>(height - r.yMax()),
                                     static_cast<int>(r.xMax()), static_cast<int>(height - r.yMin())};
    };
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
    engine::sdl::WindowOptions window;
    window.width = width;
    window.height = height;
    window.screenshot = testsupport::PicturePath(folder.path(), "display-panel-150", width, height).string();
    window.screenshotAfter = 2.0;
    bool opened = false;
    engine::Rect panelBox;
    window.beforeFrame = [&](engine::World& world, float) {
        if (opened) {
            panelBox =
                world.scene().Find(scene::kDisplayBox)->GetComponent<engine::RectTransform>()->screenRect();
            return;
        }
        if (world.time().unscaledTime < 1.0 || vantrel::LanguageController::Instance() == nullptr) return;
        vantrel::DisplayOptionsController& options = *vantrel::DisplayOptionsController::Instance();
        options.SetTextPercent(vantrel::DisplayOptionsController::MAX_TEXT_PERCENT);
        options.SetPalette(vantrel::DisplayPalette::ColourBlind);
        options.SetNotation(vantrel::NumberNotation::Scientific);
        vantrel::OptionsPanelController::Instance()->Open();
        vantrel::DisplayPanelController::Instance()->Open();
        opened = true;
    };
    const testsupport::WindowPicture picture = testsupport::RunToPicture(window, scene::BuildGameScene);
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    ASSERT_GT(panelBox.width, 0.0f);
    EXPECT_GE(panelBox.xMin(), 0.0f);
    EXPECT_LE(panelBox.xMax(), static_cast<float>(width));
    EXPECT_GE(panelBox.yMin(), 0.0f);
    EXPECT_LE(panelBox.yMax(), static_cast<float>(height));
    const testsupport::PixelBox box{
        static_cast<int>(panelBox.xMin()), static_cast<int>(height - panelBox.yMax()),
        static_cast<int>(panelBox.xMax()), static_cast<int>(height - panelBox.yMin())};
    EXPECT_GT(testsupport::Count(picture.image, box, testsupport::Light), testsupport::Area(box) / 200)
        << "its texts";
    EXPECT_GT(testsupport::Count(picture.image, box, testsupport::Yellow), 0) << "its headings";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, DisplayScreenshot,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2400}), [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
