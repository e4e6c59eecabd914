// The root of a UI tree, with the scaler that maps canvas units to screen pixels.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The canvas covers the whole screen. Its scale factor makes the reference resolution fit: by the
// screen's width (matchWidthOrHeight 0), its height (1) or a blend in between, taken on a
// logarithmic scale so that halfway means the same stretch both ways.
class Canvas : public Component {
public:
    unsigned roles() const override { return roles::kCanvas; }
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;  // higher draws on top and is hit first
    // Every text under the canvas is drawn this many times its font size; a text that then
    // overflows its rectangle still shrinks to fit, down to its smallest size at a scale of 1.
    float textScale = 1.0f;
    // While something keeps a strip at the screen's foot (BottomStrip), the canvas stands on the
    // strip's top edge: the whole layout scaled down until it fits above the strip, as many canvas
    // units tall as without it, so that what stands on the foot rises above the strip and keeps its
    // distance to everything hung from the top. Full-screen dialogs leave it off and go on covering
    // the whole screen.
    bool clearsBottomInset = false;

    float scaleFactor() const;
    // The canvas rectangle in canvas units and its mapping to pixels, above the bottom inset if it
    // clears it.
    RectTransform::Placement RootPlacement() const;
};

}  // namespace engine
