// The quest notification, the quest panel and the tutorial's panel with a hand in the real window
// under the X display, at the phone size and on a tall screen. With VANTREL_SCREENSHOT_DIR set,
// the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/sdl/PngFile.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialController.h"
#include "quests/TutorialHand.h"
#include "quests/TutorialPanelController.h"
#include "scene/GameScene.h"
#include "scene/QuestPanels.h"
#include "scene/TutorialPanel.h"
#include "services/LanguageController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPicture.h"

namespace {

using testsupport::Area;
using testsupport::Count;
using testsupport::Light;
using testsupport::Near;
using Box = testsupport::PixelBox;

// Checks a rendered picture against a layout computed separately. Each case runs the game in a
// window, stages one state from a per-frame callback and reads the screenshot back. The same
// staging is then repeated in a windowless world of the same size, which gives the pixel box of
// each named scene object. Colours are counted inside those boxes, so the expectations follow the
// layout instead of fixed coordinates. Both runs must go through the same readiness check and
// staging, or the boxes would not fit the picture.
enum class Shot { TutorialWithHand, QuestPanel };

// What each picture shows, done in the window and in the headless world that lays it out alike.
void Stage(Shot shot) {
    if (shot == Shot::QuestPanel) {
        vantrel::QuestUIController::Instance()->SeeQuest();
        return;
    }
    // The greeting's first text whole, however fast the machine typed it.
    vantrel::TutorialPanelController* panel = vantrel::TutorialPanelController::Instance();
    // Done only while typing is still under way, so a text that is already whole is left alone.
    if (panel->showingText) panel->SpeedUp();
    vantrel::TutorialController::Instance()->SetHandAt(
        vantrel::QuestUIController::Instance()->questNotification);
}

// The greeting has begun: the language is chosen and the panel is out.
bool ReadyToStage() {
    // The null test comes first because this is polled from the first frames on, when the panel's
    // controller may not exist yet.
    const auto* panel = vantrel::TutorialPanelController::Instance();
    return panel != nullptr && panel->IsShowing() && !panel->currentTextToShow.empty();
}

// Builds a fresh world on each call, so nothing staged for one box carries over to the next. A
// test case makes five such calls, each stepping up to 600 + 120 frames.
Box LayoutBox(int width, int height, Shot shot, const std::string& path) {
    engine::World world;
    engine::Screen::Of(world).SetSize(width, height);
    scene::BuildGameScene(world);
    // Stops at the first ready frame; 600 steps of 1/60 s cap the wait at 10 s of game time.
    for (int i = 0; i < 600 && !ReadyToStage(); ++i) world.Frame(1.0f / 60.0f);
    Stage(shot);
    // Another 120 steps, 2 s of game time, let what was just staged move and settle before it is
    // measured.
    for (int i = 0; i < 120; ++i) world.Frame(1.0f / 60.0f);
    return testsupport::LaidOutBox(world, path);
}

using Param = std::tuple<int, int, Shot>;
class QuestScreenshot : public testsupport::WindowTest<testing::TestWithParam<Param>> {
protected:
    testsupport::WindowPicture Shoot(int width, int height, Shot shot) {
        engine::sdl::WindowOptions window;
        window.width = width;
        window.height = height;
        const char* name = shot == Shot::QuestPanel ? "quest-panel" : "tutorial-hand";
        window.screenshot = testsupport::PicturePath(folder.path(), name, width, height).string();
        window.screenshotAfter = 4.0;
        // Latches the staging: the callback runs before each frame, and the panel must be opened
        // or the hand placed only once.
        bool staged = false;
        window.beforeFrame = [&](engine::World& world, float) {
            // Staging waits for 1.5 on the unscaled clock, well ahead of the 4.0 set for the
            // picture, so the panel or hand has time to come to rest.
            if (staged || world.time().unscaledTime < 1.5 || !ReadyToStage()) return;
            Stage(shot);
            staged = true;
        };
        return testsupport::RunToPicture(window, scene::BuildGameScene);
    }
    testsupport::TempFolder folder;
};

TEST_P(QuestScreenshot, ReadsWellOverTheScene) {
    // The headless layout below must use this same width, height and shot, since the boxes are
    // applied directly to the picture's pixels.
    const auto [width, height, shot] = GetParam();
    const testsupport::WindowPicture picture = Shoot(width, height, shot);
    EXPECT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const auto& image = picture.image;
    ASSERT_EQ(image.width, width);

    // The notification: its purple disc (dimmed behind the open panel).
    const Box button = LayoutBox(width, height, shot, scene::kQuestNotification);
    // An empty box would make every share of its area zero, so the test stops here.
    ASSERT_GT(Area(button), 0);
    if (shot == Shot::TutorialWithHand) {
        EXPECT_GT(Count(image, button, [](const std::uint8_t* p) { return Near(p, 0x8E44AD, 10); }),
                  Area(button) / 4);
    }

    if (shot == Shot::QuestPanel) {
        const Box box = LayoutBox(width, height, shot, scene::kQuestPanelBox);
        // Strict bounds on both sides: the panel must leave a margin, not merely fit the screen's
        // width.
        ASSERT_GT(box.x0, 0);
        ASSERT_LT(box.x1, width);
        // A third is enough, as the text, amounts and buttons cover part of the box colour.
        EXPECT_GT(Count(image, box, [](const std::uint8_t* p) { return Near(p, 0x16213A, 6); }),
                  Area(box) / 3);
        const Box question = LayoutBox(width, height, shot, std::string(scene::kQuestPanelBox) + "/Question");
        // Letters are thin, so one light pixel in a hundred counts as text; a 300 by 100 box would
        // need more than 300.
        EXPECT_GT(Count(image, question, Light), Area(question) / 100) << "the quest's text";
        const Box ok =
            LayoutBox(width, height, shot, std::string(scene::kQuestPanelBox) + "/Buttons/OKButton");
        EXPECT_GT(Count(image, ok, [](const std::uint8_t* p) { return Near(p, 0x27AE60, 10); }),
                  Area(ok) / 3);
        const Box rp =
            LayoutBox(width, height, shot, std::string(scene::kQuestPanelBox) + "/Amounts/RPPlace");
        // A fixed count here, not a share of the box, so the threshold stays 30 at both screen
        // sizes.
        EXPECT_GT(Count(image, rp, [](const std::uint8_t* p) { return Near(p, 0xFF9F1C, 12); }), 30)
            << "the reward";
    } else {
        const Box panel = LayoutBox(width, height, shot, scene::kTutorialPanel);
        ASSERT_GT(Area(panel), 0);
        EXPECT_GT(Count(image, panel, [](const std::uint8_t* p) { return Near(p, 0x16213A, 6); }),
                  Area(panel) / 3);
        const Box text = LayoutBox(width, height, shot, std::string(scene::kTutorialPanel) + "/Text");
        EXPECT_GT(Count(image, text, Light), Area(text) / 200) << "the greeting being typed";
        const Box face = LayoutBox(width, height, shot, std::string(scene::kTutorialPanel) + "/Face");
        EXPECT_GT(Count(image, face, [](const std::uint8_t* p) { return Near(p, 0xE74C3C, 12); }),
                  Area(face) / 8);
        // The tapping hand is drawn just under the notification, pointing up at it.
        const Box hand =
            LayoutBox(width, height, shot, std::string(scene::kTutorialHandsCanvas) + "/Layer/ClickHand/Art");
        ASSERT_GT(Area(hand), 0);
        // Rows count downwards from the top of the picture, so a larger y0 means lower on the
        // screen.
        EXPECT_GT(hand.y0, button.y0) << "below the button's top";
        EXPECT_GT(Count(image, hand, Light), Area(hand) / 30) << "the hand's white glyph";
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, QuestScreenshot,
                         testing::Values(Param{540, 960, Shot::TutorialWithHand},
                                         Param{540, 960, Shot::QuestPanel},
                                         Param{1080, 2400, Shot::TutorialWithHand},
                                         Param{1080, 2400, Shot::QuestPanel}));

}  // namespace
