// The race in the real window under the X display: the starting lights half lit over the grid, and
// the car racing beside its translucent ghost with the drive's read-outs. The game is played at a
// fixed step up to the moment wanted, then frozen (time scale 0) for the picture. With
// VANTREL_SCREENSHOT_DIR set, the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "driving/CarMoveController.h"
#include "driving/RaceLightsAnimation.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/sdl/WindowRunner.h"
#include "flow/GameController.h"
#include "scene/GameScene.h"
#include "scene/SceneNames.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Tutorial.h"
#include "tests/support/WindowPicture.h"

namespace {

struct Shot {
    const char* name;
    bool lights;  // the countdown with three lamps lit; otherwise the race with its ghost
    int width, height;
};

class RaceScreenshot : public testsupport::WindowTest<testing::TestWithParam<Shot>> {
protected:
    testsupport::TempFolder folder;
};

// A ghost lap a little faster than the car at first: it runs ahead of it down the straight.
vantrel::GhostLap Ahead() {
    vantrel::GhostLap lap;
    for (int i = 0; i <= 600; ++i) {
        const float t = static_cast<float>(i) * 0.1f;
        lap.emplace_back(t, 78.0f * t * t / (1.0f + 0.25f * t));
    }
    return lap;
}

TEST_P(RaceScreenshot, TheRaceReadsWell) {
    const Shot shot = GetParam();
    engine::sdl::WindowOptions window;
    window.width = shot.width;
    window.height = shot.height;
    window.screenshot = testsupport::PicturePath(folder.path(), shot.name, shot.width, shot.height).string();
    window.screenshotAfter = 2.0;
    bool ready = false;
    engine::Vector3 ghostOnScreen{-1.0f}, carOnScreen{-1.0f};
    int lit = -1;
    window.beforeFrame = [&](engine::World& world, float) {
        if (ready || world.time().unscaledTime < 0.5) return;
        ready = true;
        auto* game = vantrel::GameController::Instance();
        vantrel::StateController::Instance()->Garage->SetLevel(20);
        vantrel::MoneyController::Instance()->SetMoney(5000.0);
        // A team that has raced before, past the tutorial: the speech panel (the garage's words at
        // level 20, the words on a save's first race) would cover the track.
        testsupport::EndTutorial(world);
        game->noOfDrives = 1;
        game->ghostCarPositions = Ahead();
        game->Drive();
        const auto* lights = world.scene().Find(scene::names::kRaceLights)->GetComponent<vantrel::RaceLightsAnimation>();
        const auto wanted = [&] {
            if (shot.lights) return game->gameState() == vantrel::GameState::CountdownToRace && lights->LitLamps() == 3;
            return game->gameState() == vantrel::GameState::Race && game->driveElapsed > 1.6f;
        };
        for (int frame = 0; frame < 60 * 60 && !wanted(); ++frame) world.Frame(1.0f / 60.0f);
        lit = lights->LitLamps();
        world.time().timeScale = 0.0f;
        const engine::Camera* camera = engine::Camera::Main();
        ghostOnScreen = camera->WorldToScreenPoint(game->ghostCar->transform().position());
        carOnScreen = camera->WorldToScreenPoint(vantrel::CarMoveController::Instance()->transform().position());
    };
    const testsupport::WindowPicture picture = testsupport::RunToPicture(window, scene::BuildGameScene);
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const engine::sdl::PngImage& image = picture.image;
    ASSERT_EQ(image.width, shot.width);
    const auto inside = [&](engine::Vector3 p) {
        return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x < shot.width && p.y < shot.height;
    };
    ASSERT_TRUE(inside(carOnScreen)) << "the drive camera shows the car";
    if (shot.lights) {
        EXPECT_EQ(lit, 3);
        // Three lamps glow red over the grid.
        const int red = testsupport::Count(image, [](const std::uint8_t* p) {
            return p[0] > 200 && p[1] < 60 && p[2] < 60;
        });
        EXPECT_GT(red, 30) << "the lit lamps";
    } else {
        ASSERT_TRUE(inside(ghostOnScreen)) << "the ghost runs in sight of the car";
        // The ghost's pale blue, lighter than the asphalt it is seen on.
        const int x = static_cast<int>(ghostOnScreen.x), y = shot.height - static_cast<int>(ghostOnScreen.y);
        const int ghostly = testsupport::Count(image, testsupport::PixelBox{x - 40, y - 40, x + 40, y + 40},
                                               [](const std::uint8_t* p) { return p[2] > 120 && p[2] > p[0] + 20; });
        EXPECT_GT(ghostly, 40) << "the translucent ghost car";
        // The time and both bars are up: the top of the screen holds the light digits.
        const int letters = testsupport::Count(image, testsupport::PixelBox{0, 0, shot.width, shot.height / 6},
                                               testsupport::Light);
        EXPECT_GT(letters, 200) << "the race time and the bars";
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, RaceScreenshot,
                         testing::Values(Shot{"race-lights", true, 540, 960}, Shot{"race-ghost", false, 540, 960},
                                         Shot{"race-ghost", false, 1080, 2400}),
                         [](const testing::TestParamInfo<Shot>& info) {
                             return std::string(info.param.lights ? "Lights" : "Ghost") +
                                    std::to_string(info.param.width);
                         });

}  // namespace
