// Keyboard and gamepad play: the input's navigation actions become what a finger would do. The
// focus moves between the controls of the panel on top, a press presses the focused control, the
// tap key taps the car, the digit keys open the building panels and the tab keys step through them.
#pragma once

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace vantrel {

class AnimationController;
class ClickHandle;
class UIController;

// One behaviour in the game scene, reached through Instance(); lives for the whole run. It does
// nothing a touch player would notice: it acts only on navigation actions, and every action goes
// the way a tap goes (a building is entered as a tap on it enters it, the car is tapped through
// the touch recogniser, a control is pressed as a click presses it).
class FocusNavigator final : public engine::Behaviour {
public:
    static FocusNavigator* Instance() { return engine::Instance<FocusNavigator>(); }

    // The building panels in the order of the tab rows, building by building: the digit keys 1 to
    // 9 open the first nine, 0 the tenth.
    struct PanelKey {
        Buildings building;
        engine::Animator* AnimationController::*animator;
        void (AnimationController::*toggle)();
        engine::GameObject* UIController::*panel;  // the building's panel, with its tab row
    };
    static constexpr int PANEL_COUNT = 10;
    static const PanelKey PANELS[PANEL_COUNT];

    // Goes to the panel (an index into PANELS): out of any other building, into its own, then
    // slides it out. A later request replaces one still under way.
    void OpenPanel(int index);
    // The next (+1) or previous (-1) panel, round the ring; from no panel, the first (or last) of
    // the building the camera is in, else of the whole ring.
    void StepPanel(int delta);
    // The panel slid out in the building the camera is in, or -1.
    int OpenPanelIndex() const;
    // A tap on the car where the camera sees it, as a finger landing there.
    void TapCar();

protected:
    void Update() override;

private:
    engine::Routine GoToPanel(int index);
    // The building panel on top, whose controls alone take the focus; nullptr for the whole
    // screen (dialogs and the options panel cover the rest by themselves).
    engine::GameObject* FocusScope() const;
    // A dialog or the options panel covers the scene: touches reach only their controls.
    static bool Covered();
    ClickHandle* HandleOf(Buildings building) const;
    void TapObjectOnScreen(engine::GameObject& object);

    engine::RoutineId going_{};
};

}  // namespace vantrel
