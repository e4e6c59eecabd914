// The interface's motion: the building upgrade panels sliding in and out with their tab buttons'
// normal and pressed looks, one panel of a building out at a time, and the read-outs of the HUD
// (the counters bar, the drive's time, progress and score, the tap-streak vignette and bonus text).
#pragma once

#include <string>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. Every
// animator and button is a scene object that may be missing: a missing panel counts as hidden and
// a missing read-out is skipped. A panel's animator flag "isHidden" is true while it is slid in
// (out of sight); "Hide" hides the vignette and the bonus text; "timeFlow" makes the time or the
// score text run.
class AnimationController final : public engine::Behaviour {
public:
    static AnimationController* Instance() { return engine::Instance<AnimationController>(); }

    using OnPanelSlideOutEvent = engine::Event<engine::Animator*>;
    // A panel came out (the argument is its animator); raised only when someone listens.
    OnPanelSlideOutEvent OnPanelSlideOut;

    // Scene: the panels and their tab buttons, building by building.
    engine::Animator* CarUpgradesPanelAnimator = nullptr;
    engine::Animator* GarageUpgradesPanelAnimator = nullptr;
    engine::Animator* PaintGarageUpgradesPanelAnimator = nullptr;
    engine::Animator* PaintCarPanelAnimator = nullptr;
    engine::Animator* DynoGarageUpgradesPanelAnimator = nullptr;
    engine::Animator* StatsPanelAniamtor = nullptr;
    engine::Animator* AeroUpgradesPanelAnimator = nullptr;
    engine::Animator* OfficeUpgradesPanelAnimator = nullptr;
    engine::Animator* HireUpgradesPanelAnimator = nullptr;
    engine::Animator* SponsorUpgradesPanelAnimator = nullptr;

    engine::GameObject* CarUpgradesButtonNormal = nullptr;
    engine::GameObject* CarUpgradesButtonPressed = nullptr;
    engine::GameObject* GarageUpgradesButtonNormal = nullptr;
    engine::GameObject* GarageUpgradesButtonPressed = nullptr;
    engine::GameObject* PaintGarageButtonNormal = nullptr;
    engine::GameObject* PaintGarageButtonPressed = nullptr;
    engine::GameObject* PaintCarButtonNormal = nullptr;
    engine::GameObject* PaintCarButtonPressed = nullptr;
    engine::GameObject* DynoButtonNormal = nullptr;
    engine::GameObject* DynoButtonPressed = nullptr;
    engine::GameObject* StatsButtonNormal = nullptr;
    engine::GameObject* StatsButtonPressed = nullptr;
    engine::GameObject* AeroButtonNormal = nullptr;
    engine::GameObject* AeroButtonPressed = nullptr;
    engine::GameObject* OfficeButtonNormal = nullptr;
    engine::GameObject* OfficeButtonPressed = nullptr;
    engine::GameObject* HireButtonNormal = nullptr;
    engine::GameObject* HireButtonPressed = nullptr;
    engine::GameObject* SponsorsButtonNormal = nullptr;
    engine::GameObject* SponsorsButtonPressed = nullptr;

    // Scene: the read-outs.
    engine::Animator* TopPanelAnimator = nullptr;
    engine::Animator* BonusTextAnimator = nullptr;
    engine::Animator* CameraVignetteAnimator = nullptr;
    engine::Animator* ProgressPanelAnimator = nullptr;
    engine::Animator* TimeTextAnimator = nullptr;
    engine::Animator* TimeContainerAnimator = nullptr;
    engine::Animator* ScoreTextAnimator = nullptr;

    // The tab buttons' actions. Each slides its panel out or in and the building's other panels
    // in; nothing moves while the camera flies. The paint garage's and the dyno's work only while
    // their building panel is there, and their second panels need the second car (else a notice).
    void ToggleCarUpgradesPanel();
    void ToggleGarageUpgradesPanel();
    void TogglePaintGarageUpgradesPanel();
    void TogglePaintCarPanel();
    void ToggleDynoGarageUpgradesPanel();
    void ToggleDynoStatsPanel();
    void ToggleAeroUpgradesPanel();
    void ToggleOfficeUpgradesPanel();
    void ToggleHireUpgradesPanel();
    void ToggleSponsorUpgradesPanel();

    // Slides the garage upgrades out if they are in.
    void SetGarageUpgradesPanelActive();
    // Inverts the panel (unless the camera flies), sets its tab's look, slides the others given in.
    void TogglePanel(engine::Animator* panelToToggle, engine::GameObject* buttonNormal,
                     engine::GameObject* buttonPressed, engine::Animator* panelToHide1 = nullptr,
                     engine::GameObject* buttonNormal1 = nullptr,
                     engine::GameObject* buttonPressed1 = nullptr, engine::Animator* panelToHide2 = nullptr,
                     engine::GameObject* buttonNormal2 = nullptr,
                     engine::GameObject* buttonPressed2 = nullptr);
    void HidePanel(engine::Animator* panel, engine::GameObject* buttonNormal,
                   engine::GameObject* buttonPressed);
    void SetBuildingIsHiddenValue(engine::Animator* animator, bool isHidden);
    // Whether the building's panels are in: all of them, else its first, else its second, else
    // its last (see the table in the .cpp). False for anything that is not a building.
    bool ArePanelsHidden(Buildings building, bool all, bool first, bool second) const;
    void HideBuildingPanel(Buildings building);

    // The vignette follows `hide`; the bonus text only when `showBonusText` (a race start or end
    // moves the vignette alone). These setters write a flag only when it changes.
    void SetBonusAnimationValue(bool hide, bool showBonusText);
    void SetProgressPanelAnimationValue(bool hide);
    void SetTimeTextAnimationValues(bool hide, bool flow);
    void SetScoreTextAnimationValues(bool hide, bool flow);
    // Always written. The race-time box hears of it too ("underTopPanel" on its animator), so
    // that while it still shows after a race it can make room for the counters bar coming back.
    void HideTopPanel(bool hidden);
    static constexpr const char* UNDER_TOP_PANEL = "underTopPanel";

protected:
    void Start() override;

private:
    bool CameraFlying() const;
    // The building panel of the paint garage or dyno is present (UIController's PaintPanel, DynoPanel).
    bool PaintPanelActive() const;
    bool DynoPanelActive() const;
    bool HaveTwoCars() const;
    void NeedTwoCarsNotice(const std::string& text);
};

}  // namespace vantrel
