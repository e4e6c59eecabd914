// A help overlay and the options panel in the real window under the X display (Xvfb in CI), at the
// phone size and on a tall screen. With VANTREL_SCREENSHOT_DIR set, the pictures are kept there
// for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "engine/ui/Button.h"
#include "scene/HelpControls.h"
#include "scene/ModalPanel.h"
#include "scene/OptionsPanel.h"
#include "tests/support/StagedShot.h"
#include "tests/support/WindowPicture.h"

namespace {

using engine::sdl::PngImage;
using testsupport::Area;
using testsupport::Count;
using testsupport::Light;
using testsupport::Near;
using testsupport::Yellow;
using Box = testsupport::PixelBox;

// The click a finger on the button would give.
void Click(engine::World& world, const char* path) {
    if (engine::GameObject* object = world.scene().Find(path))
        object->GetComponent<engine::Button>()->onClick.Invoke();
}

// Where the layout puts an object once `open` has run, in a headless world of the same size.
Box LayoutBox(int width, int height, const char* open, const std::string& path) {
    return testsupport::LaidOutWhenStaged(
        width, height, 90, [open](engine::World& world) { Click(world, open); }, path);
}

class HelpAndOptionsScreenshot : public testsupport::ScreenSizeWindowTest {
protected:
    // Runs the game in a window, presses `open` once the language is chosen, saves the picture.
    PngImage Shoot(const std::string& name, const char* open) {
        const auto [width, height] = GetParam();
        testsupport::WindowPicture picture = testsupport::ShootStaged(
            folder.path(), width, height,
            {.name = name, .stage = [open](engine::World& world) { Click(world, open); }});
        EXPECT_EQ(picture.exitCode, 0);
        EXPECT_EQ(picture.readError, "");
        EXPECT_EQ(picture.image.width, width);
        EXPECT_EQ(picture.image.height, height);
        return std::move(picture.image);
    }
};
// The money help from its counter button: the dialog's box over the dimmed scene, its title and
// its wrapped text drawn inside.
TEST_P(HelpAndOptionsScreenshot, AHelpOverlayReadsWellOverTheScene) {
    const auto [width, height] = GetParam();
    const PngImage image = Shoot("help", scene::kMoneyHelp);
    const Box box = LayoutBox(width, height, scene::kMoneyHelp, scene::kModalPanelBox);
    ASSERT_GT(box.x0, 0);
    ASSERT_LT(box.y1, height);
    EXPECT_GT(Count(image, box, [](const std::uint8_t* p) { return Near(p, 0x16213A, 6); }), Area(box) / 2);
    const Box title =
        LayoutBox(width, height, scene::kMoneyHelp, std::string(scene::kModalPanelBox) + "/Title");
    EXPECT_GT(Count(image, title, Yellow), Area(title) / 50) << "the title's letters";
    const Box text =
        LayoutBox(width, height, scene::kMoneyHelp, std::string(scene::kModalPanelBox) + "/Question");
    EXPECT_GT(Count(image, text, Light), Area(text) / 60) << "the help text's letters";
}

// The options panel from the gear: its box, the sliders' blue fill at full volume, the chosen
// language's green chip and the names on the chips.
TEST_P(HelpAndOptionsScreenshot, TheOptionsPanelReadsWellOverTheScene) {
    const auto [width, height] = GetParam();
    const PngImage image = Shoot("options", scene::kOptionsButton);
    const Box box = LayoutBox(width, height, scene::kOptionsButton, scene::kOptionsBox);
    ASSERT_GT(box.x0, 0);
    ASSERT_GT(box.y0, 0);
    ASSERT_LT(box.x1, width);
    ASSERT_LT(box.y1, height);
    EXPECT_GT(Count(image, box, [](const std::uint8_t* p) { return Near(p, 0x16213A, 6); }), Area(box) / 4);
    const Box music = LayoutBox(width, height, scene::kOptionsButton, scene::kMusicSlider);
    EXPECT_GT(Count(image, music, [](const std::uint8_t* p) { return Near(p, 0x2F80ED, 10); }),
              Area(music) / 3);
    const Box english =
        LayoutBox(width, height, scene::kOptionsButton, std::string(scene::kLanguages) + "/en");
    EXPECT_GT(Count(image, english, [](const std::uint8_t* p) { return Near(p, 0x27AE60, 10); }),
              Area(english) / 3);
    EXPECT_GT(Count(image, english, Light), 30) << "its name";
    const Box polish =
        LayoutBox(width, height, scene::kOptionsButton, std::string(scene::kLanguages) + "/pl");
    EXPECT_EQ(Count(image, polish, [](const std::uint8_t* p) { return Near(p, 0x27AE60, 10); }), 0);
    EXPECT_GT(Count(image, polish, Light), 30) << "its name";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, HelpAndOptionsScreenshot, testsupport::PhoneAndTallScreen());

}  // namespace
