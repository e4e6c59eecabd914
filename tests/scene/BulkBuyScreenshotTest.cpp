// The bulk-buy toggle in the real window under the X display: along the foot of the car parts'
// panel and of a building's single row, on the phone and on a tall screen, every segment on the
// screen with its label, the chosen one standing out in amber.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "engine/ui/RectTransform.h"
#include "scene/GameScene.h"
#include "services/LanguageController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UpgradePanels.h"
#include "tests/support/WindowPicture.h"
#include "ui/UIController.h"

namespace {

using testsupport::PanelToOpen;

struct Shot {
    PanelToOpen panel;
    const char* toggle;  // the toggle's path
    int width, height;
};

class BulkBuyScreenshot : public testsupport::WindowTest<testing::TestWithParam<Shot>> {
protected:
    testsupport::TempFolder folder;
};

bool Amber(const std::uint8_t* p) { return p[0] > 200 && p[1] > 130 && p[1] < 200 && p[2] < 90; }

TEST_P(BulkBuyScreenshot, TheToggleReadsWellBelowTheRows) {
    const Shot shot = GetParam();
    engine::sdl::WindowOptions window;
    window.width = shot.width;
    window.height = shot.height;
    window.screenshot = testsupport::PicturePath(folder.path(), std::string("bulk-buy-") + shot.panel.name,
                                                 shot.width, shot.height)
                            .string();
    window.screenshotAfter = 2.6;
    bool opened = false;
    std::array<engine::Rect, 4> segments{};
    const std::array<const char*, 4> names = {"BulkBuyOne", "BulkBuyTen", "BulkBuyHundred", "BulkBuyMax"};
    window.beforeFrame = [&](engine::World& world, float) {
        if (opened) {
            for (size_t i = 0; i < names.size(); ++i)
                if (const engine::GameObject* object =
                        world.scene().Find(std::string(shot.toggle) + "/" + names[i]))
                    segments[i] = object->GetComponent<engine::RectTransform>()->screenRect();
            return;
        }
        if (world.time().unscaledTime < 1.0 || vantrel::LanguageController::Instance() == nullptr) return;
        testsupport::PlayForAWhile();
        vantrel::UIController::Instance()->SetBulkBuyMode(vantrel::BulkBuyMode::Ten);
        testsupport::OpenPanel(shot.panel);
        opened = true;
    };
    const testsupport::WindowPicture picture = testsupport::RunToPicture(window, scene::BuildGameScene);
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const engine::sdl::PngImage& image = picture.image;

    for (size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const engine::Rect& segment = segments[i];
        ASSERT_GT(segment.width, 0.0f) << "laid out";
        EXPECT_GE(segment.xMin(), 0.0f);
        EXPECT_LE(segment.xMax(), static_cast<float>(shot.width));
        EXPECT_GE(segment.yMin(), 0.0f);
        EXPECT_LE(segment.yMax(), static_cast<float>(shot.height));
        int amber = 0, letters = 0;
        for (int y = static_cast<int>(shot.height - segment.yMax());
             y < static_cast<int>(shot.height - segment.yMin()); ++y)
            for (int x = static_cast<int>(segment.xMin()); x < static_cast<int>(segment.xMax()); ++x) {
                const std::uint8_t* p = image.At(x, y);
                if (Amber(p)) ++amber;
                if (testsupport::Light(p)) ++letters;
            }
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
        std::string name = std::string(info.param.panel.name) + "_" + std::to_string(info.param.width);
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

}  // namespace
