// Where a UI object sits inside its parent: anchors, pivot, anchored position and size.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class Scene;
class Transform;

// The rectangle follows the parent's: the anchors pick a point or a box of the parent (0..1),
// sizeDelta is the size beyond that box, anchoredPosition moves the pivot from the anchors'
// reference point. The game object's local scale (x, y) scales the rectangle about its pivot,
// children included. Units are canvas units, which the canvas scaler turns into pixels.
class RectTransform : public Component {
public:
    unsigned roles() const override { return roles::kRect; }
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    // When 0 or more: the rectangle shrinks (about its pivot, children and touch areas included)
    // until it fits inside the parent's with this margin on every side, and never grows. A canvas
    // matched halfway between width and height is fewer units tall on a landscape screen than a
    // portrait layout asks for; a tall box marked so stays whole there, in the very frame the
    // screen changes, instead of running off its top and foot.
    float fitInParentMargin = -1.0f;

    // Fills the parent exactly.
    void Stretch();
    // A fixed size at an anchor point of the parent, the pivot at that same point.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    // The rectangle in the parent's units, given the parent's rectangle.
    Rect RectIn(const Rect& parentRect) const;

    struct Placement {
        Rect rect;             // in this object's own units
        UiTransform toScreen;  // those units to screen pixels
        Rect ScreenRect() const { return toScreen.Apply(rect); }
    };
    // Placement inside a placed parent.
    Placement PlaceIn(const Placement& parent) const;
    // Walks up to the canvas; nullopt when the object is not under a canvas.
    std::optional<Placement> Locate() const;
    // In screen pixels (origin at the bottom left); empty when not under a canvas.
    Rect screenRect() const;
    // The nearest RectTransform above this one, or nullptr.
    RectTransform* parentRect() const;

    // A new UI object (with a RectTransform) under `parent`.
    static RectTransform& Create(Scene& scene, std::string name, RectTransform* parent);

    // The other UI components of this object, looked up again only after components were added
    // (they are never removed one by one), because layout asks for them every frame.
    struct Parts {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        Canvas* canvas = nullptr;
    };
    const Parts& parts() const;

private:
    mutable Parts parts_;
    mutable size_t partsFor_ = 0;  // the component count parts_ was looked up with
};

}  // namespace engine
