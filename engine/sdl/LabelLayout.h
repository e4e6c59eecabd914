// How a label of the UI tree is laid out for drawing: at its size on screen times its canvas's
// text scale, and shrunk into its rectangle where that is too small for it.
#pragma once

#include "engine/sdl/TextRasterizer.h"
#include "engine/ui/Rect.h"

namespace engine {
struct UiNode;
}

namespace engine::sdl {

// A value made for one label and one frame; the request points into the label's text.
struct LabelLayout {
    TextRequest request;
    bool fitsBox = false;    // laid again smaller while it overflows its rectangle
    float minPixels = 1.0f;  // the smallest size it may shrink to

    static LabelLayout For(const Text& text, const UiNode& node);
    // False when the glyph atlas filled up meanwhile (see TextRasterizer::Lay).
    bool Lay(TextRasterizer& rasterizer, const UiNode& node, TextBlock& block);
    // Where a laid block of `size` goes inside its rectangle for an alignment, on whole pixels for
    // crisp text: its lower left corner.
    static Vector2 Corner(const Rect& area, Vector2 size, TextAnchor alignment);
};

}  // namespace engine::sdl
