// What the screenshot tests share beyond the window picture: the two screen sizes they run at,
// the game staged once in the real window before its picture is saved, the same staging in a
// headless world of the window's size to learn where the layout puts things, and laid-out
// rectangles turned into picture boxes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/ui/Rect.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPicture.h"

namespace engine {
class World;
}

namespace testsupport {

using ScreenSize = std::pair<int, int>;

// The phone (540x960) and the tall screen (1080x2400).
testing::internal::ParamGenerator<ScreenSize> PhoneAndTallScreen();
// "540x960": a test's name by its screen size.
std::string ScreenSizeName(const testing::TestParamInfo<ScreenSize>& info);

// A window test run at each screen size, with a folder for its pictures.
class ScreenSizeWindowTest : public WindowTest<testing::TestWithParam<ScreenSize>> {
protected:
    TempFolder folder;
};

// The language is chosen: the game's texts are in place.
bool LanguageChosen(engine::World& world);

// How a picture is taken: `stage` runs once, on the first frame after `stageAt` real seconds on
// which `ready` answers yes; `watch` runs on every frame after that; the picture is saved at
// `shootAt` as `name`-WxH.png.
struct Staging {
    std::string name{};
    double stageAt = 1.2;
    double shootAt = 2.2;
    std::function<void(engine::World&)> stage{};
    std::function<void(engine::World&)> watch{};
    std::function<bool(engine::World&)> ready = LanguageChosen;
};
WindowPicture ShootStaged(const std::filesystem::path& folder, int width, int height, const Staging& staging);

// Where the layout puts the object at `path` in a headless game of the window's size: `before`
// frames (fewer once `ready`, when given, answers yes), then `stage`, then `after` frames more.
PixelBox LaidOutWhenStaged(int width, int height, int before,
                           const std::function<void(engine::World&)>& stage, const std::string& path,
                           int after = 60, const std::function<bool(engine::World&)>& ready = nullptr);

// A screen rectangle (rows from the bottom) as a box of the picture `height` pixels tall.
PixelBox PictureBox(const engine::Rect& rect, int height);

// The rectangle lies wholly on a screen of that size.
testing::AssertionResult OnScreen(const engine::Rect& rect, int width, int height);

}  // namespace testsupport
