// The achievements and leaderboards screens in the real window under the X display, at the phone
// size and on a tall screen. With VANTREL_SCREENSHOT_DIR set, the pictures are kept there.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "scene/GameServicesScreens.h"
#include "scene/OptionsPanel.h"
#include "services/GameServicesController.h"
#include "tests/support/StagedShot.h"
#include "tests/support/WindowPicture.h"

namespace {

using engine::sdl::PngImage;
using testsupport::Area;
using testsupport::Count;
using testsupport::Light;
using testsupport::Near;
using Box = testsupport::PixelBox;
using vantrel::GameServicesController;

// Invokes the button's handlers directly, so no finger, hit test or layout takes part. A path that
// finds nothing is passed over without a failure, and a mistyped one shows up only later, in the
// checks on the picture.
void Click(engine::World& world, const char* path) {
    if (engine::GameObject* object = world.scene().Find(path))
        object->GetComponent<engine::Button>()->onClick.Invoke();
}

// Two achievements unlocked and a lap record, so both kinds of row show.
void PlaySome(engine::World& world) {
    // The ids are read through the controller's instance, so it must exist before this runs;
    // Shoot's ready condition holds the staging back until it does.
    const auto& ids = GameServicesController::Instance()->ids;
    auto& client = engine::GameServices::Of(world).client();
    client.ReportProgress(ids.AchievementId("achievement_poke_it"), 100, {});
    client.ReportProgress(ids.AchievementId("achievement_millionaire"), 100, {});
    client.ReportScore(ids.LeaderboardId(GameServicesController::LEADERBOARD_TIME), 61234, {});
}

// The progress is reported before the screen is opened, so the rows have it to show from the
// start. The options button is pressed first, then the screen's own.
void Open(engine::World& world, const char* screen) {
    PlaySome(world);
    Click(world, scene::kOptionsButton);
    Click(world, screen);
}

// Stages the layout with the same Open as the picture, at the same size, so the box found here can
// be used to count pixels in the image from Shoot.
Box LayoutBox(int width, int height, const char* screen, const std::string& path) {
    return testsupport::LaidOutWhenStaged(
        width, height, 90, [screen](engine::World& world) { Open(world, screen); }, path);
}

class GameServicesScreenshot : public testsupport::ScreenSizeWindowTest {
protected:
    // The checks are EXPECT because gtest's ASSERT returns without a value, which a function
    // returning an image can't do.
    PngImage Shoot(const std::string& name, const char* screen) {
        const auto [width, height] = GetParam();
        testsupport::WindowPicture picture = testsupport::ShootStaged(
            folder.path(), width, height,
            {.name = name,
             .stage = [screen](engine::World& world) { Open(world, screen); },
             .ready = [](engine::World&) { return GameServicesController::Instance() != nullptr; }});
        EXPECT_EQ(picture.exitCode, 0);
        EXPECT_EQ(picture.readError, "");
        // A member of a local is not moved on return by itself; without the move the pixels would
        // be copied.
        return std::move(picture.image);
    }
};

// The box on screen, an unlocked row's gold badge and a locked row's grey one, and the names.
TEST_P(GameServicesScreenshot, TheAchievementsScreenReadsWell) {
    const auto [width, height] = GetParam();
    const PngImage image = Shoot("achievements", scene::kAchievementsButton);
    const std::string rows = std::string(scene::kAchievementsScreen) + "/Box/";
    const Box box = LayoutBox(width, height, scene::kAchievementsButton,
                              scene::kAchievementsScreen + std::string("/Box"));
    ASSERT_GT(box.y0, 0);
    ASSERT_LT(box.y1, height);
    const auto gold = [](const std::uint8_t* p) { return Near(p, 0xF2C94C, 12); };
    // PlaySome reports this one at 100 and never reports the billionaire one below, which gives
    // one row of each kind.
    const Box unlocked =
        LayoutBox(width, height, scene::kAchievementsButton, rows + "achievement_poke_it/Badge");
    const Box locked =
        LayoutBox(width, height, scene::kAchievementsButton, rows + "achievement_billionaire/Badge");
    // The shares scale with the window. For a badge of 900 pixels, the unlocked one needs more
    // than 300 gold pixels and the locked one fewer than 18, which leaves room for a few stray
    // matches.
    EXPECT_GT(Count(image, unlocked, gold), Area(unlocked) / 3);
    EXPECT_LT(Count(image, locked, gold), Area(locked) / 50);
    const Box name = LayoutBox(width, height, scene::kAchievementsButton,
                               rows + "achievement_richest_man_in_the_world/Name");
    EXPECT_GT(Count(image, name, Light), Area(name) / 40) << "the longest name's letters";
}

TEST_P(GameServicesScreenshot, TheLeaderboardsScreenReadsWell) {
    const auto [width, height] = GetParam();
    const PngImage image = Shoot("leaderboards", scene::kLeaderboardsButton);
    const std::string rows = std::string(scene::kLeaderboardsScreen) + "/Box/";
    const Box best =
        LayoutBox(width, height, scene::kLeaderboardsButton, rows + "leaderboard_lap_records/Best");
    // Thin figures cover little of their box, so a fortieth is enough: more than 100 pixels of a
    // 4000 pixel box.
    EXPECT_GT(Count(image, best, [](const std::uint8_t* p) { return Near(p, 0xFF9F1C, 20); }),
              Area(best) / 40)
        << "the lap record's figures";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameServicesScreenshot, testsupport::PhoneAndTallScreen());

}  // namespace
