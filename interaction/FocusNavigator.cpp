/*
 * Turns key and gamepad navigation into focus moves, panel switches and taps. Update first narrows
 * the focus to what can be reached, then handles panel keys, focus moves and presses in that
 * order. A panel key picks a row of PANELS and starts a routine that leaves the current building
 * if need be, enters the right one through the same tap a finger would make, and slides the panel
 * out. The routine follows its progress through the camera's flags and ClickHandle's static state,
 * which taps change as well, so it checks them again after waiting.
 */
#include "interaction/FocusNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/EventSystem.h"
#include "interaction/CameraMoveController.h"
#include "interaction/CarClickHandle.h"
#include "interaction/ClickHandle.h"
#include "interaction/TouchControl.h"
#include "ui/AnimationController.h"
#include "ui/ModalPanelController.h"
#include "ui/OptionsPanelController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

using A = AnimationController;
using U = UIController;
using engine::NavigationAction;

// A panel whose animator is absent counts as hidden, so it is never taken for the open one.
bool IsHiddenPanel(const engine::Animator* panel) { return panel == nullptr || panel->GetBool("isHidden"); }

// A camera that has arrived in a building and is not about to leave it.
bool SettledInside(const CameraMoveController& camera) { return camera.IsCameraDown && !camera.playingTween; }

}  // namespace

// The row order is the key order: digit 1 opens the first row, digit 0 the last. Rows of one
// building stay together so that stepping goes through its panels before the camera has to fly
// elsewhere. Member pointers let each use read the controllers' current fields.
const FocusNavigator::PanelKey FocusNavigator::PANELS[PANEL_COUNT] = {
    {Buildings::Garage, &A::CarUpgradesPanelAnimator, &A::ToggleCarUpgradesPanel, &U::CarAndGaragePanel},
    {Buildings::Garage, &A::GarageUpgradesPanelAnimator, &A::ToggleGarageUpgradesPanel,
     &U::CarAndGaragePanel},
    {Buildings::Paint, &A::PaintGarageUpgradesPanelAnimator, &A::TogglePaintGarageUpgradesPanel,
     &U::PaintPanel},
    {Buildings::Paint, &A::PaintCarPanelAnimator, &A::TogglePaintCarPanel, &U::PaintPanel},
    {Buildings::Dyno, &A::DynoGarageUpgradesPanelAnimator, &A::ToggleDynoGarageUpgradesPanel, &U::DynoPanel},
    {Buildings::Dyno, &A::StatsPanelAniamtor, &A::ToggleDynoStatsPanel, &U::DynoPanel},
    {Buildings::Aero, &A::AeroUpgradesPanelAnimator, &A::ToggleAeroUpgradesPanel, &U::AeroPanel},
    {Buildings::Office, &A::OfficeUpgradesPanelAnimator, &A::ToggleOfficeUpgradesPanel, &U::OfficePanel},
    {Buildings::Office, &A::HireUpgradesPanelAnimator, &A::ToggleHireUpgradesPanel, &U::OfficePanel},
    {Buildings::Office, &A::SponsorUpgradesPanelAnimator, &A::ToggleSponsorUpgradesPanel, &U::OfficePanel},
};

void FocusNavigator::Update() {
    const engine::Input& input = world().System<engine::Input>();
    auto* events = engine::Instance<engine::EventSystem>();
    if (events == nullptr) return;
    // Back closes what is open (the touch recogniser passes it on); the ring goes with it, so that
    // the pad's A taps the car again.
    if (input.backKeyDown()) events->ClearFocus();
    // The scope is worked out anew each frame, before any key is handled, because taps and dialogs
    // change what is open between frames.
    events->focusScope = FocusScope();
    events->ForgetUnreachableFocus();

    if (const int digit = input.numberKeyDown(); digit >= 0)
        OpenPanel(digit == 0 ? PANEL_COUNT - 1 : digit - 1);
    // Navigation actions arrive as counts, so several presses within one frame are each handled.
    for (int i = 0; i < input.GetNavigationCount(NavigationAction::NextTab); ++i) StepPanel(1);
    for (int i = 0; i < input.GetNavigationCount(NavigationAction::PreviousTab); ++i) StepPanel(-1);

    constexpr struct {
        NavigationAction action;
        engine::FocusMove move;
    } kMoves[] = {{NavigationAction::Up, engine::FocusMove::Up},
                  {NavigationAction::Down, engine::FocusMove::Down},
                  {NavigationAction::Left, engine::FocusMove::Left},
                  {NavigationAction::Right, engine::FocusMove::Right},
                  {NavigationAction::Next, engine::FocusMove::Next},
                  {NavigationAction::Previous, engine::FocusMove::Previous}};
    for (const auto& [action, move] : kMoves)
        for (int i = 0; i < input.GetNavigationCount(action); ++i) events->MoveFocus(move);

    for (int i = 0; i < input.GetNavigationCount(NavigationAction::Submit); ++i) events->SubmitFocused();
    // Confirm taps the car only when there was no focused control to submit, whereas Submit above
    // never falls back to the car.
    for (int i = 0; i < input.GetNavigationCount(NavigationAction::Confirm); ++i)
        if (!events->SubmitFocused()) TapCar();
    for (int i = 0; i < input.GetNavigationCount(NavigationAction::Tap); ++i) TapCar();
}

bool FocusNavigator::Covered() {
    if (const ModalPanelController* dialog = ModalPanelController::Instance();
        dialog != nullptr && dialog->IsShowing())
        return true;
    const OptionsPanelController* options = OptionsPanelController::Instance();
    return options != nullptr && options->IsOpen();
}

engine::GameObject* FocusNavigator::FocusScope() const {
    // A dialog or the options panel blocks touches to everything under it: the whole screen
    // then holds only their controls.
    if (Covered()) return nullptr;
    const int open = OpenPanelIndex();
    const UIController* ui = UIController::Instance();
    if (open < 0 || ui == nullptr) return nullptr;
    return ui->*PANELS[open].panel;
}

// Returns -1 when no panel is out. Only one building can be current, so rows of other buildings
// never match; if two of its panels are out, the earlier row wins.
int FocusNavigator::OpenPanelIndex() const {
    const AnimationController* animations = AnimationController::Instance();
    if (animations == nullptr) return -1;
    for (int i = 0; i < PANEL_COUNT; ++i)
        if (ClickHandle::IsInBuilding(PANELS[i].building) && !IsHiddenPanel(animations->*PANELS[i].animator))
            return i;
    return -1;
}

void FocusNavigator::OpenPanel(int index) {
    if (index < 0 || index >= PANEL_COUNT) return;
    // A new request replaces the trip under way, so the last key pressed decides where the camera
    // ends up.
    StopRoutine(going_);
    going_ = StartRoutine(GoToPanel(index));
}

void FocusNavigator::StepPanel(int delta) {
    int from = OpenPanelIndex();
    if (from < 0) {
        // From the building the camera is in, its first tab forwards and its last backwards.
        for (int i = 0; i < PANEL_COUNT; ++i)
            if (ClickHandle::IsInBuilding(PANELS[i].building) && (from < 0 || delta < 0)) from = i;
        if (from >= 0) {
            OpenPanel(from);
            return;
        }
        OpenPanel(delta > 0 ? 0 : PANEL_COUNT - 1);
        return;
    }
    // Adding the count before the second remainder keeps the index from going negative: with ten
    // rows, stepping back from 0 gives -1, then 9, and stepping on from 9 gives 0.
    OpenPanel(((from + delta) % PANEL_COUNT + PANEL_COUNT) % PANEL_COUNT);
}

// Searches the scene on each call instead of keeping pointers, so a destroyed handler is never
// returned; null means that no live object handles this building.
ClickHandle* FocusNavigator::HandleOf(Buildings building) const {
    for (const auto& object : world().scene().objects()) {
        if (object->isDestroyed()) continue;
        if (auto* handle = object->GetComponent<ClickHandle>();
            handle != nullptr && handle->building == building)
            return handle;
    }
    return nullptr;
}

void FocusNavigator::TapObjectOnScreen(engine::GameObject& object) {
    // A key's tap lands where a finger's would, and a finger there would meet the dialog's cover.
    if (Covered()) return;
    TouchControl* touch = TouchControl::Instance();
    const engine::Camera* camera = engine::Camera::Main();
    if (touch == nullptr || camera == nullptr) return;
    const engine::Vector3 at = camera->WorldToScreenPoint(object.transform().position());
    touch->TapObject(&object, engine::Vector2(at.x, at.y));
}

void FocusNavigator::TapCar() {
    const CarClickHandle* car = CarClickHandle::Instance();
    if (car != nullptr && car->car != nullptr) TapObjectOnScreen(*car->car);
}

engine::Routine FocusNavigator::GoToPanel(int index) {
    const PanelKey key = PANELS[index];
    CameraMoveController* camera = CameraMoveController::Instance();
    if (camera == nullptr) co_return;
    if (!ClickHandle::IsInBuilding(key.building)) {
        // Another building must be left first: a building is entered only from the overview.
        if (ClickHandle::inBuilding) {
            // A flight still running must end first, since GoUp is called only with the camera
            // down. The player may have left during the wait, hence the second look at inBuilding.
            co_await engine::WaitWhile([camera] { return camera->playingTween; });
            if (ClickHandle::inBuilding && camera->IsCameraDown) camera->GoUp();
        }
        // ClickHandle ignores a tap while the camera is flying or not up, so the tap has to wait
        // for both conditions.
        co_await engine::WaitUntil([camera] { return camera->IsCameraUp && !camera->playingTween; });
        ClickHandle* handle = HandleOf(key.building);
        if (handle == nullptr) co_return;
        // The check that follows relies on the tap being handled before this call returns, with
        // ClickHandle having already marked the building as entered.
        TapObjectOnScreen(handle->gameObject());
        // Refused (a race under way): the key does nothing, as the tap did nothing.
        if (!ClickHandle::IsInBuilding(key.building)) co_return;
    }
    // Leaving the building also ends the wait; otherwise a player who backs out during the flight
    // would keep the routine waiting and have the panel open on a later visit.
    co_await engine::WaitUntil([camera, building = key.building] {
        return SettledInside(*camera) || !ClickHandle::IsInBuilding(building);
    });
    AnimationController* animations = AnimationController::Instance();
    if (!ClickHandle::IsInBuilding(key.building) || animations == nullptr) co_return;
    // Arriving may have slid the building's first panel out already; only a hidden one toggles.
    if (IsHiddenPanel(animations->*key.animator)) (animations->*key.toggle)();
}

}  // namespace vantrel
