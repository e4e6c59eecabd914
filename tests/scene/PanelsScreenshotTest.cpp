// The drive offer, the welcome-back earnings dialog and the paint garage's buy offer inside the
// building, in the real window under the X display, at the phone size and on a tall screen. With
// VANTREL_SCREENSHOT_DIR set, the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "scene/GameScene.h"
#include "scene/SceneNames.h"
#include "services/LanguageController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Tutorial.h"
#include "tests/support/WindowPicture.h"
#include "ui/UIController.h"

namespace {

using engine::sdl::PngImage;
using testsupport::Count;
using testsupport::Light;
using testsupport::Near;

struct Shot {
    const char* name;
    // Run once the language is chosen; `step` counts the frames since.
    std::function<void(engine::World&, int step)> act;
};

void OpenDriveOffer(engine::World&, int step) {
    if (step == 0) vantrel::UIController::Instance()->ShowDriveOffer();
}
void OpenEarnings(engine::World&, int step) {
    if (step == 0) vantrel::UIController::Instance()->ShowEarnedPoints(1234567.0, 98765.0, false, false);
}
// A finger on the paint garage's roof: the camera flies in and the buy offer opens.
void EnterPaintGarage(engine::World& world, int step) {
    const engine::GameObject* roof = world.scene().Find(std::string(scene::names::kPaintGarage) + " Roof");
    if (roof == nullptr || step > 1) return;
    const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(roof->transform().position());
    engine::Input& input = engine::Input::Of(world);
    if (step == 0)
        input.FingerDown(0, {p.x, p.y});
    else
        input.FingerUp(0, {p.x, p.y});
}

class PanelsScreenshot : public testsupport::WindowTest<testing::TestWithParam<std::pair<int, int>>> {
protected:
    testsupport::WindowPicture Take(const Shot& shot, int width, int height) {
        engine::sdl::WindowOptions window;
        window.width = width;
        window.height = height;
        window.screenshot = testsupport::PicturePath(folder.path(), shot.name, width, height).string();
        window.screenshotAfter = 3.0;
        int step = -1;
        window.beforeFrame = [&](engine::World& world, float) {
            if (step < 0 &&
                (world.time().unscaledTime < 1.2 || vantrel::LanguageController::Instance() == nullptr))
                return;
            // The greeting's speech panel would sit over the dialogs and take the paint garage's tap.
            if (step < 0) testsupport::EndTutorial(world);
            shot.act(world, ++step);
        };
        return testsupport::RunToPicture(window, scene::BuildGameScene);
    }
    testsupport::TempFolder folder;
};

TEST_P(PanelsScreenshot, TheOffersAndTheRewardDialogReadWell) {
    const auto [width, height] = GetParam();
    for (const Shot& shot : {Shot{"drive-offer", OpenDriveOffer}, Shot{"earnings", OpenEarnings},
                             Shot{"paint-offer", EnterPaintGarage}}) {
        SCOPED_TRACE(shot.name);
        const testsupport::WindowPicture picture = Take(shot, width, height);
        EXPECT_EQ(picture.exitCode, 0);
        ASSERT_EQ(picture.readError, "");
        const PngImage& image = picture.image;
        ASSERT_EQ(image.width, width);
        // A card of the box colour, and letters on it.
        EXPECT_GT(Count(image, [](const std::uint8_t* p) { return Near(p, 0x16213A, 8); }),
                  width * height / 8);
        EXPECT_GT(Count(image, Light), width * height / 400);
        // The sky's band is dimmed behind every one of them.
        EXPECT_EQ(Count(image, [](const std::uint8_t* p) { return Near(p, 0x9ED8F5, 6); }), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, PanelsScreenshot,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2400}));

}  // namespace
