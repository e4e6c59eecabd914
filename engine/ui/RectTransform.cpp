/*
 * Works out where a UI object lands on screen. Locate climbs to a canvas, takes its root placement
 * and applies PlaceIn once per level on the way back down. Each placement pairs an unscaled
 * rectangle with a transform to pixels, so scaling goes into the transform and children inherit
 * it. Nothing of this is cached; only the lookup of sibling components in parts is.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

// The pivot is left alone: it cannot shift a rectangle that fills its parent, but scaling still
// happens about it.
void RectTransform::Stretch() {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    anchoredPosition = Vector2(0.0f);
    sizeDelta = Vector2(0.0f);
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    // With anchor (1, 1), position (-10, -10) and size 50 by 20, a 400 by 200 parent at the origin
    // gives a box from (340, 170) to (390, 190).
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 boxMin = parentRect.min() + parentRect.size() * anchorMin;
    const Vector2 boxMax = parentRect.min() + parentRect.size() * anchorMax;
    const Vector2 size = boxMax - boxMin + sizeDelta;
    const Vector2 pivotAt = glm::mix(boxMin, boxMax, pivot) + anchoredPosition;
    const Vector2 low = pivotAt - size * pivot;
    return {low.x, low.y, size.x, size.y};
}

namespace {

// The factor that brings `own` inside `room` less `margin` on each side, at most 1. A room too
// small for even the margin leaves a tenth rather than folding the box away.
float FitScale(const Rect& room, const Rect& own, float margin) {
    if (own.width <= 0.0f || own.height <= 0.0f) return 1.0f;
    const float across = (room.width - 2.0f * margin) / own.width;
    const float down = (room.height - 2.0f * margin) / own.height;
    // The tighter direction decides: a 200 by 400 box in a 300 by 200 room with margin 10 gets
    // min(1.4, 0.45) = 0.45.
    return std::clamp(std::min(across, down), 0.1f, 1.0f);
}

}  // namespace

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    Placement placed;
    placed.rect = RectIn(parent.rect);
    Vector3 scale = transform().localScale();
    if (fitInParentMargin >= 0.0f) {
        const float fit = FitScale(parent.rect, placed.rect, fitInParentMargin);
        scale.x *= fit;
        scale.y *= fit;
    }
    if (scale.x == 1.0f && scale.y == 1.0f) {
        placed.toScreen = parent.toScreen;
    } else {
        const Vector2 pivotAt = placed.rect.min() + placed.rect.size() * pivot;
        // The pivot keeps its screen position: at 100 under a parent scale of 2, halving gives
        // scale 1 and offset 100, still pixel 200.
        placed.toScreen = parent.toScreen.ScaledAbout(pivotAt, Vector2(scale.x, scale.y));
    }
    return placed;
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

std::optional<RectTransform::Placement> RectTransform::Locate() const {
    // Tested before the parent, so the closest canvas ends the climb, even one nested in another.
    if (const Canvas* canvas = parts().canvas) return canvas->RootPlacement();
    const RectTransform* parent = parentRect();
    if (parent == nullptr) return std::nullopt;
    const auto parentPlacement = parent->Locate();
    if (!parentPlacement) return std::nullopt;
    return PlaceIn(*parentPlacement);
}

Rect RectTransform::screenRect() const {
    const auto placed = Locate();
    return placed ? placed->ScreenRect() : Rect{};
}

const RectTransform::Parts& RectTransform::parts() const {
    const GameObject& object = gameObject();
    // partsFor_ starts at 0 and the object holds at least this component, so the first call looks
    // everything up.
    if (partsFor_ != object.components().size()) {
        parts_ = Parts{object.GetComponent<Graphic>(), object.GetComponent<CanvasGroup>(),
                       object.GetComponent<RectMask>(), object.GetComponent<Canvas>()};
        partsFor_ = object.components().size();
    }
    return parts_;
}

RectTransform& RectTransform::Create(Scene& scene, std::string name, RectTransform* parent) {
    GameObject& object = scene.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
    // Starts with the default anchors, 100 by 100 units centred in the parent, until Stretch or
    // Place is called.
    return object.AddComponent<RectTransform>();
}

}  // namespace engine
