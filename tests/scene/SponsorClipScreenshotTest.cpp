// The sponsor clip in the real window under the X display, at the phone size and on a tall screen:
// the featured sponsor's card in its colour across the middle, its name, and the countdown.
// With VANTREL_SCREENSHOT_DIR set, the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "services/AdController.h"
#include "tests/support/StagedShot.h"
#include "tests/support/WindowPicture.h"

namespace {

using testsupport::Count;
using testsupport::Light;
using testsupport::Near;
using Box = testsupport::PixelBox;

constexpr unsigned kFirstSponsorColour = 0xE63946;  // the palette's first entry in scene.json

class SponsorClipScreenshot : public testsupport::ScreenSizeWindowTest {
protected:
    testsupport::WindowPicture Shoot(int width, int height) {
        return testsupport::ShootStaged(folder.path(), width, height,
                                        {.name = "sponsorclip", .shootAt = 3.4, .stage = [](engine::World&) {
                                             vantrel::AdController::Instance()->ShowVideoAd();
                                         }});
    }
};

TEST_P(SponsorClipScreenshot, TheClipFillsTheScreenWithTheFeaturedSponsor) {
    const auto [width, height] = GetParam();
    const testsupport::WindowPicture picture = Shoot(width, height);
    EXPECT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const engine::sdl::PngImage& image = picture.image;
    ASSERT_EQ(image.width, width);
    // The card, a good share of the middle band, in the first sponsor's colour, with its name.
    const Box middle{width / 8, height * 2 / 5, width * 7 / 8, height * 3 / 5};
    const int area = testsupport::Area(middle);
    EXPECT_GT(Count(image, middle, [](const std::uint8_t* p) { return Near(p, kFirstSponsorColour, 10); }),
              area / 3);
    EXPECT_GT(Count(image, middle, Light), area / 100) << "the sponsor's name";
    // The scene does not show: no sky anywhere.
    EXPECT_EQ(Count(image, [](const std::uint8_t* p) { return Near(p, 0x9ED8F5, 6); }), 0);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, SponsorClipScreenshot, testsupport::PhoneAndTallScreen());

}  // namespace
