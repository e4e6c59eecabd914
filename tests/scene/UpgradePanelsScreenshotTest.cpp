// The upgrade panels in the real window under the X display (Xvfb in CI), at the phone size and on
// a tall screen: the panel's rows drawn inside the screen, their buy buttons and texts showing.
// With VANTREL_SCREENSHOT_DIR set, the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scene/StatsGraphView.h"
#include "tests/support/StagedShot.h"
#include "tests/support/TestNames.h"
#include "tests/support/UpgradePanels.h"
#include "tests/support/WindowPicture.h"

namespace {

using engine::sdl::PngImage;
using testsupport::PanelToOpen;

struct Shot {
    PanelToOpen panel;
    const char* firstRow;  // the button of the first row, which must be drawn on screen
    int width, height;
};

class UpgradePanelsScreenshot : public testsupport::WindowTest<testing::TestWithParam<Shot>> {
protected:
    testsupport::TempFolder folder;
};

// The buy buttons are green (RP) or teal (money), bright or dimmed when unaffordable; the rows and
// the panel around them are dark blue.
bool ButtonColour(const std::uint8_t* p) { return p[1] > p[0] + 25 && p[1] > 60; }

TEST_P(UpgradePanelsScreenshot, ThePanelReadsWellOverTheScene) {
    const Shot shot = GetParam();
    engine::Rect button;
    const auto stage = [&shot](engine::World&) {
        testsupport::PlayForAWhile();
        testsupport::OpenPanel(shot.panel);
    };
    const auto watch = [&](engine::World& world) {
        if (const engine::GameObject* object = world.scene().Find(shot.firstRow))
            button = object->GetComponent<engine::RectTransform>()->screenRect();
    };
    const testsupport::WindowPicture picture =
        testsupport::ShootStaged(folder.path(), shot.width, shot.height,
                                 {.name = std::string("panel-") + shot.panel.name,
                                  .stageAt = 1.0,
                                  .shootAt = 2.6,
                                  .stage = stage,
                                  .watch = watch});
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const PngImage& image = picture.image;
    ASSERT_EQ(image.width, shot.width);

    // The first row's button lies inside the screen and is drawn in its colour, with its label.
    ASSERT_GT(button.width, 0.0f) << shot.firstRow << " was laid out";
    EXPECT_TRUE(testsupport::OnScreen(button, shot.width, shot.height));
    const testsupport::PixelBox box = testsupport::PictureBox(button, shot.height);
    const int coloured = testsupport::Count(image, box, ButtonColour);
    const int letters = testsupport::Count(image, box, testsupport::Light);
    const int area = static_cast<int>(button.width * button.height);
    EXPECT_GT(coloured, area / 3) << "the buy button";
    EXPECT_GT(letters, area / 100) << "its cost";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, UpgradePanelsScreenshot,
                         testing::Values(Shot{testsupport::kCarParts, "FTiresButton", 540, 960},
                                         Shot{testsupport::kCarParts, "FTiresButton", 1080, 2400},
                                         Shot{testsupport::kOffice, "OfficeButton", 540, 960},
                                         Shot{testsupport::kOffice, "OfficeButton", 1080, 2400},
                                         Shot{testsupport::kHire, "FTires1ManButton", 540, 960},
                                         Shot{testsupport::kHire, "FTires1ManButton", 1080, 2400},
                                         Shot{testsupport::kSponsors, "S1Button", 540, 960},
                                         Shot{testsupport::kSponsors, "S1Button", 1080, 2400},
                                         Shot{testsupport::kPaintJobs, "PaintCarButton0", 540, 960},
                                         Shot{testsupport::kPaintJobs, "PaintCarButton0", 1080, 2400},
                                         Shot{testsupport::kGarage, "GarageButton", 540, 960},
                                         Shot{testsupport::kGarage, "GarageButton", 1080, 2400},
                                         Shot{testsupport::kPaintGarage, "PaintGarageButton", 540, 960},
                                         Shot{testsupport::kPaintGarage, "PaintGarageButton", 1080, 2400},
                                         Shot{testsupport::kDyno, "DynoButton", 540, 960},
                                         Shot{testsupport::kDyno, "DynoButton", 1080, 2400},
                                         Shot{testsupport::kAero, "WindTunnelButton", 540, 960},
                                         Shot{testsupport::kAero, "WindTunnelButton", 1080, 2400}),
                         [](const testing::TestParamInfo<Shot>& info) {
                             return testsupport::TestName(std::string(info.param.panel.name) + "_" +
                                                          std::to_string(info.param.width));
                         });

using StatsScreenshot = testsupport::ScreenSizeWindowTest;

// The statistics screen of the dyno, scrolled past its graphs: its rows on the screen, their
// captions and values drawn.
TEST_P(StatsScreenshot, TheStatisticsReadWellOverTheScene) {
    const auto [width, height] = GetParam();
    engine::Rect row;
    const auto stage = [](engine::World&) {
        testsupport::PlayForAWhile();
        testsupport::OpenPanel(testsupport::kStats);
    };
    const auto watch = [&row](engine::World& world) {
        // As a finger would: the list's content pushed up by the graphs' height.
        if (const engine::GameObject* list =
                world.scene().Find("HUD/BuildingPanels/DynoPanel/StatsPanel/Content/StatsList"))
            list->GetComponent<engine::ScrollView>()->content->anchoredPosition.y = scene::kStatsGraphsHeight;
        if (const engine::GameObject* object = world.scene().Find(
                "HUD/BuildingPanels/DynoPanel/StatsPanel/Content/StatsList/Viewport/Content/Row2"))
            row = object->GetComponent<engine::RectTransform>()->screenRect();
    };
    const testsupport::WindowPicture picture = testsupport::ShootStaged(
        folder.path(), width, height,
        {.name = "panel-stats", .stageAt = 1.0, .shootAt = 2.6, .stage = stage, .watch = watch});
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    ASSERT_GT(row.width, 0.0f) << "the taps row was laid out";
    EXPECT_TRUE(testsupport::OnScreen(row, width, height));
    const testsupport::PixelBox box = testsupport::PictureBox(row, height);
    EXPECT_GT(testsupport::Count(picture.image, box, testsupport::Light), testsupport::Area(box) / 100)
        << "its caption";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, StatsScreenshot, testsupport::PhoneAndTallScreen());

}  // namespace
