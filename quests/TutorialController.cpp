/*
 * Keeps the tutorial's current step and performs it: hands, texts and what follows the texts.
 * GoToNextStep stores the new step and then calls ShowTutorialStep, which reads it back and passes
 * the texts to Speak; Speak goes straight to the tutorial panel, or through the ShowGuyAfter
 * routine when there is a delay or no language yet. The step lives in tutorialSaveData, set first
 * by LoadTutorialData. Whether the tutorial is on is a separate question, answered from the quest
 * counter.
 */
#include "quests/TutorialController.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "interaction/CameraMoveController.h"
#include "quests/QuestController.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialPanelController.h"
#include "services/LanguageController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

constexpr float FT_LEVEL_10_TEXT_WAIT = 2.5f;
constexpr float GARAGE_LEVEL_20_TEXT_WAIT = 2.0f;

// The progress names the steps report, in step order.
constexpr std::array<const char*, 13> PROGRESS_NAMES = {
    "NT_1_GREETINGS",   "NT_2_FOLLOW_FIRST_QUEST", "NT_3_FIRST_QUEST_DONE", "NT_4_LETS_UPGRADE_FT",
    "NT_5_FT_UPGRADED", "NT_6_FT_UPGRADED_10",     "NT_7_GARAGE_LEVEL_20",  "NT_8_FIRST_SPONSOR",
    "NT_9_LETS_DRIVE",  "NT_10_PREPARE_TO_RACE",   "NT_11_UPGRADE_AERO",    "NT_12_BUILD_DYNO",
    "NT_13_BUILD_PAINT"};
// A step's value is used directly as an index into the names. The assertion catches a missing or
// extra name, but not two names in the wrong order.
static_assert(PROGRESS_NAMES.size() == static_cast<size_t>(NewTutorialSteps::TutorialEnded),
              "one progress name per step before TutorialEnded");

// An enum read from a save or reached by adding one can hold a value that names no step.
// TutorialEnded counts as known, although it has no progress name, so code that indexes
// PROGRESS_NAMES must exclude it as well.
bool KnownStep(NewTutorialSteps step) {
    const auto value = static_cast<int>(step);
    return value >= static_cast<int>(NewTutorialSteps::Greetings) &&
           value <= static_cast<int>(NewTutorialSteps::TutorialEnded);
}

}  // namespace

bool TutorialController::IsTutorialOn() const {
    const QuestController* quests = QuestController::Instance();
    if (quests == nullptr) return false;
    // With ten tutorial quests, counters 0 to 9 mean on and 10 means off. The current step plays
    // no part in this.
    const int counter = quests->questSaveData.currentQuestCounter;
    return counter >= 0 && counter < static_cast<int>(tutorialData.quests.size());
}

void TutorialController::LoadTutorialData(std::optional<TutorialData> saved, bool newVersion) {
    tutorialSaveData = saved ? *saved : TutorialData();
    // This comes before the check below, so a save from before the guided tutorial ends it
    // whatever step it holds.
    if (!newVersion) tutorialSaveData.currentTutorialStep = NewTutorialSteps::TutorialEnded;
    // A step no version had would leave the player waiting for something that never comes.
    if (!KnownStep(tutorialSaveData.currentTutorialStep)) {
        engine::Log::Line("TUTORIAL - saved step " + std::to_string(static_cast<int>(step())) +
                          " is no step; the tutorial ends");
        tutorialSaveData.currentTutorialStep = NewTutorialSteps::TutorialEnded;
    }
    // Other saved steps are not performed again on load; the player continues when the event that
    // the step waits for arrives.
    if (step() == NewTutorialSteps::Greetings && newVersion) ShowTutorialStep();
}

void TutorialController::GoToNextStep(bool custom, NewTutorialSteps customStep) {
    DisableHands();
    // Without `custom` the `customStep` argument is ignored. With it the step may also go
    // backwards, as when the garage's level brings back its step after the tutorial has ended.
    NewTutorialSteps next = custom ? customStep : static_cast<NewTutorialSteps>(static_cast<int>(step()) + 1);
    // One past TutorialEnded is no step, so advancing an ended tutorial leaves it ended.
    if (!KnownStep(next)) next = NewTutorialSteps::TutorialEnded;
    // The step must be stored before ShowTutorialStep runs, because that method takes no argument
    // and reads step().
    tutorialSaveData.currentTutorialStep = next;
    if (next != NewTutorialSteps::TutorialEnded) ShowTutorialStep();
}

// Performs the stored step without changing it. Hands are hidden first, so a hand left from an
// earlier step does not stay beside the new one.
void TutorialController::ShowTutorialStep() {
    DisableHands();
    const NewTutorialSteps current = step();
    if (!KnownStep(current) || current == NewTutorialSteps::TutorialEnded) return;
    // The analytics hook of each step; it records nothing beyond this line.
    engine::Log::Line(std::string("TUTORIAL - ") + PROGRESS_NAMES[static_cast<size_t>(current)]);
    const UIController* ui = UIController::Instance();
    const auto handOnQuest = [this] { ShowQuestNotificationHand(); };
    // For steps that show a pointing hand while their texts are read. SetHandPosition does not
    // hide the other hands, so the pointing one must go before the tapping one appears on the
    // quest.
    const auto handsThenQuest = [this] {
        DisableHands();
        ShowQuestNotificationHand();
    };
    const CameraMoveController* camera = CameraMoveController::Instance();
    // The camera's state is read once, when the step is performed: 0.1 s when it can move or is
    // absent, 0.8 s while it is held.
    const float buildingWait =
        camera == nullptr || camera->canMove ? CAMERA_FREE_TEXT_WAIT : CAMERA_BUSY_TEXT_WAIT;
    switch (current) {
        case NewTutorialSteps::Greetings:
            Speak({&LanguageController::NEW_TUTORIAL_STEP_1_1, &LanguageController::NEW_TUTORIAL_STEP_1_2},
                  [this] {
                      if (QuestUIController* quests = QuestUIController::Instance())
                          quests->ShowNotification(true);
                      // SetHandAt skips an inactive object, so the notification has to be shown
                      // before the hand is placed on it.
                      ShowQuestNotificationHand();
                  });
            break;
        case NewTutorialSteps::FollowFirstQuest:
            Speak({&LanguageController::NEW_TUTORIAL_STEP_2_1}, nullptr);
            break;
        case NewTutorialSteps::FirstQuestCompleted:
            Speak({&LanguageController::NEW_TUTORIAL_STEP_3_1}, handOnQuest);
            break;
        case NewTutorialSteps::LetsUpgradeFirstPart:
            Speak({&LanguageController::NEW_TUTORIAL_STEP_4_1}, handOnQuest);
            break;
        case NewTutorialSteps::FrontTiresUpgradedToLevel1:
            if (ui != nullptr && ui->ResearchPointsPerSecondText != nullptr)
                SetHandAt(&ui->ResearchPointsPerSecondText->gameObject(), true);
            Speak({&LanguageController::NEW_TUTORIAL_STEP_5_1, &LanguageController::NEW_TUTORIAL_STEP_5_2},
                  handsThenQuest);
            break;
        case NewTutorialSteps::FrontTiresUpgradedToLevel10:
            Speak({&LanguageController::NEW_TUTORIAL_STEP_6_1}, nullptr, FT_LEVEL_10_TEXT_WAIT);
            break;
        case NewTutorialSteps::UpgradedGarageToLevel20:
            Speak({&LanguageController::NEW_TUTORIAL_STEP_7_1}, nullptr, GARAGE_LEVEL_20_TEXT_WAIT);
            break;
        case NewTutorialSteps::UpgradedFirstSponsor:
            if (ui != nullptr && ui->MoneyPerSecondText != nullptr)
                SetHandAt(&ui->MoneyPerSecondText->gameObject(), true);
            Speak({&LanguageController::NEW_TUTORIAL_STEP_8_1}, handsThenQuest);
            break;
        case NewTutorialSteps::LetsDrive:
            // OnDriveOfferShown reacts only in this step, and the step is already stored when the
            // offer is requested here.
            if (GameController* game = GameController::Instance()) game->ShowDriveOffer(true);
            Speak({&LanguageController::NEW_TUTORIAL_STEP_9_1}, nullptr);
            break;
        case NewTutorialSteps::PrepareToRace: {
            const auto countdown = [] {
                if (GameController* game = GameController::Instance()) game->StartCountdown();
            };
            // Speak would drop the end action without a panel, and without a language controller
            // its routine would keep waiting for one. Both are tested first, because the countdown
            // depends on that end action.
            if (TutorialPanelController::Instance() == nullptr || LanguageController::Instance() == nullptr)
                countdown();  // nothing to read: the race must still start
            else
                Speak({&LanguageController::NEW_TUTORIAL_STEP_10_1}, countdown, 0.0f, true);
            break;
        }
        case NewTutorialSteps::UpgradeAero:
            Speak({&LanguageController::NEW_TUTORIAL_STEP_AERO}, nullptr, buildingWait);
            break;
        case NewTutorialSteps::BuildDyno:
            Speak({&LanguageController::NEW_TUTORIAL_STEP_DYNO}, nullptr, buildingWait);
            break;
        case NewTutorialSteps::BuildPaintGarage:
            Speak({&LanguageController::NEW_TUTORIAL_STEP_PAINT}, nullptr, buildingWait);
            break;
        case NewTutorialSteps::TutorialEnded:
            break;
    }
}

// `endAction` is handed on to the panel together with the texts; when there is no panel, neither
// is used.
void TutorialController::Speak(std::vector<TextKey> texts, Action endAction, float wait, bool mustNotBeLost) {
    const LanguageController* language = LanguageController::Instance();
    // The null test must precede CurrentLanguageCode(). A text with no wait still takes the
    // routine while no language is chosen.
    if (wait > 0.0f || language == nullptr || language->CurrentLanguageCode().empty()) {
        StartRoutine(ShowGuyAfter(wait, std::move(endAction), std::move(texts), mustNotBeLost));
        return;
    }
    if (TutorialPanelController* panel = TutorialPanelController::Instance())
        panel->ShowTexts(std::move(endAction), texts, mustNotBeLost);
}

// The texts are read when they are spoken: a new game's first words wait for its language.
engine::Routine TutorialController::ShowGuyAfter(float wait, Action endAction, std::vector<TextKey> texts,
                                                 bool mustNotBeLost) {
    // The routine's parameters are taken by value, so the texts and the action outlive the Speak
    // call that started it. References to Speak's arguments would dangle after this first
    // suspension.
    if (wait > 0.0f) co_await engine::WaitSeconds(wait);
    // The language is checked after the delay, so one chosen during the delay adds no further
    // wait.
    co_await engine::WaitUntil([] {
        const LanguageController* language = LanguageController::Instance();
        return language != nullptr && !language->CurrentLanguageCode().empty();
    });
    if (TutorialPanelController* panel = TutorialPanelController::Instance())
        panel->ShowTexts(std::move(endAction), texts, mustNotBeLost);
}

// The jump does not look at the current step: the first race is explained from wherever the player
// stands.
void TutorialController::OnCountdownToRace() { GoToNextStep(true, NewTutorialSteps::PrepareToRace); }

}  // namespace vantrel
