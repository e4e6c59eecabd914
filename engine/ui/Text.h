// A UTF-8 label: size, colour, alignment, wrapping and an outline that keeps it readable over the
// 3D scene. Laid out and drawn by the backend, which knows the fonts.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    unsigned roles() const override { return roles::kText; }
    std::string text;
    float fontSize = 40.0f;  // canvas units, the height of a line
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // breaks lines at the rectangle's width (between words; anywhere in CJK)
    // A text too big for its rectangle (a long translation, a long compound word) is drawn
    // smaller until it fits, down to this share of fontSize; 1 keeps the size whatever happens.
    float minFontScale = 0.5f;
    // Labels that belong together (a panel's row names) and share a name here are drawn at one
    // size: that of the one that shrinks most, so that none looks smaller than its neighbours.
    std::string sizeGroup;
    bool bold = false;
    float lineSpacing = 1.0f;
    bool outline = false;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
    float outlineWidth = 2.0f;  // canvas units
};

}  // namespace engine
