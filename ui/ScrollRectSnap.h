// Snapping of a scrolling list (car parts, staff, sponsors) to whole entries when the finger lets go.
#pragma once

#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class ScrollView;
}

namespace vantrel {

// On the list's scroll view object; lives as long as the list. The list's N entries give N snap
// points spread evenly over the normalised positions 0..1. A gentle release settles on the
// nearest; a flick (a drag delta of more than a pixel a frame) moves one point further in its
// direction. Each axis snaps only if it scrolls and its snapIn flag is set.
class ScrollRectSnap final : public engine::Behaviour {
public:
    std::vector<float> points{0.0f};  // normalised snap positions, ascending
    float stepSize = 0.0f;
    engine::ScrollView* scroll = nullptr;  // found on the same object at start when not set
    bool LerpH = false, snapInH = true;
    float targetH = 0.0f;
    bool LerpV = false, snapInV = false;
    float targetV = 0.0f;
    ScrollablePanels panel = ScrollablePanels::Car;
    // The strongest drag delta of the current drag in its first direction, in pixels: add across,
    // addV up and down (the game's lists scroll vertically, where the flick is measured the same way).
    float add = 0.0f;
    float addV = 0.0f;

    int screens() const { return screens_; }
    // N entries: for N of 2 or more the points i / (N - 1), i = 0 … N - 1; otherwise the single point 0.
    void SetScreens(int count);

    // The scroll view's drag events.
    void OnDrag(engine::Vector2 delta);
    void DragEnd();
    // Counts the list's entries again (its active direct children).
    void OnChange();

protected:
    void Start() override;
    void Update() override;

private:
    // The snap point nearest `position` (the first of two equally near), one further for a flick.
    float Target(float position, float strongest) const;
    static void Strongest(float& strongest, float delta);

    int screens_ = 0;
    bool recountDue_ = false;
    engine::Vector2 lastDrag_{0.0f};
};

}  // namespace vantrel
