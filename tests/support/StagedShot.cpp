/*
 * Stages the game scene in one of two ways: in the real window for a picture, driven by a callback
 * before each frame, or in a headless world for an object's laid-out box, driven by counted
 * frames. The remaining helpers name the screen sizes and turn or check rectangles in screen
 * coordinates.
 */
#include "tests/support/StagedShot.h"

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/sdl/WindowRunner.h"
#include "scene/GameScene.h"
#include "services/LanguageController.h"

namespace testsupport {

testing::internal::ParamGenerator<ScreenSize> PhoneAndTallScreen() {
    return testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 2400});
}

std::string ScreenSizeName(const testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

// Looks at the controller's static instance and not at the world, which is taken only to fit the
// signature of `ready`.
bool LanguageChosen(engine::World&) { return vantrel::LanguageController::Instance() != nullptr; }

WindowPicture ShootStaged(const std::filesystem::path& folder, int width, int height,
                          const Staging& staging) {
    engine::sdl::WindowOptions window;
    window.width = width;
    window.height = height;
    window.screenshot = PicturePath(folder, staging.name, width, height).string();
    window.screenshotAfter = staging.shootAt;
    bool staged = false;
    window.beforeFrame = [&](engine::World& world, float) {
        if (staged) {
            if (staging.watch) staging.watch(world);
            return;
        }
        // Time is tested first, so `ready` is not asked before `stageAt`. A late yes leaves less
        // time for the staged state to settle, since `shootAt` does not move with it.
        if (world.time().unscaledTime < staging.stageAt || !staging.ready(world)) return;
        staging.stage(world);
        staged = true;
    };
    return RunToPicture(window, scene::BuildGameScene);
}

PixelBox LaidOutWhenStaged(int width, int height, int before,
                           const std::function<void(engine::World&)>& stage, const std::string& path,
                           int after, const std::function<bool(engine::World&)>& ready) {
    engine::World world;
    engine::Screen::Of(world).SetSize(width, height);
    scene::BuildGameScene(world);
    // `ready` is asked before each frame, so no frame runs if it already holds; after `before`
    // frames the staging goes ahead even without a yes.
    for (int i = 0; i < before && !(ready && ready(world)); ++i) world.Frame(1.0f / 60.0f);
    stage(world);
    for (int i = 0; i < after; ++i) world.Frame(1.0f / 60.0f);
    return LaidOutBox(world, path);
}

// Flips the vertical axis, so the top row comes from yMax: in a 960-pixel picture, y from 100 to
// 300 becomes rows 660 to 860. The casts drop fractions.
PixelBox PictureBox(const engine::Rect& rect, int height) {
    return {static_cast<int>(rect.xMin()), static_cast<int>(static_cast<float>(height) - rect.yMax()),
            static_cast<int>(rect.xMax()), static_cast<int>(static_cast<float>(height) - rect.yMin())};
}

testing::AssertionResult OnScreen(const engine::Rect& rect, int width, int height) {
    if (rect.xMin() >= 0.0f && rect.xMax() <= static_cast<float>(width) && rect.yMin() >= 0.0f &&
        rect.yMax() <= static_cast<float>(height))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "from (" << rect.xMin() << ", " << rect.yMin() << ") to (" << rect.xMax() << ", " << rect.yMax()
           << ") on a " << width << "x" << height << " screen";
}

}  // namespace testsupport
