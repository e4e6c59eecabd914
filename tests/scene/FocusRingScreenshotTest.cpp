// The keyboard's focus ring in the real window under the X display: a digit opens the car parts,
// Down and Right move the focus to the top row's buy button, and the ring is drawn round it, on
// the phone size and on a tall screen. With VANTREL_SCREENSHOT_DIR set, the pictures are kept.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "economy/MoneyController.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "interaction/FocusNavigator.h"
#include "scene/GameScene.h"
#include "services/LanguageController.h"
#include "tests/support/StagedShot.h"
#include "tests/support/UpgradePanels.h"
#include "tests/support/WindowPicture.h"
#include "ui/UIController.h"

namespace {

using FocusRingScreenshot = testsupport::ScreenSizeWindowTest;

// The engine's ring colour, a warm yellow (the titles' yellow is near it, but none is by a button).
bool RingColour(const std::uint8_t* p) { return p[0] > 225 && p[1] > 175 && p[1] < 240 && p[2] < 100; }

TEST_P(FocusRingScreenshot, TheRingIsDrawnRoundTheFocusedBuyButton) {
    const auto [width, height] = GetParam();
    engine::sdl::WindowOptions window;
    window.width = width;
    window.height = height;
    window.screenshot = testsupport::PicturePath(folder.path(), "focus-ring", width, height).string();
    window.screenshotAfter = 4.0;
    // Each step once the one before has settled, whatever the machine's speed.
    int step = 0;
    double settledAt = 0.0;
    engine::Rect button;
    const engine::Button* focused = nullptr;
    window.beforeFrame = [&](engine::World& world, float) {
        if (vantrel::LanguageController::Instance() == nullptr) return;
        engine::Input& input = engine::Input::Of(world);
        const double now = world.time().unscaledTime;
        const vantrel::FocusNavigator& navigator = *vantrel::FocusNavigator::Instance();
        if (step == 0 && now >= 0.5) {
            testsupport::PlayForAWhile();
            vantrel::MoneyController::Instance()->SetResearchPoints(1e30);
            input.NumberKeyPressed(1);
            ++step;
        } else if (step == 1 && navigator.OpenPanelIndex() == 0 && settledAt == 0.0) {
            settledAt = now + 0.8;  // the panel's slide
        } else if (step == 1 && settledAt > 0.0 && now >= settledAt) {
            input.NavigationPressed(engine::NavigationAction::Down);
            ++step;
        } else if (step == 2) {
            input.NavigationPressed(engine::NavigationAction::Right);
            ++step;
        } else if (step == 3) {
            // The first row whose buy button the ring is on: the topmost the HUD leaves free.
            const engine::Selectable* ring = world.FindInstance<engine::EventSystem>()->focused();
            for (const auto& row : vantrel::UIController::Instance()->PartRows)
                if (row.button != nullptr && row.button == ring) focused = row.button;
            if (focused != nullptr)
                button = focused->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        }
    };
    const testsupport::WindowPicture picture = testsupport::RunToPicture(window, scene::BuildGameScene);
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    ASSERT_NE(focused, nullptr) << "a digit, Down and Right put the focus on a part's buy button";

    // The ring is a band just outside the button; rows count from the top in the picture. The
    // bands are the rows wholly inside the ring, since the HUD fitted above the sponsor banner puts
    // the button's edges between whole pixels.
    const int ring = std::max(2, 3 * width / 540);
    const int x0 = static_cast<int>(button.xMin()), x1 = static_cast<int>(button.xMax());
    const float h = static_cast<float>(height);
    const int top = static_cast<int>(std::floor(h - button.yMax())),
              bottom = static_cast<int>(std::ceil(h - button.yMin()));
    const testsupport::PixelBox above{x0, static_cast<int>(std::ceil(h - button.yMax() - ring)), x1, top};
    const testsupport::PixelBox below{x0, bottom, x1, static_cast<int>(std::floor(h - button.yMin() + ring))};
    const testsupport::PixelBox inside{x0 + ring, top + ring, x1 - ring, bottom - ring};
    EXPECT_GT(testsupport::Count(picture.image, above, RingColour), testsupport::Area(above) * 3 / 4);
    EXPECT_GT(testsupport::Count(picture.image, below, RingColour), testsupport::Area(below) * 3 / 4);
    EXPECT_LT(testsupport::Count(picture.image, inside, RingColour), testsupport::Area(inside) / 20)
        << "the button itself keeps its own look";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, FocusRingScreenshot, testsupport::PhoneAndTallScreen(),
                         testsupport::ScreenSizeName);

}  // namespace
