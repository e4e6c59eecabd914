// The guided tutorial: thirteen steps that a new player moves through as the game's events come,
// each step's texts, hands and actions, and the hints that point at the next control.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "quests/TutorialData.h"
#include "quests/TutorialQuestsConstants.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace engine

namespace vantrel {

class LanguageController;

// One behaviour in the game scene, reached through Instance(); lives for the whole run. The load
// hands it the saved progress; it hears the game's events from its second start-up phase on, so
// the levels the load restores move no step. The tutorial is on while the quest counter is inside
// the tutorial quest list; the step may stay at any value after that.
class TutorialController final : public engine::Behaviour {
public:
    static TutorialController* Instance() { return engine::Instance<TutorialController>(); }

    using Action = std::function<void()>;
    // A text of the tutorial: the language controller's field that holds it.
    using TextKey = std::string LanguageController::*;

    TutorialQuestsConstants tutorialData;  // the tutorial quest list; scene
    TutorialData tutorialSaveData;         // the live progress the save copies
    // The three screen-space hands; scene. Each is placed by its anchored position on the hands'
    // full-screen layer.
    engine::GameObject* ClickHand = nullptr;         // taps
    engine::GameObject* ShowHand = nullptr;          // points
    engine::GameObject* ScrollHand = nullptr;        // swipes
    engine::GameObject* firstGarageModel = nullptr;  // where the hand sends the player to tap the car
    engine::DateTime handShowTime;                   // when the last delayed hand was asked for
    bool waitingForCamera = false;
    Action actionWhenCameraUp;

    static constexpr double HAND_DELAY = 0.3;  // seconds before a delayed hand shows
    static constexpr double SCROLL_HIDES_HAND_AFTER = 0.5;
    static constexpr float CAMERA_FREE_TEXT_WAIT = 0.1f;  // before a building's text, camera free
    static constexpr float CAMERA_BUSY_TEXT_WAIT = 0.8f;  // the same while the camera is held
    static constexpr double FIRST_FAILED_DRIVE_RP = 100000.0;

    // The quest counter is still inside the tutorial quest list.
    bool IsTutorialOn() const;
    NewTutorialSteps step() const { return tutorialSaveData.currentTutorialStep; }

    // Once, from the load: the saved progress (a new one for a new game or a save without one),
    // ended for a save begun before the guided tutorial; the greeting is spoken again at every
    // start until the first quest is opened.
    void LoadTutorialData(std::optional<TutorialData> saved, bool newVersion);

    void ShowTutorialStep();
    // Hides the hands; moves to `customStep` (when `custom`) or to the next step, and performs it.
    void GoToNextStep(bool custom, NewTutorialSteps customStep = NewTutorialSteps::Greetings);
    // Moves the chosen hand to `position` (screen pixels, or a world point when `worldPosition`)
    // and shows it: the pointing hand when `straight`, else the swiping one when `scrolling`, else
    // the tapping one. `target` is the object at the position, when there is one: a dialog
    // that covers it hides the hand.
    void SetHandPosition(engine::Vector3 position, bool worldPosition, bool straight, bool scrolling,
                         const engine::GameObject* target = nullptr);
    // The same at an object: the centre of a UI object (the start of a label set to one side), or
    // where the main camera sees a scene one.
    void SetHandAt(const engine::GameObject* target, bool straight = false, bool scrolling = false);
    void DisableHands();
    void DisableHandsIfTutorialOn();
    // Flies the camera up and runs `action` when it has arrived; only the last action is kept.
    void SetActionOnCameraUp(Action action);
    engine::Routine ShowHandWithDelay(const engine::GameObject* target, bool showVariant);
    engine::Routine ShowGuyAfter(float wait, Action endAction, std::vector<TextKey> texts,
                                 bool mustNotBeLost = false);

    // The game has entered the countdown of the save's first race, which is explained first: the
    // countdown starts when the player puts that text away, and the request is never lost.
    void OnCountdownToRace();

    // The car-parts list moved (wired to the list's value change in the scene).
    void OnScrollValueChanged();

    // The event handlers.
    void OnQuestSeen();
    void OnQuestDone();
    void OnQuestClaimed();
    void OnAnyTouch();
    void OnPanelSlideOut(engine::Animator* panel);
    void OnPartLevelChanged(Parts part);
    void OnSponsorBought(int id);
    void OnBuildingLevelChanged(Buildings building);
    // A bulk purchase: `extra` levels beyond the one its level change announced.
    void OnExtraLevelsBought(Buildings building, int extra);
    void OnQuestModalPanelClosed();
    void OnCameraUp();
    void OnCameraDown();
    void OnDriveOfferShown();
    void OnDriveEnded(bool success);

protected:
    void LateStart() override;

private:
    static engine::Vector2 PointOfWidget(const engine::GameObject& widget, const engine::RectTransform& rect);
    // Speaks `texts`, at once (once a language is chosen) or after `wait` seconds.
    void Speak(std::vector<TextKey> texts, Action endAction, float wait = 0.0f, bool mustNotBeLost = false);
    void ShowQuestNotificationHand();
    // A flight to an overview position: at once when the camera is up, else once it has risen.
    void FlyWhenUp(void (*fly)());
    bool QuestIs(QuestGoalType type) const;
    bool PartQuestFor(Parts part) const;

    bool listensToDriveOffer_ = true;  // until the first offer of the drive step has been seen
};

}  // namespace vantrel
