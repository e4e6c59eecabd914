// Cuts a stretched picture into nine pieces, so that rounded panels and buttons grow without
// distorting their corners: corners keep their size, edges stretch along their length, the middle
// stretches both ways. Plain geometry, shared by the drawing backend and the tests.
#pragma once

#include <array>

#include "engine/ui/Rect.h"

namespace engine {

class Image;

struct SlicedPiece {
    Rect rect;   // screen pixels
    Vector4 uv;  // x, y, width, height in texture units, y from the top of the texture
};

class NineSlice {
public:
    using Pieces = std::array<SlicedPiece, 9>;

    // `border` is how large the corners are drawn, in pixels (left, bottom, right, top); `uv` the
    // sprite's part of the texture; `uvBorder` how much of that part the corners take, in texture
    // units (left, bottom, right, top). Corners wider or taller than the area shrink in proportion
    // so that opposite corners meet rather than overlap. Pieces without area are left out; the
    // count of pieces written is returned, bottom row first, left to right.
    static int Cut(const Rect& area, Vector4 border, Vector4 uv, Vector4 uvBorder, Pieces& out);

    // Whether the image is drawn sliced: a textured sprite that has a border, and a border to draw.
    static bool Applies(const Image& image);
    // The image's pieces inside `area` (screen pixels) at `scale` pixels per canvas unit.
    static int Cut(const Image& image, const Rect& area, Vector2 scale, Pieces& out);
};

}  // namespace engine
