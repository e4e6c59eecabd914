/*
 * Slides the upgrade panels of the five buildings in and out, keeps each panel's normal and
 * pressed buttons in step, and sets the flags of the time, score, progress and bonus read-outs. A
 * Toggle method checks what its panel needs, then passes that panel, its buttons and its siblings
 * to TogglePanel, which flips the one and puts the others away through HidePanel. What is out is
 * not recorded separately: the animators' own flags are the state, and ArePanelsHidden answers
 * from them. Start has to run before the first toggle, so that flags and buttons agree. A missing
 * panel counts as hidden, and a missing button is passed over.
 */
#include "ui/AnimationController.h"

#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "interaction/CameraMoveController.h"
#include "services/LanguageController.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

constexpr const char* IS_HIDDEN = "isHidden";
// The bonus text and the camera vignette use this flag for being out of view, where the panels and
// the other read-outs use isHidden.
constexpr const char* HIDE = "Hide";
constexpr const char* TIME_FLOW = "timeFlow";

// A missing panel is never out.
bool IsHidden(const engine::Animator* panel) { return panel == nullptr || panel->GetBool(IS_HIDDEN); }

// Takes null so that a panel can still move when one of its buttons is not assigned.
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// The read-out setters leave an animator alone when the flag already has the value, so a
// transition under way is not restarted.
void SetIfChanged(engine::Animator* animator, const char* flag, bool value) {
    if (animator != nullptr && animator->GetBool(flag) != value) animator->SetBool(flag, value);
}

// Where a panel or read-out is when the game opens, without a transition on the first frames.
void StartAt(engine::Animator* animator, const char* flag, bool value) {
    if (animator == nullptr) return;
    // The flag goes first, because Finish then ends the transition this change begins.
    animator->SetBool(flag, value);
    animator->Finish();
}

}  // namespace

void AnimationController::Start() {
    // Together with the two loops below, this sets up the rule that TogglePanel and HidePanel
    // keep: a hidden panel has its normal button on and its pressed one off.
    for (engine::Animator* panel :
         {CarUpgradesPanelAnimator, GarageUpgradesPanelAnimator, PaintGarageUpgradesPanelAnimator,
          PaintCarPanelAnimator, DynoGarageUpgradesPanelAnimator, StatsPanelAniamtor,
          AeroUpgradesPanelAnimator, OfficeUpgradesPanelAnimator, HireUpgradesPanelAnimator,
          SponsorUpgradesPanelAnimator})
        StartAt(panel, IS_HIDDEN, true);
    for (engine::GameObject* normal :
         {CarUpgradesButtonNormal, GarageUpgradesButtonNormal, PaintGarageButtonNormal, PaintCarButtonNormal,
          DynoButtonNormal, StatsButtonNormal, AeroButtonNormal, OfficeButtonNormal, HireButtonNormal,
          SponsorsButtonNormal})
        SetActive(normal, true);
    for (engine::GameObject* pressed :
         {CarUpgradesButtonPressed, GarageUpgradesButtonPressed, PaintGarageButtonPressed,
          PaintCarButtonPressed, DynoButtonPressed, StatsButtonPressed, AeroButtonPressed,
          OfficeButtonPressed, HireButtonPressed, SponsorsButtonPressed})
        SetActive(pressed, false);
    // The top panel is the one piece that starts in view.
    StartAt(TopPanelAnimator, IS_HIDDEN, false);
    StartAt(ProgressPanelAnimator, IS_HIDDEN, true);
    StartAt(TimeContainerAnimator, IS_HIDDEN, true);
    // Matches the top panel being in view from the start; HideTopPanel later gives this flag the
    // opposite of the value it gives the top panel.
    StartAt(TimeContainerAnimator, UNDER_TOP_PANEL, true);
    StartAt(TimeTextAnimator, TIME_FLOW, false);
    StartAt(ScoreTextAnimator, IS_HIDDEN, true);
    StartAt(ScoreTextAnimator, TIME_FLOW, false);
    StartAt(BonusTextAnimator, HIDE, true);
    StartAt(CameraVignetteAnimator, HIDE, true);
}

// With no camera controller nothing counts as flying, so the panels can still be toggled.
bool AnimationController::CameraFlying() const {
    const CameraMoveController* camera = CameraMoveController::Instance();
    return camera != nullptr && camera->playingTween;
}

// False as well when the UI controller or its panel is missing, which makes the paint toggles do
// nothing.
bool AnimationController::PaintPanelActive() const {
    const UIController* ui = UIController::Instance();
    return ui != nullptr && ui->PaintPanel != nullptr && ui->PaintPanel->activeSelf();
}

bool AnimationController::DynoPanelActive() const {
    const UIController* ui = UIController::Instance();
    return ui != nullptr && ui->DynoPanel != nullptr && ui->DynoPanel->activeSelf();
}

// Without a state controller the answer is false, so the caller takes the path with the notice
// instead of opening the panel.
bool AnimationController::HaveTwoCars() const {
    const StateController* registry = StateController::Instance();
    return registry != nullptr && registry->HaveTwoCars();
}

void AnimationController::NeedTwoCarsNotice(const std::string& text) {
    ModalPanelController* dialog = ModalPanelController::Instance();
    const LanguageController* language = LanguageController::Instance();
    if (dialog == nullptr || language == nullptr) return;
    // Both callbacks are empty: the dialog only informs, and no answer to it changes anything
    // here.
    const auto nothing = [] {};
    dialog->Choice(language->INGAME_SORRY, text, nullptr, nothing, nothing, 0.0, 0.0,
                   language->MODAL_PANEL_OK);
}

// The car and garage panels are siblings, so opening either one puts the other away.
void AnimationController::ToggleCarUpgradesPanel() {
    TogglePanel(CarUpgradesPanelAnimator, CarUpgradesButtonNormal, CarUpgradesButtonPressed,
                GarageUpgradesPanelAnimator, GarageUpgradesButtonNormal, GarageUpgradesButtonPressed);
}

void AnimationController::ToggleGarageUpgradesPanel() {
    TogglePanel(GarageUpgradesPanelAnimator, GarageUpgradesButtonNormal, GarageUpgradesButtonPressed,
                CarUpgradesPanelAnimator, CarUpgradesButtonNormal, CarUpgradesButtonPressed);
}

void AnimationController::TogglePaintGarageUpgradesPanel() {
    if (!PaintPanelActive()) return;
    TogglePanel(PaintGarageUpgradesPanelAnimator, PaintGarageButtonNormal, PaintGarageButtonPressed,
                PaintCarPanelAnimator, PaintCarButtonNormal, PaintCarButtonPressed);
}

void AnimationController::TogglePaintCarPanel() {
    if (!PaintPanelActive()) return;
    // This test stands ahead of TogglePanel, so with too few cars the notice comes up and neither
    // paint panel moves.
    if (!HaveTwoCars()) {
        if (const LanguageController* language = LanguageController::Instance())
            NeedTwoCarsNotice(language->INGAME_NEED_TWO_CARS_PAINT);
        return;
    }
    TogglePanel(PaintCarPanelAnimator, PaintCarButtonNormal, PaintCarButtonPressed,
                PaintGarageUpgradesPanelAnimator, PaintGarageButtonNormal, PaintGarageButtonPressed);
}

void AnimationController::ToggleDynoGarageUpgradesPanel() {
    if (!DynoPanelActive()) return;
    TogglePanel(DynoGarageUpgradesPanelAnimator, DynoButtonNormal, DynoButtonPressed, StatsPanelAniamtor,
                StatsButtonNormal, StatsButtonPressed);
}

void AnimationController::ToggleDynoStatsPanel() {
    if (!DynoPanelActive()) return;
    // Only the stats panel needs two cars; the dyno's upgrades open without them.
    if (!HaveTwoCars()) {
        if (const LanguageController* language = LanguageController::Instance())
            NeedTwoCarsNotice(language->INGAME_NEED_TWO_CARS_DYNO);
        return;
    }
    TogglePanel(StatsPanelAniamtor, StatsButtonNormal, StatsButtonPressed, DynoGarageUpgradesPanelAnimator,
                DynoButtonNormal, DynoButtonPressed);
}

// The wind tunnel has a single panel, so there is no sibling to put away.
void AnimationController::ToggleAeroUpgradesPanel() {
    TogglePanel(AeroUpgradesPanelAnimator, AeroButtonNormal, AeroButtonPressed);
}

// The office has three panels that exclude one another, so each of its toggles passes the other
// two as the ones to hide.
void AnimationController::ToggleOfficeUpgradesPanel() {
    TogglePanel(OfficeUpgradesPanelAnimator, OfficeButtonNormal, OfficeButtonPressed,
                HireUpgradesPanelAnimator, HireButtonNormal, HireButtonPressed, SponsorUpgradesPanelAnimator,
                SponsorsButtonNormal, SponsorsButtonPressed);
}

void AnimationController::ToggleHireUpgradesPanel() {
    TogglePanel(HireUpgradesPanelAnimator, HireButtonNormal, HireButtonPressed, OfficeUpgradesPanelAnimator,
                OfficeButtonNormal, OfficeButtonPressed, SponsorUpgradesPanelAnimator, SponsorsButtonNormal,
                SponsorsButtonPressed);
}

void AnimationController::ToggleSponsorUpgradesPanel() {
    TogglePanel(SponsorUpgradesPanelAnimator, SponsorsButtonNormal, SponsorsButtonPressed,
                OfficeUpgradesPanelAnimator, OfficeButtonNormal, OfficeButtonPressed,
                HireUpgradesPanelAnimator, HireButtonNormal, HireButtonPressed);
}

// Opens the panel but never closes it: the toggle would put away a panel that is already out, so
// it is called only when the panel is hidden. As with any toggle, nothing happens while the camera
// flies.
void AnimationController::SetGarageUpgradesPanelActive() {
    if (IsHidden(GarageUpgradesPanelAnimator)) ToggleGarageUpgradesPanel();
}

void AnimationController::TogglePanel(engine::Animator* panelToToggle, engine::GameObject* buttonNormal,
                                      engine::GameObject* buttonPressed, engine::Animator* panelToHide1,
                                      engine::GameObject* buttonNormal1, engine::GameObject* buttonPressed1,
                                      engine::Animator* panelToHide2, engine::GameObject* buttonNormal2,
                                      engine::GameObject* buttonPressed2) {
    // A panel sliding while the camera flies would land over a building the camera is leaving.
    if (CameraFlying() || panelToToggle == nullptr) return;
    // This is the new state, not the current one. From the start state isHidden is true, so hidden
    // becomes false: the panel slides out, the normal button goes off and the pressed one comes
    // on. A second tap gives true and reverses all three.
    const bool hidden = !panelToToggle->GetBool(IS_HIDDEN);
    panelToToggle->SetBool(IS_HIDDEN, hidden);
    SetActive(buttonNormal, hidden);
    SetActive(buttonPressed, !hidden);
    // The siblings are hidden whichever way the panel went; for one that is already hidden,
    // HidePanel does nothing.
    if (panelToHide1 != nullptr) HidePanel(panelToHide1, buttonNormal1, buttonPressed1);
    if (panelToHide2 != nullptr) HidePanel(panelToHide2, buttonNormal2, buttonPressed2);
    // Sent only when the panel comes out, and last, so subscribers find the siblings' flags and
    // the buttons already settled.
    if (!hidden && OnPanelSlideOut.HasSubscribers()) OnPanelSlideOut.Invoke(panelToToggle);
}

void AnimationController::HidePanel(engine::Animator* panel, engine::GameObject* buttonNormal,
                                    engine::GameObject* buttonPressed) {
    // Also covers a null panel. Unlike TogglePanel there is no test for a flying camera, so panels
    // can be put away during a flight.
    if (IsHidden(panel)) return;
    panel->SetBool(IS_HIDDEN, true);
    SetActive(buttonPressed, false);
    SetActive(buttonNormal, true);
}

// Sets the flag alone: no button is swapped and OnPanelSlideOut is not sent.
void AnimationController::SetBuildingIsHiddenValue(engine::Animator* animator, bool isHidden) {
    if (animator != nullptr) animator->SetBool(IS_HIDDEN, isHidden);
}

// true = hidden:
//   building  all                      else first     else second        else
//   Garage    car and garage upgrades  car upgrades   garage upgrades    garage upgrades
//   Paint     paint jobs and upgrades  paint jobs     paint upgrades     paint upgrades
//   Dyno      stats and dyno upgrades  stats          dyno upgrades      dyno upgrades
//   Aero      wind tunnel upgrades, whatever is asked
//   Office    office, staff, sponsors  office         staff              sponsors
bool AnimationController::ArePanelsHidden(Buildings building, bool all, bool first, bool second) const {
    // The requests rank all, then first, then second. With the car panel out and the garage panel
    // hidden, the Garage answers are: all false, first false, second true, none true.
    const auto pick = [&](bool allHidden, const engine::Animator* one, const engine::Animator* two,
                          const engine::Animator* otherwise) {
        if (all) return allHidden;
        if (first) return IsHidden(one);
        if (second) return IsHidden(two);
        return IsHidden(otherwise);
    };
    switch (building) {
        case Buildings::Garage:
            // True only if both are hidden, so one panel out is enough to make the answer for all
            // false.
            return pick(IsHidden(CarUpgradesPanelAnimator) && IsHidden(GarageUpgradesPanelAnimator),
                        CarUpgradesPanelAnimator, GarageUpgradesPanelAnimator, GarageUpgradesPanelAnimator);
        case Buildings::Paint:
            return pick(IsHidden(PaintCarPanelAnimator) && IsHidden(PaintGarageUpgradesPanelAnimator),
                        PaintCarPanelAnimator, PaintGarageUpgradesPanelAnimator,
                        PaintGarageUpgradesPanelAnimator);
        case Buildings::Dyno:
            return pick(IsHidden(StatsPanelAniamtor) && IsHidden(DynoGarageUpgradesPanelAnimator),
                        StatsPanelAniamtor, DynoGarageUpgradesPanelAnimator, DynoGarageUpgradesPanelAnimator);
        case Buildings::Aero:
            return IsHidden(AeroUpgradesPanelAnimator);
        case Buildings::Office:
            return pick(IsHidden(OfficeUpgradesPanelAnimator) && IsHidden(HireUpgradesPanelAnimator) &&
                            IsHidden(SponsorUpgradesPanelAnimator),
                        OfficeUpgradesPanelAnimator, HireUpgradesPanelAnimator, SponsorUpgradesPanelAnimator);
    }
    // Reached only by a value that matches no case above; it reads as not hidden.
    return false;
}

// Puts away whatever the building has out and leaves the other buildings alone. Calling it again
// is harmless, since HidePanel skips hidden panels.
void AnimationController::HideBuildingPanel(Buildings building) {
    switch (building) {
        case Buildings::Garage:
            HidePanel(CarUpgradesPanelAnimator, CarUpgradesButtonNormal, CarUpgradesButtonPressed);
            HidePanel(GarageUpgradesPanelAnimator, GarageUpgradesButtonNormal, GarageUpgradesButtonPressed);
            break;
        case Buildings::Paint:
            // The same condition as the paint toggles: while the paint panel is inactive, its
            // animators and buttons are left as they are.
            if (!PaintPanelActive()) break;
            HidePanel(PaintGarageUpgradesPanelAnimator, PaintGarageButtonNormal, PaintGarageButtonPressed);
            HidePanel(PaintCarPanelAnimator, PaintCarButtonNormal, PaintCarButtonPressed);
            break;
        case Buildings::Dyno:
            if (!DynoPanelActive()) break;
            HidePanel(DynoGarageUpgradesPanelAnimator, DynoButtonNormal, DynoButtonPressed);
            HidePanel(StatsPanelAniamtor, StatsButtonNormal, StatsButtonPressed);
            break;
        case Buildings::Aero:
            HidePanel(AeroUpgradesPanelAnimator, AeroButtonNormal, AeroButtonPressed);
            break;
        case Buildings::Office:
            HidePanel(OfficeUpgradesPanelAnimator, OfficeButtonNormal, OfficeButtonPressed);
            HidePanel(HireUpgradesPanelAnimator, HireButtonNormal, HireButtonPressed);
            HidePanel(SponsorUpgradesPanelAnimator, SponsorsButtonNormal, SponsorsButtonPressed);
            break;
    }
}

void AnimationController::SetBonusAnimationValue(bool hide, bool showBonusText) {
    SetIfChanged(CameraVignetteAnimator, HIDE, hide);
    // With showBonusText false the text keeps its present state, whether the vignette is being
    // shown or hidden.
    if (showBonusText) SetIfChanged(BonusTextAnimator, HIDE, hide);
}

void AnimationController::SetProgressPanelAnimationValue(bool hide) {
    SetIfChanged(ProgressPanelAnimator, IS_HIDDEN, hide);
}

// The two flags go to different animators, the container's and the text's, whereas the score text
// takes both on its own.
void AnimationController::SetTimeTextAnimationValues(bool hide, bool flow) {
    SetIfChanged(TimeContainerAnimator, IS_HIDDEN, hide);
    SetIfChanged(TimeTextAnimator, TIME_FLOW, flow);
}

void AnimationController::SetScoreTextAnimationValues(bool hide, bool flow) {
    SetIfChanged(ScoreTextAnimator, IS_HIDDEN, hide);
    SetIfChanged(ScoreTextAnimator, TIME_FLOW, flow);
}

void AnimationController::HideTopPanel(bool hidden) {
    if (TopPanelAnimator != nullptr) TopPanelAnimator->SetBool(IS_HIDDEN, hidden);
    // The container's flag is the inverse: hidden true sets it to false, and bringing the top
    // panel back sets it to true.
    SetIfChanged(TimeContainerAnimator, UNDER_TOP_PANEL, !hidden);
}

}  // namespace vantrel
