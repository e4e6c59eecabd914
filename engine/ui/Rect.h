// An axis-aligned rectangle of the UI: x, y of its bottom-left corner, then its size.
#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside on the low side only, so two touching widgets never both claim a point.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

// Canvas units to screen pixels at one level of the tree: a scale, then an offset.
struct UiTransform {
    Vector2 scale{1.0f};
    Vector2 offset{0.0f};

    Vector2 Apply(Vector2 p) const { return offset + scale * p; }
    Rect Apply(const Rect& r) const {
        const Vector2 a = Apply(r.min()), b = Apply(r.max());
        const Vector2 low = glm::min(a, b), high = glm::max(a, b);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    Vector2 Inverse(Vector2 p) const {
        return {scale.x != 0.0f ? (p.x - offset.x) / scale.x : 0.0f,
                scale.y != 0.0f ? (p.y - offset.y) / scale.y : 0.0f};
    }
    // This transform after scaling by `by` about the point `about` (in this transform's units).
    UiTransform ScaledAbout(Vector2 about, Vector2 by) const {
        return {scale * by, offset + scale * (about - about * by)};
    }
};

}  // namespace engine
