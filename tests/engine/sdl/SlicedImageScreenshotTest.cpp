// Draws 9-sliced rounded panels in a real window (Xvfb in CI) and checks that their corners stay
// round however far the panels stretch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPicture.h"

namespace {

using engine::sdl::PngImage;

constexpr float kRadius = 48.0f;  // canvas units: 24 px at 540x960
const engine::Color kBackdrop = engine::ColorFromHex(0x202020);
const engine::Color kPanel = engine::ColorFromHex(0xF2F2F2);

// A wide and short panel, a tall and narrow one, and an outlined one: the same corner picture
// stretched three ways.
void BuildPanels(engine::World& world) {
    auto& canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
    auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();
    engine::UiFactory::CreateImage(root, "Backdrop", kBackdrop)
        .gameObject()
        .GetComponent<engine::RectTransform>()
        ->Stretch();
    const auto panel = [&](const char* name, engine::Vector2 at, engine::Vector2 size, float outline) {
        engine::Image& image = engine::UiFactory::CreateImage(root, name, kPanel);
        image.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, at, size);
        engine::UiFactory::MakeRounded(image, kRadius, outline, engine::ColorFromHex(0x2F80ED));
    };
    panel("Wide", {0.0f, 600.0f}, {900.0f, 160.0f}, 0.0f);
    panel("Tall", {-300.0f, -300.0f}, {200.0f, 1000.0f}, 0.0f);
    panel("Outlined", {150.0f, -300.0f}, {500.0f, 400.0f}, 8.0f);
}

// The panel's rectangle at 540x960, in PNG rows (from the top), rounded to the nearest pixel.
using Box = testsupport::PixelBox;
Box LayoutBox(const char* name) {
    engine::World world;
    engine::Screen::Of(world).SetSize(540, 960);
    BuildPanels(world);
    const engine::Rect r = world.scene().Find(name)->GetComponent<engine::RectTransform>()->screenRect();
    return {static_cast<int>(std::lround(r.xMin())), 960 - static_cast<int>(std::lround(r.yMax())),
            static_cast<int>(std::lround(r.xMax())), 960 - static_cast<int>(std::lround(r.yMin()))};
}

bool IsBackdrop(const std::uint8_t* p) { return p[0] < 0x60 && p[1] < 0x60 && p[2] < 0x60; }

// Backdrop pixels in the square of `side` at one corner of the box (dx, dy pick the corner).
int BackdropInCorner(const PngImage& image, Box box, int side, bool right, bool bottom) {
    const int x0 = right ? box.x1 - side : box.x0, y0 = bottom ? box.y1 - side : box.y0;
    int count = 0;
    for (int y = y0; y < y0 + side; ++y)
        for (int x = x0; x < x0 + side; ++x) count += IsBackdrop(image.At(x, y)) ? 1 : 0;
    return count;
}

class SlicedImageScreenshot : public testsupport::WindowTest<> {
protected:
    testsupport::TempFolder folder;
};

TEST_F(SlicedImageScreenshot, CornersStayRoundHoweverThePanelStretches) {
    engine::sdl::WindowOptions window;
    window.screenshot = (folder.path() / "panels.png").string();
    window.screenshotAfter = 0.2;
    const testsupport::WindowPicture picture = testsupport::RunToPicture(window, BuildPanels);
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const PngImage& image = picture.image;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);

    // A corner of radius r leaves r^2 (1 - pi/4) of its square to the backdrop: about 124 px at
    // 24 px. A stretched picture would leave far more in the long direction, a square one none.
    const int side = static_cast<int>(kRadius / 2.0f);
    const double expected = side * side * (1.0 - std::numbers::pi / 4.0);
    for (const char* name : {"Wide", "Tall", "Outlined"}) {
        const Box box = LayoutBox(name);
        ASSERT_GT(box.x1 - box.x0, 2 * side) << name;
        for (const bool right : {false, true})
            for (const bool bottom : {false, true})
                EXPECT_NEAR(BackdropInCorner(image, box, side, right, bottom), expected, expected * 0.2)
                    << name << (bottom ? " bottom" : " top") << (right ? " right" : " left");
        // Straight edges run to the rectangle's sides: one pixel in, halfway along, is panel.
        const int midX = (box.x0 + box.x1) / 2, midY = (box.y0 + box.y1) / 2;
        EXPECT_FALSE(IsBackdrop(image.At(box.x0 + 1, midY))) << name << " left edge";
        EXPECT_FALSE(IsBackdrop(image.At(box.x1 - 2, midY))) << name << " right edge";
        EXPECT_FALSE(IsBackdrop(image.At(midX, box.y0 + 1))) << name << " top edge";
        EXPECT_FALSE(IsBackdrop(image.At(midX, box.y1 - 2))) << name << " bottom edge";
        EXPECT_TRUE(IsBackdrop(image.At(box.x0 + 1, box.y0 + 1))) << name << " the very corner is cut";
    }
    // The outline is drawn at its width (4 px at this size) around a light middle.
    const Box outlined = LayoutBox("Outlined");
    const int midY = (outlined.y0 + outlined.y1) / 2;
    const std::uint8_t* ring = image.At(outlined.x0 + 2, midY);
    const std::uint8_t* inside = image.At(outlined.x0 + 8, midY);
    EXPECT_GT(ring[2], 0xC0);
    EXPECT_LT(ring[0], 0x70) << "blue outline";
    EXPECT_GT(inside[0], 0xE0) << "light fill inside it";
}

}  // namespace
