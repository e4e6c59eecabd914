// The tutorial's reactions to the game: the step transitions, the hands that point at the next
// control, the camera flights to the building a quest is about, and the first drive's results.
#include <algorithm>

#include "economy/Building.h"
#include "economy/GarageBuilding.h"
#include "economy/Part.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "interaction/TouchControl.h"
#include "quests/QuestController.h"
#include "quests/QuestModalPanelController.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialController.h"
#include "quests/TutorialHand.h"
#include "quests/TutorialPanelController.h"
#include "services/AdController.h"
#include "services/LanguageController.h"
#include "ui/AnimationController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

constexpr int GARAGE_LEVEL_OF_SECOND_CAR = 20;

// The quest is looked up anew by each handler rather than kept, as it changes with the quest
// counter. Callers must expect null, both without a controller and without a current quest.
const Quest* CurrentQuest() {
    const QuestController* quests = QuestController::Instance();
    return quests != nullptr ? quests->currentQuest() : nullptr;
}

// Returns the row's buy button or the whole row, and null when the UI or the button is missing;
// SetHandAt accepts null. `part` indexes the rows unchecked, so it must be a real part.
engine::GameObject* PartRowObject(Parts part, bool button) {
    UIController* ui = UIController::Instance();
    if (ui == nullptr) return nullptr;
    const UIController::PartRow& row = ui->PartRows[static_cast<size_t>(part)];
    if (button) return row.button != nullptr ? &row.button->gameObject() : nullptr;
    return row.row;
}

}  // namespace

// Connects the game's events to the handlers below. A missing controller costs just its own
// listeners, while the part, sponsor and building events belong to their classes and need no
// instance.
void TutorialController::LateStart() {
    // The ads get a function, not a value, so each query reflects the quest counter at that
    // moment.
    if (AdController* ads = AdController::Instance()) ads->IsTutorialOn = [this] { return IsTutorialOn(); };
    if (QuestController* quests = QuestController::Instance()) {
        Listen(quests->OnQuestSeen, [this] { OnQuestSeen(); });
        Listen(quests->OnQuestDone, [this] { OnQuestDone(); });
        Listen(quests->OnQuestClaimed, [this] { OnQuestClaimed(); });
    }
    if (TouchControl* touch = TouchControl::Instance()) {
        // Touch, swipe and drag all end in the same handler, so any gesture puts a hand away while
        // steps remain.
        Listen(touch->OnTouch, [this](engine::GameObject*, engine::Vector2) { OnAnyTouch(); });
        Listen(touch->OnSwipe, [this](engine::Vector3) { OnAnyTouch(); });
        Listen(touch->OnDrag, [this](engine::GameObject*, engine::Vector3) { OnAnyTouch(); });
    }
    if (AnimationController* animations = AnimationController::Instance())
        Listen(animations->OnPanelSlideOut, [this](engine::Animator* panel) { OnPanelSlideOut(panel); });
    Listen(Part::OnPartLevelChanged, [this](Parts part) { OnPartLevelChanged(part); });
    Listen(Sponsor::OnSponsorBought, [this](int id) { OnSponsorBought(id); });
    Listen(Building::OnBuildingLevelChanged, [this](Buildings b) { OnBuildingLevelChanged(b); });
    Listen(Building::OnExtraLevelsBought, [this](Buildings b, int extra) { OnExtraLevelsBought(b, extra); });
    if (QuestModalPanelController* panel = QuestModalPanelController::Instance())
        Listen(panel->OnPanelClosed, [this] { OnQuestModalPanelClosed(); });
    if (CameraMoveController* camera = CameraMoveController::Instance()) {
        Listen(camera->OnCameraUp, [this] { OnCameraUp(); });
        Listen(camera->OnCameraDown, [this] { OnCameraDown(); });
    }
    if (UIController* ui = UIController::Instance())
        Listen(ui->OnDriveOfferShown, [this] { OnDriveOfferShown(); });
    if (GameController* game = GameController::Instance())
        Listen(game->OnDriveEnded, [this](bool success) { OnDriveEnded(success); });
}

bool TutorialController::QuestIs(QuestGoalType type) const {
    const Quest* quest = CurrentQuest();
    return quest != nullptr && quest->goalType == type;
}

// True guarantees that there is a current quest, which lets OnPartLevelChanged use CurrentQuest()
// without a further null test. It does not look at whether the quest is seen or done; callers that
// care test that themselves.
bool TutorialController::PartQuestFor(Parts part) const {
    const Quest* quest = CurrentQuest();
    return quest != nullptr && quest->goalType == QuestGoalType::Part && quest->part == part;
}

void TutorialController::SetHandPosition(engine::Vector3 position, bool worldPosition, bool straight,
                                         bool scrolling, const engine::GameObject* target) {
    engine::Vector2 screen(position);
    if (worldPosition) {
        const engine::Camera* camera = engine::Camera::Main();
        // A world point cannot be placed without the main camera, so no hand is shown rather than
        // one at a wrong spot.
        if (camera == nullptr) return;
        screen = engine::Vector2(camera->WorldToScreenPoint(position));
    }
    // `straight` wins when both flags are set. Only the chosen hand is switched on; hiding the
    // others is left to the caller.
    engine::GameObject* hand = straight ? ShowHand : scrolling ? ScrollHand : ClickHand;
    if (hand == nullptr) return;
    hand->SetActive(true);
    if (auto* art = hand->GetComponent<TutorialHand>()) art->PointAt(screen, target);
}

// Where a hand points at a widget: its middle, but for a label set against one side of a wide
// rectangle (the rates under the counters) its first characters, which is where the text is drawn
// whatever its length; the rectangle's middle would often be empty space.
engine::Vector2 TutorialController::PointOfWidget(const engine::GameObject& widget,
                                                  const engine::RectTransform& rect) {
    const auto placement = rect.Locate();
    // With no placement to work from, the alignment cannot be applied and the middle of the screen
    // rectangle has to do.
    if (!placement) return rect.screenRect().center();
    const engine::Rect& own = placement->rect;
    const auto* text = widget.GetComponent<engine::Text>();
    if (text == nullptr) return placement->ScreenRect().center();
    // One line's height in from the side holds the first character or two of any text.
    const float inset = std::min(text->fontSize, own.width * 0.5f);
    // With a font size of 24 in a rectangle 300 wide, a left-aligned label gets its hand 24 in
    // from the left edge. In a rectangle 30 wide the inset is capped at 15, which is the middle,
    // so the point cannot pass to the other half. Centred text keeps the middle through the
    // default case.
    float x = own.center().x;
    switch (text->alignment) {
        case engine::TextAnchor::UpperLeft:
        case engine::TextAnchor::MiddleLeft:
        case engine::TextAnchor::LowerLeft:
            x = own.xMin() + inset;
            break;
        case engine::TextAnchor::UpperRight:
        case engine::TextAnchor::MiddleRight:
        case engine::TextAnchor::LowerRight:
            x = own.xMax() - inset;
            break;
        default:
            break;
    }
    // The point is worked out in the rectangle's own coordinates and converted last, because
    // fontSize and width are compared there and not in screen pixels.
    return placement->toScreen.Apply(engine::Vector2(x, own.center().y));
}

void TutorialController::SetHandAt(const engine::GameObject* target, bool straight, bool scrolling) {
    // A missing or hidden target leaves the hands as they are; it does not hide one already
    // showing.
    if (target == nullptr || !target->activeInHierarchy()) return;
    if (const auto* rect = target->GetComponent<engine::RectTransform>()) {
        // PointOfWidget already gives screen coordinates, hence false for `worldPosition`; true
        // would send them through the camera again.
        SetHandPosition(engine::Vector3(PointOfWidget(*target, *rect), 0.0f), false, straight, scrolling,
                        target);
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    // A depth of zero or less means the point is not in front of the camera. Its x and y could
    // still look like a valid screen position, so the depth must be tested before a hand is
    // placed.
    if (camera == nullptr || camera->WorldToScreenPoint(target->transform().position()).z <= 0.0f) return;
    SetHandPosition(target->transform().position(), true, straight, scrolling, target);
}

void TutorialController::DisableHands() {
    for (engine::GameObject* hand : {ClickHand, ShowHand, ScrollHand})
        if (hand != nullptr) hand->SetActive(false);
}

void TutorialController::DisableHandsIfTutorialOn() {
    // The gate is the step, not IsTutorialOn(), and the two can differ: the quest list may be
    // finished while a step is still open, and then a touch still hides the hands.
    if (step() != NewTutorialSteps::TutorialEnded) DisableHands();
}

void TutorialController::ShowQuestNotificationHand() {
    if (const QuestUIController* quests = QuestUIController::Instance()) SetHandAt(quests->questNotification);
}

void TutorialController::SetActionOnCameraUp(Action action) {
    waitingForCamera = true;
    if (CameraMoveController* camera = CameraMoveController::Instance()) camera->GoUp();
    actionWhenCameraUp = std::move(action);
}

// `fly` is a plain function pointer, so the flights passed in cannot capture anything and may
// safely be stored until the camera has risen. They use the camera without a null test, relying on
// the one made here.
void TutorialController::FlyWhenUp(void (*fly)()) {
    const CameraMoveController* camera = CameraMoveController::Instance();
    if (camera == nullptr) return;
    if (camera->IsCameraUp)
        fly();
    else
        SetActionOnCameraUp(fly);
}

engine::Routine TutorialController::ShowHandWithDelay(const engine::GameObject* target, bool showVariant) {
    co_await engine::WaitSeconds(HAND_DELAY);
    // The target is examined after the delay, so a row hidden in the meantime gets no hand. The
    // object itself must still exist by then, as just its pointer is kept. `showVariant` chooses
    // the swiping hand over the tapping one.
    SetHandAt(target, false, showVariant);
}

void TutorialController::OnAnyTouch() { DisableHandsIfTutorialOn(); }

// Opening a quest moves the step only from the greeting or, for the drive quest, from the first
// sponsor. In the other listed steps it merely removes the hand that pointed at the notification.
void TutorialController::OnQuestSeen() {
    switch (step()) {
        case NewTutorialSteps::Greetings:
            GoToNextStep(false);
            break;
        case NewTutorialSteps::FirstQuestCompleted:
        case NewTutorialSteps::LetsUpgradeFirstPart:
        case NewTutorialSteps::FrontTiresUpgradedToLevel1:
            DisableHands();
            break;
        case NewTutorialSteps::UpgradedFirstSponsor:
            DisableHands();
            // If the quest opened is not the drive, the step stays, and the next quest opened in
            // this step is tested again.
            if (IsTutorialOn() && QuestIs(QuestGoalType::DriveCar))
                GoToNextStep(true, NewTutorialSteps::LetsDrive);
            break;
        default:
            break;
    }
}

// While following the first quest, any quest completed moves on. In the upgrade step the quest
// must be the front tires one with goal 10; PartQuestFor comes before the goal test because it
// fails when there is no quest.
void TutorialController::OnQuestDone() {
    const Quest* quest = CurrentQuest();
    if (step() == NewTutorialSteps::FollowFirstQuest) {
        GoToNextStep(false);
    } else if (step() == NewTutorialSteps::LetsUpgradeFirstPart && PartQuestFor(Parts::FrontTires) &&
               quest->goal == 10) {
        GoToNextStep(false);
    }
}

void TutorialController::OnQuestClaimed() {
    if (step() == NewTutorialSteps::FirstQuestCompleted) GoToNextStep(false);
}

void TutorialController::OnPartLevelChanged(Parts part) {
    if (part != Parts::FrontTires || !IsTutorialOn() || !PartQuestFor(Parts::FrontTires)) return;
    // The first level change in this step is enough, whatever the quest's goal. The else keeps one
    // purchase from moving two steps, since GoToNextStep has already changed step() by the time
    // the branch ends.
    if (step() == NewTutorialSteps::LetsUpgradeFirstPart) {
        DisableHands();
        GoToNextStep(false);
    } else if (step() == NewTutorialSteps::FrontTiresUpgradedToLevel1) {
        const StateController* registry = StateController::Instance();
        const Part* tires = registry != nullptr ? registry->NamedPart(Parts::FrontTires) : nullptr;
        // With a goal of 10, levels 2 to 9 leave the step alone and level 10 moves it. The
        // comparison is not an equality because a purchase may jump past the goal.
        if (tires != nullptr && tires->Level() >= CurrentQuest()->goal) {
            DisableHands();
            GoToNextStep(false);
        }
    }
}

// Whenever the garage reaches the level of the second car, whatever the step, also after the
// tutorial: a garage rebuilt to it after a reset says so again.
void TutorialController::OnBuildingLevelChanged(Buildings building) {
    if (building != Buildings::Garage) return;
    const StateController* registry = StateController::Instance();
    // The level is compared for equality so that level 21 and later ones do not repeat the text. A
    // purchase that jumps over the level is left to OnExtraLevelsBought.
    if (registry != nullptr && registry->Garage != nullptr &&
        registry->Garage->Level() == GARAGE_LEVEL_OF_SECOND_CAR)
        GoToNextStep(true, NewTutorialSteps::UpgradedGarageToLevel20);
}

// A bulk purchase that passes the second car's level brings it as surely as one that ends on it
// (which the level change has announced already).
void TutorialController::OnExtraLevelsBought(Buildings building, int extra) {
    if (building != Buildings::Garage) return;
    const StateController* registry = StateController::Instance();
    if (registry == nullptr || registry->Garage == nullptr) return;
    const int level = registry->Garage->Level();
    // Recovers the level before the purchase: level 24 with 5 extra gives 24 - 5 - 1 = 18, and as
    // 18 is below 20 and 24 above it, the step is performed. Ending exactly on 20 fails the second
    // test, which avoids saying it twice.
    const int from = level - extra - 1;
    if (from < GARAGE_LEVEL_OF_SECOND_CAR && level > GARAGE_LEVEL_OF_SECOND_CAR)
        GoToNextStep(true, NewTutorialSteps::UpgradedGarageToLevel20);
}

// Any sponsor counts, but only in the garage's level 20 step, so later sponsors do not move the
// tutorial.
void TutorialController::OnSponsorBought(int /*id*/) {
    if (step() == NewTutorialSteps::UpgradedGarageToLevel20) GoToNextStep(false);
}

// Which panel slid out does not matter; the current quest alone decides the hand. Old hands go
// first, then an unfinished front tires quest gets the tapping hand on the buy button.
void TutorialController::OnPanelSlideOut(engine::Animator* /*panel*/) {
    const Quest* quest = CurrentQuest();
    if (IsTutorialOn()) {
        DisableHands();
        const bool open = quest != nullptr && !quest->done;
        if (open && PartQuestFor(Parts::FrontTires)) {
            StartRoutine(ShowHandWithDelay(PartRowObject(Parts::FrontTires, true), false));
            // Records when the hand was requested, not when it appears, so OnScrollValueChanged
            // measures from before the 0.3 s delay.
            handShowTime = world().clock().Now();
        } else if (open && PartQuestFor(Parts::FrontSuspension)) {
            // The front suspension's row is below the tires': the hand invites a scroll to it.
            StartRoutine(ShowHandWithDelay(PartRowObject(Parts::FrontTires, false), true));
            handShowTime = world().clock().Now();
        }
    }
    // Also applies after the tutorial's quests, when the block above is skipped.
    if (QuestIs(QuestGoalType::Building)) DisableHands();
}

void TutorialController::OnScrollValueChanged() {
    if (!PartQuestFor(Parts::FrontSuspension)) return;
    // A list movement 0.4 s after the request is ignored and one at 0.6 s hides the hand. The
    // limit is longer than the 0.3 s delay, so the hand has appeared before scrolling can dismiss
    // it.
    if ((world().clock().Now() - handShowTime).TotalSeconds() > SCROLL_HIDES_HAND_AFTER) DisableHands();
}

void TutorialController::OnCameraUp() {
    // The camera also rises for other reasons; without a request from SetActionOnCameraUp there is
    // nothing to run.
    if (!waitingForCamera) return;
    waitingForCamera = false;
    // The action is taken out and the slot cleared before it runs. If it asks for another flight,
    // the new request is stored in an empty slot and is not wiped afterwards.
    Action action = std::move(actionWhenCameraUp);
    actionWhenCameraUp = nullptr;
    if (action) action();
}

// Second half of the sponsor quest's guidance: OnQuestModalPanelClosed flies to the office, and
// once the camera is down there the hand shows the sponsors button. The quest must have been seen,
// so wandering into the office earlier shows nothing.
void TutorialController::OnCameraDown() {
    const Quest* quest = CurrentQuest();
    if (!IsTutorialOn() || quest == nullptr || !quest->seen || quest->goalType != QuestGoalType::Sponsor)
        return;
    if (!ClickHandle::IsInBuilding(Buildings::Office)) return;
    if (const AnimationController* animations = AnimationController::Instance())
        SetHandAt(animations->SponsorsButtonNormal);
}

void TutorialController::OnDriveOfferShown() {
    if (!listensToDriveOffer_ || step() != NewTutorialSteps::LetsDrive || !IsTutorialOn()) return;
    DisableHands();
    // Later offers in the same run no longer hide the hands. The flag is not part of
    // tutorialSaveData, so it starts as true again with each new controller.
    listensToDriveOffer_ = false;
}

void TutorialController::OnQuestModalPanelClosed() {
    if (!IsTutorialOn()) return;
    // This hand depends on the step, not on the quest's type, so the method goes on to the quest
    // checks below.
    if (step() == NewTutorialSteps::FollowFirstQuest && !ClickHandle::IsInBuilding(Buildings::Garage))
        SetHandAt(firstGarageModel);
    const Quest* quest = CurrentQuest();
    if (quest == nullptr || !quest->seen) return;
    if (quest->goalType == QuestGoalType::Sponsor) {
        // Inside the office there is no flight to make, and the panel's closing then does nothing
        // more.
        if (!ClickHandle::IsInBuilding(Buildings::Office))
            FlyWhenUp([] { CameraMoveController::Instance()->SetOfficeCameraPosition(); });
        return;
    }
    if (quest->goalType == QuestGoalType::DriveCar) {
        if (const UIController* ui = UIController::Instance()) SetHandAt(ui->DriveOffer);
        return;
    }
    if (quest->skippable || quest->goalType != QuestGoalType::Building) return;
    struct Visit {
        Buildings building;
        void (*fly)();
        NewTutorialSteps step;
    };
    // Ties each building to its flight and its tutorial step. The lambdas capture nothing, which
    // is what lets them become function pointers in a constexpr table. A building absent from this
    // table gets neither a flight nor a text.
    static constexpr Visit VISITS[] = {
        {Buildings::Aero, [] { CameraMoveController::Instance()->SetAeroCameraPosition(); },
         NewTutorialSteps::UpgradeAero},
        {Buildings::Dyno, [] { CameraMoveController::Instance()->SetDynoCameraPosition(); },
         NewTutorialSteps::BuildDyno},
        {Buildings::Paint, [] { CameraMoveController::Instance()->SetPaintCameraPosition(); },
         NewTutorialSteps::BuildPaintGarage},
    };
    for (const Visit& visit : VISITS) {
        if (visit.building != quest->building) continue;
        // The flight is requested before the step because ShowTutorialStep reads the camera's
        // canMove to choose the text's delay. Being in the building already skips the flight but
        // not the text.
        if (!ClickHandle::IsInBuilding(visit.building)) FlyWhenUp(visit.fly);
        GoToNextStep(true, visit.step);
    }
}

// The first win and the first loss of a save are each explained once, whatever the step; the
// first loss also pays something towards the next race, credited when its text lands.
void TutorialController::OnDriveEnded(bool success) {
    // Win and loss have separate flags: after a loss, a win and another loss, the first two are
    // explained and the third is silent. The flags are in tutorialSaveData, so this holds across
    // runs of the same save.
    const LanguageController* language = LanguageController::Instance();
    TutorialPanelController* panel = TutorialPanelController::Instance();
    if (success && !tutorialSaveData.driveSucceededOnce) {
        tutorialSaveData.driveSucceededOnce = true;
        if (panel != nullptr && language != nullptr)
            panel->ShowTexts(nullptr, {&LanguageController::TUTORIAL_DRIVE_ENDED_SUCCESS});
    } else if (!success && !tutorialSaveData.driveFailedOnce) {
        tutorialSaveData.driveFailedOnce = true;
        if (panel != nullptr && language != nullptr)
            panel->ShowTexts(
                [] {
                    if (UIController* ui = UIController::Instance())
                        ui->ShowPlusTexts(FIRST_FAILED_DRIVE_RP, 0.0);
                },
                {&LanguageController::TUTORIAL_DRIVE_ENDED_NO_SUCCESS});
    }
}

}  // namespace vantrel
