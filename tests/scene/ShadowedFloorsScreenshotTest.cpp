// Inside the paint garage and the wind tunnel with shadows on and off, in the real window under the
// X display (Xvfb in CI): their floors are lit evenly where nothing stands over them, without the
// dark specks or the overall darkening of a surface shadowing itself. With
// VANTREL_SCREENSHOT_DIR set, the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "economy/Building.h"
#include "economy/StateController.h"
#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "flow/SaveController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "scene/GameScene.h"
#include "scene/SceneNames.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestNames.h"
#include "tests/support/Tutorial.h"
#include "tests/support/WindowPicture.h"
#include "ui/AnimationController.h"
#include "ui/GraphicsController.h"

namespace {

using engine::sdl::PngImage;

struct Inside {
    const char* name;
    const char* building;  // the scene object tapped to go in
    vantrel::Buildings panel;
};

class ShadowedFloors : public testsupport::WindowTest<testing::TestWithParam<Inside>> {
protected:
    testsupport::TempFolder folder;
};

int Luma(const std::uint8_t* p) { return (p[0] * 3 + p[1] * 6 + p[2]) / 10; }

// The building's inside from where its camera comes down, with shadows on or off; the snow stays
// off so that the two pictures differ only by their shadows.
testsupport::WindowPicture Picture(const Inside& inside, bool shadows, const std::filesystem::path& folder) {
    engine::sdl::WindowOptions window;
    window.screenshot =
        testsupport::PicturePath(
            folder, std::string("floor-") + inside.name + (shadows ? "-shadows" : "-no-shadows"), 540, 960)
            .string();
    window.screenshotAfter = 3.5;
    bool set = false, down = false;
    window.beforeFrame = [&](engine::World& world, float) {
        auto* camera = vantrel::CameraMoveController::Instance();
        if (set && !down && camera->IsCameraDown) {
            down = true;
            vantrel::AnimationController::Instance()->HideBuildingPanel(inside.panel);
        }
        if (set || world.time().unscaledTime < 0.5 || vantrel::StateController::Instance()->Garage == nullptr)
            return;
        set = true;
        // Every building built, so that each can be gone into.
        auto& save = *vantrel::SaveController::Instance();
        save.loadedEverything = false;
        for (vantrel::Building* building : vantrel::StateController::Instance()->AllBuildings)
            building->SetLevel(std::max(building->Thresholds()[0], 1));
        save.loadedEverything = true;
        // The tutorial's words and hands, which the new levels set off, move from one run to the
        // other; only the shadows may differ.
        testsupport::EndTutorial(world);
        auto& graphics = *vantrel::GraphicsController::Instance();
        graphics.ShowShadows(shadows);
        graphics.ShowSnow(false);
        engine::GameObject* building = world.scene().Find(inside.building);
        building->GetComponent<vantrel::ClickHandle>()->OnTouch(building, engine::Vector2(0.0f));
    };
    testsupport::WindowPicture picture = testsupport::RunToPicture(window, scene::BuildGameScene);
    EXPECT_TRUE(down) << "the camera came down into the building";
    return picture;
}

// The shadows are what the picture with them has darker than the one without. A surface that
// shadows itself darkens most of the picture (about 90% here without the biases), or speckles it:
// a long ragged border. The shadows of walls and machines are a few large shapes with short
// straight borders (under 2,000 border pixels in both buildings).
TEST_P(ShadowedFloors, TheFloorIsEvenlyLitWithShadowsOn) {
    const Inside inside = GetParam();
    const testsupport::WindowPicture lit = Picture(inside, false, folder.path());
    const testsupport::WindowPicture shaded = Picture(inside, true, folder.path());
    ASSERT_EQ(lit.exitCode, 0);
    ASSERT_EQ(shaded.exitCode, 0);
    ASSERT_EQ(lit.readError, "");
    ASSERT_EQ(shaded.readError, "");
    const PngImage& a = lit.image;
    const PngImage& b = shaded.image;
    const auto darker = [&](int x, int y) { return Luma(b.At(x, y)) + 12 < Luma(a.At(x, y)); };
    int area = 0, border = 0;
    // The HUD's bar at the top and the sponsors' banner at the foot change from run to run.
    const int top = a.height / 8, bottom = a.height - a.height / 10;
    for (int y = top; y + 1 < bottom; ++y)
        for (int x = 1; x + 1 < a.width; ++x) {
            if (!darker(x, y)) continue;
            ++area;
            border +=
                !darker(x - 1, y) || !darker(x + 1, y) || !darker(x, y - 1) || !darker(x, y + 1) ? 1 : 0;
        }
    const int pixels = a.width * a.height;
    EXPECT_LT(area, pixels * 2 / 5) << "most of the inside is in shadow";
    EXPECT_LT(border, 3000) << "shadows with ragged borders or specks";
}

INSTANTIATE_TEST_SUITE_P(
    Buildings, ShadowedFloors,
    testing::Values(Inside{"paint-garage", scene::names::kPaintGarage, vantrel::Buildings::Paint},
                    Inside{"wind-tunnel", scene::names::kWindTunnel, vantrel::Buildings::Aero}),
    [](const testing::TestParamInfo<Inside>& info) { return testsupport::TestName(info.param.name); });

}  // namespace
