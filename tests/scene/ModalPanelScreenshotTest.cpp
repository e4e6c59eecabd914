// The modal dialog in the real window under the X display (Xvfb in CI), at the phone size and on a
// tall screen: the box where the layout puts it, its title, amounts and button drawn inside it.
// With VANTREL_SCREENSHOT_DIR set, the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "scene/ModalPanel.h"
#include "tests/support/StagedShot.h"
#include "tests/support/WelcomeBack.h"
#include "tests/support/WindowPicture.h"

namespace {

using engine::sdl::PngImage;
using testsupport::Area;
using testsupport::Count;
using testsupport::Light;
using testsupport::Near;
using testsupport::OpenWelcomeBack;
using testsupport::Yellow;
using Box = testsupport::PixelBox;

// Where the layout puts an object of the open dialog, in a headless world of the same size: the
// language, then the box's rise.
Box LayoutBox(int width, int height, const std::string& path) {
    return testsupport::LaidOutWhenStaged(width, height, 91, OpenWelcomeBack, path);
}

class ModalPanelScreenshot : public testsupport::ScreenSizeWindowTest {
protected:
    // Runs the game in a window, opens the dialog once the language is chosen, saves the picture.
    testsupport::WindowPicture Shoot(int width, int height) {
        return testsupport::ShootStaged(folder.path(), width, height,
                                        {.name = "dialog", .stage = OpenWelcomeBack});
    }
};

TEST_P(ModalPanelScreenshot, TheDialogReadsWellOverTheScene) {
    const auto [width, height] = GetParam();
    const testsupport::WindowPicture picture = Shoot(width, height);
    EXPECT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const PngImage& image = picture.image;
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);

    const Box box = LayoutBox(width, height, scene::kModalPanelBox);
    ASSERT_GT(box.x0, 0) << "the box is inside the screen with a margin";
    ASSERT_LT(box.x1, width);
    ASSERT_GT(box.y0, 0);
    ASSERT_LT(box.y1, height);
    // Mostly the box's own colour: opaque, so the scene behind does not show through.
    EXPECT_GT(Count(image, box, [](const std::uint8_t* p) { return Near(p, 0x16213A, 6); }), Area(box) / 2);
    // Outside it the scene is dimmed: the sky's thin band between the counters bar and the road
    // behind the track shows only darkened.
    const Box everywhere{0, 0, width, height};
    EXPECT_EQ(Count(image, everywhere, [](const std::uint8_t* p) { return Near(p, 0x9ED8F5, 6); }), 0);
    EXPECT_GT(Count(image, everywhere, [](const std::uint8_t* p) { return Near(p, 0x3F5662, 8); }),
              width * 6);

    const Box title = LayoutBox(width, height, std::string(scene::kModalPanelBox) + "/Title");
    EXPECT_GT(Count(image, title, Yellow), Area(title) / 50) << "the title's letters";
    const Box question = LayoutBox(width, height, std::string(scene::kModalPanelBox) + "/Question");
    EXPECT_GT(Count(image, question, Light), Area(question) / 100) << "the message's letters";
    const Box ok = LayoutBox(width, height, std::string(scene::kModalPanelBox) + "/Buttons/OKButton");
    EXPECT_GT(Count(image, ok, [](const std::uint8_t* p) { return Near(p, 0x2F80ED, 8); }), Area(ok) / 2);
    EXPECT_GT(Count(image, ok, Light), 50) << "its label";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, ModalPanelScreenshot, testsupport::PhoneAndTallScreen());

}  // namespace
