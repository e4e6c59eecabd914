// The bulk-buy toggle in the real window under the X display: along the foot of the car parts'
// panel and of a building's single row, on the phone and on a tall screen, every segment on the
// screen with its label, the chosen one standing out in amber.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/StagedShot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestNames.h"
#include "tests/support/UpgradePanels.h"
#include "tests/support/WindowPicture.h"
#include "ui/UIController.h"

namespace {

using testsupport::PanelToOpen;

// Runs the game in a window once per shot, sets the bulk-buy mode to Ten, opens a panel and reads
// the result back as pixels. The stage callback prepares the world, and the watch callback notes
// each segment's screen rectangle while the world exists. After the run those rectangles pick out
// areas of the picture, where colour counts tell the chosen segment from the others. The limits
// are fractions of a segment's area, so they serve every window size.
struct Shot {
    PanelToOpen panel;
    const char* toggle;  // the toggle's path
    int width, height;
};

class BulkBuyScreenshot : public testsupport::WindowTest<testing::TestWithParam<Shot>> {
protected:
    testsupport::TempFolder folder;
};

// Takes red above 200, green from 131 to 199 and blue below 90, so 255, 170, 40 counts, while
// white fails on both green and blue. It reads three bytes from p.
bool Amber(const std::uint8_t* p) { return p[0] > 200 && p[1] > 130 && p[1] < 200 && p[2] < 90; }

TEST_P(BulkBuyScreenshot, TheToggleReadsWellBelowTheRows) {
    const Shot shot = GetParam();
    // Starts zeroed, so a segment that watch never finds keeps width 0 and is stopped by the width
    // check below.
    std::array<engine::Rect, 4> segments{};
    const std::array<const char*, 4> names = {"BulkBuyOne", "BulkBuyTen", "BulkBuyHundred", "BulkBuyMax"};
    const auto stage = [&shot](engine::World&) {
        testsupport::PlayForAWhile();
        // Ten belongs to index 1 of names, the one segment the loop expects in amber. Change one
        // and the other must follow.
        vantrel::UIController::Instance()->SetBulkBuyMode(vantrel::BulkBuyMode::Ten);
        testsupport::OpenPanel(shot.panel);
    };
    // Copies the rectangles out, so they stay usable once the run is over. A later call overwrites
    // what an earlier one stored.
    const auto watch = [&](engine::World& world) {
        for (size_t i = 0; i < names.size(); ++i)
            if (const engine::GameObject* object =
                    world.scene().Find(std::string(shot.toggle) + "/" + names[i]))
                segments[i] = object->GetComponent<engine::RectTransform>()->screenRect();
    };
    const testsupport::WindowPicture picture =
        testsupport::ShootStaged(folder.path(), shot.width, shot.height,
                                 {.name = std::string("bulk-buy-") + shot.panel.name,
                                  .stageAt = 1.0,
                                  .shootAt = 2.6,
                                  .stage = stage,
                                  .watch = watch});
    // Both checks stop the test before any pixel is counted, so a failed run is not reported as a
    // wrong colour.
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const engine::sdl::PngImage& image = picture.image;

    for (size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const engine::Rect& segment = segments[i];
        ASSERT_GT(segment.width, 0.0f) << "laid out";
        EXPECT_TRUE(testsupport::OnScreen(segment, shot.width, shot.height));
        const testsupport::PixelBox box = testsupport::PictureBox(segment, shot.height);
        const int amber = testsupport::Count(image, box, Amber);
        const int letters = testsupport::Count(image, box, testsupport::Light);
        // A segment of 100 by 40 has an area of 4000: the chosen one needs more than 2000 amber
        // pixels, another one fewer than 200 amber and more than 40 light.
        const int area = static_cast<int>(segment.width * segment.height);
        // The chosen segment's label is dark on amber; the others' are light on blue.
        if (i == 1) {
            EXPECT_GT(amber, area / 2) << "the chosen count stands out";
        } else {
            EXPECT_LT(amber, area / 20);
            EXPECT_GT(letters, area / 100) << "its label";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    PhoneAndTallScreen, BulkBuyScreenshot,
    testing::Values(
        Shot{testsupport::kCarParts,
             "HUD/BuildingPanels/CarAndGaragePanel/CarUpgradesPanel/Content/BulkBuyToggle", 540, 960},
        Shot{testsupport::kCarParts,
             "HUD/BuildingPanels/CarAndGaragePanel/CarUpgradesPanel/Content/BulkBuyToggle", 1080, 2400},
        Shot{testsupport::kGarage,
             "HUD/BuildingPanels/CarAndGaragePanel/GarageUpgradesPanel/Content/BulkBuyToggle", 540, 960},
        Shot{testsupport::kSponsors,
             "HUD/BuildingPanels/OfficePanel/SponsorUpgradesPanel/Content/BulkBuyToggle", 540, 960}),
    [](const testing::TestParamInfo<Shot>& info) {
        // The width is part of the name because the car parts' panel is shot at both 540 and 1080,
        // and test names in a suite must be unique.
        return testsupport::TestName(std::string(info.param.panel.name) + "_" +
                                     std::to_string(info.param.width));
    });

}  // namespace
