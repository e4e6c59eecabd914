/*
 * Moves a content rectangle in answer to drags, the wheel, keyboard focus and code, then lets it
 * glide or spring back. Dragging measures the finger in viewport units and stores a velocity,
 * which LateUpdate spends once the finger is up. CalculateOffset, built on Bounds, gives the way
 * back inside and serves dragging, the wheel, BringIntoView and the glide alike. Moves end in
 * SetContentPosition, which honours locked axes and tells the listeners. HandleDrag and
 * HandleEndDrag do nothing unless HandleBeginDrag came first.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// How far content dragged `overStretching` past an edge actually goes: less and less the further.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The factor 1 - 1/(k + 1) stays below one, so the content goes less than one view size past
    // the edge. In a view of 400, a pull of 100 gives 1 - 1/1.1375, about 0.12, and so about 48
    // units.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target: no overshoot, settles in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) by a fraction that stays between 0 and 1 for positive x, so a long
    // frame cannot make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

}  // namespace

RectTransform* ScrollView::View() const {
    return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

bool ScrollView::Bounds(Rect& view, Rect& contentBounds) const {
    RectTransform* viewRect = View();
    if (content == nullptr || viewRect == nullptr) return false;
    const auto placed = viewRect->Locate();
    if (!placed) return false;
    view = placed->rect;
    // The content's parent is the viewport, so its rectangle is already in the viewport's units.
    contentBounds = content->RectIn(view);
    // A 300-high content in a 400-high view with pivot.y 1 has its low edge lowered by 100 and its
    // height set to 400: the top stays put and the slack lies below. The bounds then cover at
    // least the view's size, so CalculateOffset finds a gap at one end at most.
    for (int axis = 0; axis < 2; ++axis) {
        const float viewSize = axis == 0 ? view.width : view.height;
        float& size = axis == 0 ? contentBounds.width : contentBounds.height;
        float& low = axis == 0 ? contentBounds.x : contentBounds.y;
        if (size < viewSize) {
            low -= (viewSize - size) * content->pivot[axis];
            size = viewSize;
        }
    }
    return true;
}

Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, bounds;
    if (!Bounds(view, bounds)) return offset;
    // The bounds show where the content is now; delta shifts them to where it would be. With a
    // view from 0 to 400 and a shifted top at 370, offset.y is 30, which closes the gap. A locked
    // axis keeps an offset of zero.
    const Vector2 low = bounds.min() + delta, high = bounds.max() + delta;
    if (horizontal) {
        if (low.x > view.xMin())
            offset.x = view.xMin() - low.x;
        else if (high.x < view.xMax())
            offset.x = view.xMax() - high.x;
    }
    if (vertical) {
        if (high.y < view.yMax())
            offset.y = view.yMax() - high.y;
        else if (low.y > view.yMin())
            offset.y = view.yMin() - low.y;
    }
    return offset;
}

Vector2 ScrollView::ScreenToView(Vector2 screen) const {
    RectTransform* viewRect = View();
    const auto placed = viewRect ? viewRect->Locate() : std::nullopt;
    return placed ? placed->toScreen.Inverse(screen) : screen;
}

Rect ScrollView::ViewScreenRect() const {
    const RectTransform* viewRect = View();
    return viewRect ? viewRect->screenRect() : Rect{};
}

void ScrollView::BringIntoView(const Rect& screen) {
    if (content == nullptr) return;
    const Rect view = ViewScreenRect();
    Vector2 shift(0.0f);  // screen pixels the content moves
    if (screen.yMax() > view.yMax())
        shift.y = view.yMax() - screen.yMax();
    else if (screen.yMin() < view.yMin())
        shift.y = view.yMin() - screen.yMin();
    if (screen.xMin() < view.xMin())
        shift.x = view.xMin() - screen.xMin();
    else if (screen.xMax() > view.xMax())
        shift.x = view.xMax() - screen.xMax();
    if (shift == Vector2(0.0f)) return;
    const Vector2 at = view.center();
    // The shift is a distance, not a point, so two screen points are converted and subtracted; the
    // viewport's origin drops out.
    Vector2 position = content->anchoredPosition + (ScreenToView(at + shift) - ScreenToView(at));
    if (movementType != MovementType::Unrestricted)
        position += CalculateOffset(position - content->anchoredPosition);
    velocity = Vector2(0.0f);
    SetContentPosition(position);
}

void ScrollView::SetContentPosition(Vector2 position) {
    if (content == nullptr) return;
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    if (position == content->anchoredPosition) return;
    content->anchoredPosition = position;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::HandleBeginDrag(Vector2 screen) {
    if (content == nullptr) return;
    dragging_ = true;
    velocity = Vector2(0.0f);
    pointerStart_ = ScreenToView(screen);
    contentStart_ = content->anchoredPosition;
    samples_.clear();
    Track();
    OnBeginDrag.Invoke(screen);
}

void ScrollView::HandleDrag(Vector2 screen) {
    if (!dragging_ || content == nullptr) return;
    Vector2 position = contentStart_ + (ScreenToView(screen) - pointerStart_);
    // Adding the offset parks the content at the edge; the elastic branch then lets part of the
    // overshoot through again. In a view of 400, an overshoot of 100 gives an offset of -100, and
    // subtracting RubberDelta's -48 leaves the content 48 past the edge.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view, bounds;
        // The result needs no check: a nonzero offset means the same call inside CalculateOffset
        // succeeded, and with a zero offset the view goes unused.
        Bounds(view, bounds);
        // Past an edge the content follows the finger less and less.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
    Track();
    velocity = inertia ? TrackedVelocity() : Vector2(0.0f);
    OnDrag.Invoke(screen);
}

void ScrollView::HandleEndDrag(Vector2 screen) {
    if (!dragging_) return;
    // The finger may have moved again in the frame it lifted.
    HandleDrag(screen);
    // Cleared only after the last move, since HandleDrag ignores calls while it is false. The
    // velocity stays set for LateUpdate to carry on from.
    dragging_ = false;
    OnEndDrag.Invoke(screen);
}

bool ScrollView::StopOnPress() {
    const bool gliding = glm::length(velocity) > stopOnPressSpeed;
    velocity = Vector2(0.0f);
    return gliding;
}

void ScrollView::HandleScroll(Vector2 notches) {
    if (content == nullptr || dragging_) return;
    Vector2 delta = notches;
    // A list that moves one way only takes either wheel for that way.
    if (vertical && !horizontal && delta.y == 0.0f) delta.y = -delta.x;
    if (horizontal && !vertical && delta.x == 0.0f) delta.x = -delta.y;
    // Wheel up shows the top: the content moves down; tilted right shows the right: it moves left.
    Vector2 position = content->anchoredPosition + Vector2(-delta.x, -delta.y) * scrollSensitivity;
    if (movementType != MovementType::Unrestricted)
        position += CalculateOffset(position - content->anchoredPosition);
    velocity = Vector2(0.0f);
    SetContentPosition(position);
}

void ScrollView::LateUpdate() {
    if (content == nullptr) return;
    const float dt = world().time().unscaledDeltaTime;
    if (dt <= 0.0f) return;
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!dragging_ && (offset != Vector2(0.0f) || velocity != Vector2(0.0f))) {
        Vector2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // The axes are independent: one may spring back while the other glides. A glide that
            // crosses an edge hands its speed to the spring, so the content can run a little
            // further before it returns.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to 135 after one second, in 30 steps or in 60.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - content->anchoredPosition);
        SetContentPosition(position);
    }
}

void ScrollView::Track() {
    const double now = world().time().unscaledTime;
    samples_.push_back(Sample{now, content->anchoredPosition});
    std::erase_if(samples_, [&](const Sample& s) { return now - s.time > velocityWindow + 1e-6; });
}

Vector2 ScrollView::TrackedVelocity() const {
    // A lone sample, or several from the same instant, gives no speed. A move of 60 units over 0.1
    // seconds gives 600.
    if (samples_.size() < 2) return Vector2(0.0f);
    const double span = samples_.back().time - samples_.front().time;
    if (span <= 0.0) return Vector2(0.0f);
    return (samples_.back().position - samples_.front().position) / static_cast<float>(span);
}

Vector2 ScrollView::normalizedPosition() const {
    Rect view, bounds;
    if (!Bounds(view, bounds)) return Vector2(0.0f);
    Vector2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // With a view from 0 to 400 and content 1000 high whose low edge is at -150, 600 units are
        // hidden and 150 of them lie below, giving 0.25. Content pulled past an end gives a result
        // outside 0..1.
        const float hidden = bounds.size()[axis] - view.size()[axis];
        const float fromLow = view.min()[axis] - bounds.min()[axis];
        if (std::fabs(hidden) < 0.001f)
            result[axis] = fromLow > 0.001f ? 1.0f : 0.0f;
        else
            result[axis] = fromLow / hidden;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollView::SetNormalizedAxis(int axis, float value) {
    Rect view, bounds;
    if (!Bounds(view, bounds)) return;
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // The inverse of normalizedPosition: 0.25 of 600 hidden units asks for a low edge 150 below
    // the view's, and the content moves by the difference. The value is not clamped.
    const float wantedLow = view.min()[axis] - value * hidden;
    Vector2 position = content->anchoredPosition;
    position[axis] += wantedLow - bounds.min()[axis];
    const bool wasHorizontal = horizontal, wasVertical = vertical;
    // Moving by code works on either axis, whatever the player may drag.
    horizontal = vertical = true;
    SetContentPosition(position);
    horizontal = wasHorizontal;
    vertical = wasVertical;
    velocity[axis] = 0.0f;
}

}  // namespace engine
