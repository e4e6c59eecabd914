// One of the tutorial's pointing hands: where it points, which way it faces, and its motion.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/ui/UiLayout.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace vantrel {

// A behaviour on the hand's object, whose rectangle the tutorial places at the target. The hand's
// picture (a child) stays beside the target and moves in its own way: the tapping hand taps
// towards it, the pointing hand nods at it, the swiping hand strokes upwards past it. It points up
// from below, or down from above near the bottom of the screen, so it never leaves the screen.
// While a modal dialog dims the screen, a hand that points outside the dialog is not drawn: what it
// points at is out of reach until the dialog goes, and the hand must not sit on top of it. A hand
// that knows the object it points at judges by that object, so a control that the dialog's box
// covers (a row of the panel beneath, a building of the compound) does not count as inside it.
class TutorialHand final : public engine::Behaviour {
public:
    enum class Motion { Tap, Point, Swipe };

    Motion motion = Motion::Tap;
    engine::RectTransform* art = nullptr;  // the picture; scene
    engine::Text* glyph = nullptr;         // its glyph, swapped when the hand turns; scene
    float period = 0.8f;                   // seconds per cycle of the motion
    float reach = 40.0f;                   // canvas units the motion spans
    float gap = 110.0f;                    // canvas units between the target and the picture's middle

    // Moves the hand to a screen point and faces it the right way; `aimedAt` is the object there
    // that the hand presents, when there is one (a widget, or a scene object).
    void PointAt(engine::Vector2 screenPoint, const engine::GameObject* aimedAt = nullptr);
    bool pointsDown() const { return pointsDown_; }
    engine::Vector2 target() const { return target_; }
    // Drawn: no dimmed dialog is open, or the hand points into the topmost one.
    bool visible() const { return visible_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // After the routines, which open and close the dialogs.
    void LateUpdate() override;

private:
    bool PointsOutsideDimmedDialog();

    float phase_ = 0.0f;
    bool pointsDown_ = false;
    bool visible_ = true;
    engine::Vector2 target_{0.0f};
    const engine::GameObject* aimedAt_ = nullptr;      // compared with, never followed: it may be gone
    engine::CanvasGroup* group_ = nullptr;             // fades the hand out; made at wake-up
    std::vector<const engine::GameObject*> dimmings_;  // every dialog's backdrop, found at wake-up
    std::vector<engine::UiNode> nodes_;                // the layout, rebuilt while a dialog is open
};

}  // namespace vantrel
