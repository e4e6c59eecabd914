// The road behind the grandstand in the real window under the X display, the camera lowered beside
// it: the ordinary cars drawn on their lanes in their own colours. With VANTREL_SCREENSHOT_DIR set,
// the picture is kept there for a person to look at.
#include <gtest/gtest.h>

#include "driving/PublicCarPoolController.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/sdl/WindowRunner.h"
#include "interaction/CameraMoveController.h"
#include "scene/GameScene.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPicture.h"

namespace {

class TrafficScreenshot : public testsupport::WindowTest<> {
protected:
    testsupport::TempFolder folder;
};

TEST_F(TrafficScreenshot, TheCarsOnTheRoadReadAsTraffic) {
    engine::sdl::WindowOptions window;
    window.screenshot =
        testsupport::PicturePath(folder.path(), "traffic", window.width, window.height).string();
    window.screenshotAfter = 14.0;  // the road has filled from both ends
    window.beforeFrame = [&](engine::World& world, float) {
        auto* camera = world.FindInstance<vantrel::CameraMoveController>();
        auto* pool = world.FindInstance<vantrel::PublicCarPoolController>();
        if (camera == nullptr || pool == nullptr || world.time().frameCount < 2) return;
        // Beside the road past the grandstand, looking down along it.
        const engine::Vector3 road = (pool->spawnPositionTopLeft + pool->spawnPositionBottomLeft) * 0.5f;
        camera->canMove = false;
        camera->transform().SetPosition(engine::Vector3(-420.0f, 45.0f, road.z - 30.0f));
        camera->transform().SetEulerAngles(engine::Vector3(12.0f, 80.0f, 0.0f));
    };
    const testsupport::WindowPicture picture = testsupport::RunToPicture(window, scene::BuildGameScene);
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    // Cars in colours that nothing else by the road has (the grandstand is red, the verge green):
    // the hatchbacks' yellow, the pickups' teal, the estates' blue, the buses' orange. Which cars
    // are near the camera at that moment varies; several kinds and plenty of paint must show.
    int kinds = 0, painted = 0;
    for (const unsigned colour : {0xF1C40Fu, 0x16A085u, 0x2E86DEu, 0xE67E22u}) {
        const int pixels = testsupport::Count(
            picture.image, [colour](const std::uint8_t* p) { return testsupport::Near(p, colour, 40); });
        painted += pixels;
        kinds += pixels > 20 ? 1 : 0;
    }
    EXPECT_GE(kinds, 2);
    EXPECT_GT(painted, 2000) << "cars near the camera";
}

}  // namespace
