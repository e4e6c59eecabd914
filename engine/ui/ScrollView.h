// A viewport onto content larger than itself, moved by dragging (gliding on with inertia after a
// fling, with an elastic edge) and by the mouse wheel; its drag events let lists snap to an
// entry when the finger lets go.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// `content` is a child of `viewport` (by default this object). Positions are the content's
// anchored position, in the viewport's units. Normalised positions run 0..1: 0 shows the left or
// bottom end of the content, 1 the right or top end.
class ScrollView : public Behaviour, public DragHandler, public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back past an edge (roughly)
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second of gliding
    // The glide after a fling keeps the finger's speed over this last part of the drag (seconds):
    // long enough to smooth uneven touch events, short enough that a finger that stopped before
    // lifting leaves the list still.
    float velocityWindow = 0.1f;
    Vector2 velocity{0.0f};  // viewport units a second
    // A press on a list gliding faster than this (viewport units a second) stops it and is no
    // click; slower, the glide is all but over and the tap goes to the row under the finger.
    float stopOnPressSpeed = 100.0f;
    float scrollSensitivity = 120.0f;  // viewport units one wheel notch moves the content

    Event<Vector2> OnBeginDrag;  // screen position
    Event<Vector2> OnDrag;
    Event<Vector2> OnEndDrag;
    UiEvent<Vector2> onValueChanged;  // the normalised position, whenever the content moved

    bool isDragging() const { return dragging_; }
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedAxis(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedAxis(1, y); }
    void StopMovement() { velocity = Vector2(0.0f); }
    // The viewport's rectangle on screen (empty when the list is not under a canvas).
    Rect ViewScreenRect() const;
    // Moves the content the least that shows a rectangle of it (screen pixels) whole, its top or
    // left edge first when it is larger than the view; stops any glide. Keyboard focus moving to a
    // row out of view scrolls it in this way.
    void BringIntoView(const Rect& screen);

    void HandleBeginDrag(Vector2 screen) override;
    void HandleDrag(Vector2 screen) override;
    void HandleEndDrag(Vector2 screen) override;
    bool StopOnPress() override;
    bool AcceptsScroll() const override { return !dragging_; }
    // Wheel down shows what lies further down (or right, for a horizontal list); the wheel never
    // pulls the content past its ends.
    void HandleScroll(Vector2 notches) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // The viewport's rectangle and the content's, in the viewport's units (the content's grown to
    // the viewport's size where it is smaller, so that a short list rests at its pivot).
    bool Bounds(Rect& view, Rect& contentBounds) const;
    // How far the content must move to get back inside after moving it by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 ScreenToView(Vector2 screen) const;
    void SetContentPosition(Vector2 position);
    void SetNormalizedAxis(int axis, float value);

    bool dragging_ = false;
    Vector2 pointerStart_{0.0f};
    Vector2 contentStart_{0.0f};
    // Where the content was over the latest velocityWindow of a drag: the glide's speed.
    struct Sample {
        double time;
        Vector2 position;
    };
    void Track();
    Vector2 TrackedVelocity() const;
    std::vector<Sample> samples_;
};

}  // namespace engine
