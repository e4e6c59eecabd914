// Shapes drawn into a canvas: where they cover, how their edges blend, and that nothing spills
// past the picture.
#include "engine/render/PixelCanvas.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::PixelCanvas;
using engine::Vector2;

const Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Whole bytes, so that a colour reads back exactly.
const Color kOrange = engine::ColorFromHex(0xFF8000);

TEST(PixelCanvas, ASegmentCoversItsWidthAndBlendsItsEdges) {
    PixelCanvas canvas(20, 12, kBlack);
    // Along the middle of row 5 (its centre is at 5.5), four pixels thick.
    canvas.Polyline({Vector2(4.5f, 5.5f), Vector2(15.5f, 5.5f)}, 4.0f, kOrange);
    EXPECT_EQ(canvas.At(10, 5), kOrange);
    EXPECT_EQ(canvas.At(10, 4), kOrange);
    EXPECT_EQ(canvas.At(10, 6), kOrange);
    // Two pixels from the middle line: a half-covered edge, half orange over the black.
    const Color edge = canvas.At(10, 7);
    EXPECT_NEAR(edge.r, 0.5f, 1.0f / 255.0f);
    EXPECT_NEAR(edge.g, kOrange.g / 2, 1.0f / 255.0f);
    EXPECT_EQ(canvas.At(10, 9), kBlack);
    EXPECT_EQ(canvas.At(1, 5), kBlack) << "the ends reach half the thickness past the points";
    EXPECT_NEAR(canvas.At(2, 5).r, 0.5f, 1.0f / 255.0f);
}

TEST(PixelCanvas, ShapesPastTheEdgesAreClippedAndAHalfClearLineBlends) {
    PixelCanvas canvas(8, 8, kBlack);
    canvas.Polyline({Vector2(-50.0f, -50.0f), Vector2(60.0f, 60.0f)}, 2.0f, kOrange);
    canvas.HorizontalLine(100.0f, 4.0f, kOrange);  // below the picture: nothing
    EXPECT_EQ(canvas.At(4, 4), kOrange);
    EXPECT_EQ(canvas.At(7, 0), kBlack);
    canvas.HorizontalLine(0.5f, 1.0f, Color(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_NEAR(canvas.At(7, 0).r, 0.5f, 1.0f / 255.0f);
    EXPECT_EQ(canvas.At(7, 1), kBlack);
    EXPECT_EQ(canvas.TakePixels().size(), 8u * 8u * 4u);
}

}  // namespace
