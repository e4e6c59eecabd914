// One of the tutorial's pointing hands: where it points, which way it faces, and its motion.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace vantrel {

// A behaviour on the hand's object, whose rectangle the tutorial places at the target. The hand's
// picture (a child) stays beside the target and moves in its own way: the tapping hand taps
// towards it, the pointing hand nods at it, the swiping hand strokes upwards past it. It points up
// from below, or down from above near the bottom of the screen, so it never leaves the screen.
class TutorialHand final : public engine::Behaviour {
public:
    enum class Motion { Tap, Point, Swipe };

    Motion motion = Motion::Tap;
    engine::RectTransform* art = nullptr;  // the picture; scene
    engine::Text* glyph = nullptr;         // its glyph, swapped when the hand turns; scene
    float period = 0.8f;                   // seconds per cycle of the motion
    float reach = 40.0f;                   // canvas units the motion spans
    float gap = 110.0f;                    // canvas units between the target and the picture's middle

    // Moves the hand to a screen point and faces it the right way.
    void PointAt(engine::Vector2 screenPoint);
    bool pointsDown() const { return pointsDown_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float phase_ = 0.0f;
    bool pointsDown_ = false;
};

}  // namespace vantrel
