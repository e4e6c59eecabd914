// What the window tests share: skipping without an X display, running the real window until it
// saves its picture, reading that picture back and counting its pixels inside laid-out rectangles.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "tests/support/HeldDisplay.h"

namespace engine {
class World;
}

namespace testsupport {

// A rectangle in picture pixels, rows from the top.
struct PixelBox {
    int x0, y0, x1, y1;
};
inline int Area(PixelBox box) { return (box.x1 - box.x0) * (box.y1 - box.y0); }

// Where the layout puts the object at `path` in the picture of this world's screen; an empty box
// when there is no such object or it has no rectangle.
PixelBox LaidOutBox(engine::World& world, const std::string& path);

// The pixels inside `box` (clipped to the picture) that `match` accepts.
template <class Predicate>
int Count(const engine::sdl::PngImage& image, PixelBox box, Predicate match) {
    int count = 0;
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, image.height); ++y)
        for (int x = std::max(box.x0, 0); x < std::min(box.x1, image.width); ++x)
            if (match(image.At(x, y))) ++count;
    return count;
}
template <class Predicate>
int Count(const engine::sdl::PngImage& image, Predicate match) {
    return Count(image, PixelBox{0, 0, image.width, image.height}, match);
}

// Each channel of the pixel within `tolerance` of the 0xRRGGBB colour.
bool Near(const std::uint8_t* p, unsigned rgb, int tolerance);
// The game's letters: light text and the yellow of titles.
bool Light(const std::uint8_t* p);
bool Yellow(const std::uint8_t* p);

// Where a test keeps the picture `name`-WxH.png: VANTREL_SCREENSHOT_DIR when it is set, so a person
// can look at it, else `folder`.
std::filesystem::path PicturePath(const std::filesystem::path& folder, const std::string& name, int width,
                                  int height);

struct WindowPicture {
    int exitCode = -1;      // of the window's run
    std::string readError;  // empty when the saved picture was read back
    engine::sdl::PngImage image;
};
// Runs the window built by `build` until it saves its picture to `window.screenshot`, then reads
// that back, in a store where the privacy consent was given. The window's libraries' leaks are
// ignored while it runs.
WindowPicture RunToPicture(const engine::sdl::WindowOptions& window,
                           const std::function<void(engine::World&)>& build);

// A fixture whose tests skip where there is no X display to open a window on.
template <class Base = testing::Test>
class WindowTest : public Base {
protected:
    void SetUp() override {
        if (!DisplayNamed())
            GTEST_SKIP() << "no X display: install xvfb and run scripts/test, which starts one";
        ASSERT_TRUE(HoldDisplay()) << "the X display does not answer";
    }
};

}  // namespace testsupport
