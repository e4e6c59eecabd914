/*
 * Shows the current quest to the player and passes the player's choices back to the quest
 * controller. The notification displays an icon, a percentage or the time left, chosen from the
 * quest's state. Opening it marks the quest as seen, builds its description and hands the panel
 * the texts and the actions for OK, skip and doubling. During the tutorial, OK on a seen quest
 * also points the hand at the next control to use.
 */
#include "quests/QuestUIController.h"


#include <fmt/format.h>

#include <algorithm>

#include "economy/Building.h"
#include "economy/GarageBuilding.h"
#include "economy/OfficeBuilding.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "interaction/ClickHandle.h"
#include "quests/QuestController.h"
#include "quests/QuestModalPanelController.h"
#include "quests/TutorialController.h"
#include "services/AdController.h"
#include "services/LanguageController.h"
#include "ui/AnimationController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

constexpr int SECONDS_PER_MINUTE = 60;

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// The description of a quest in the current language: its kind's text with its arguments.
std::string Describe(const Quest& quest, const std::string& subject) {
    // An empty result is not final: SeeQuest builds the text again at the next opening as long as
    // the description is empty.
    const LanguageController* language = LanguageController::Instance();
    engine::World* world = engine::World::Current();
    if (language == nullptr || world == nullptr) return "";
    const engine::Localization& texts = world->localization();
    switch (quest.goalType) {
        case QuestGoalType::TapCar:
            return texts.Format(language->QUESTS_TAP_CAR, quest.goal);
        case QuestGoalType::Part:
            // The subject goes in first and the goal second, an order the translated texts of
            // parts, buildings and sponsors have to share.
            return texts.Format(language->QUESTS_PART, subject, quest.goal);
        case QuestGoalType::Building:
            return texts.Format(language->QUESTS_BUILDING, subject, quest.goal);
        case QuestGoalType::Sponsor:
            return texts.Format(language->QUESTS_SPONSOR, subject, quest.goal);
        case QuestGoalType::DriveCar:
            return texts.Format(language->QUESTS_DRIVE, quest.goal);
        case QuestGoalType::BeatLapRecord:
            // Used as it stands, like the hire text, because these quests are for a single event
            // and have no number to insert.
            return language->QUESTS_RECORD;
        case QuestGoalType::Hire:
            return language->QUESTS_HIRE;
        case QuestGoalType::Ads:
            return texts.Format(language->QUESTS_AD, quest.goal);
        case QuestGoalType::WaitingForQuest:
            return "";
    }
    return "";
}

}  // namespace

void QuestUIController::Start() {
    if (QuestController* quests = QuestController::Instance())
        Listen(quests->OnQuestDone, [this] { UpdateNotificationIcon(); });
}

void QuestUIController::ShowNotification(bool show) {
    // Refreshed before it appears, so that the notification does not come up with the state of the
    // previous quest.
    if (show) UpdateNotificationIcon();
    SetActive(questNotification, show);
}

// The order of the tests is the rule. Waiting comes first, then unseen, so a quest finished before
// it was opened still shows the not-done icon until the player opens it. Only a seen, unfinished
// quest with a progressive goal shows its percentage.
void QuestUIController::UpdateNotificationIcon() {
    const QuestController* quests = QuestController::Instance();
    const Quest* quest = quests != nullptr ? quests->currentQuest() : nullptr;
    if (quest == nullptr) return;
    // Which icon, or none (the text speaks instead), and whether the text shows.
    engine::GameObject* icon = nullptr;
    bool text = false;
    if (quest->goalType == QuestGoalType::WaitingForQuest) {
        // The text itself is not written here; UpdateTime supplies the countdown.
        text = true;
    } else if (!quest->seen) {
        icon = questNotDoneIcon;
    } else if (quest->done) {
        icon = questDoneIcon;
    } else if (quest->hasProgressiveGoal) {
        text = true;
        if (questNotificationText != nullptr)
            questNotificationText->text = fmt::format("{}%", quest->percentageProgress());
    } else {
        icon = questNotDoneIcon;
    }
    SetActive(questNotificationImage, icon != nullptr);
    // The null test matters when no icon was chosen: a scene field that is also null would
    // otherwise compare equal.
    SetActive(questNotDoneIcon, icon == questNotDoneIcon && icon != nullptr);
    SetActive(questDoneIcon, icon == questDoneIcon && icon != nullptr);
    if (questNotificationText != nullptr) questNotificationText->gameObject().SetActive(text);
}

// Fractions are dropped: 125.9 seconds gives 2 minutes and 5.9 left over, shown as 02:05. Minutes
// are not carried into hours, so 6000 seconds reads 100:00.
std::string QuestUIController::TimeText(float timeLeft) {
    const int minutes = static_cast<int>(timeLeft) / SECONDS_PER_MINUTE;
    const int seconds = static_cast<int>(timeLeft - static_cast<float>(minutes * SECONDS_PER_MINUTE));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void QuestUIController::UpdateTime(float timeLeft) {
    if (questNotificationText != nullptr) questNotificationText->text = TimeText(timeLeft);
}

void QuestUIController::SeeQuest() {
    QuestController* quests = QuestController::Instance();
    QuestModalPanelController* panel = QuestModalPanelController::Instance();
    if (quests == nullptr || quests->currentQuest() == nullptr) return;
    // While waiting there is no quest to open, so a tap on the countdown does nothing.
    if (quests->currentQuest()->goalType == QuestGoalType::WaitingForQuest) return;
    // Before the icon is refreshed, which would otherwise still treat the quest as unseen.
    quests->SeeQuest();
    UpdateNotificationIcon();
    const TutorialController* tutorial = TutorialController::Instance();
    const bool tutorialOn = tutorial != nullptr && tutorial->IsTutorialOn();
    Quest& quest = *quests->currentQuest();
    // Built once and kept with the quest: a later change of language leaves it as it was.
    if (quest.description.empty()) quest.description = Describe(quest, quests->GetQuestSubject());
    // Tested this late on purpose of order: without a panel the quest has still been marked as
    // seen and given its description.
    if (panel == nullptr) return;
    const LanguageController* language = LanguageController::Instance();
    const std::string okText = language == nullptr ? ""
                               : quest.done        ? language->QUEST_MODAL_PANEL_CLAIM
                                                   : language->MODAL_PANEL_OK;
    QuestModalPanelController::Action skip;
    // The controller is looked up when the button is tapped, so the action holds no pointer or
    // reference to the quest shown. A finished quest can no longer be skipped, only claimed.
    if (quest.skippable && !quest.done) skip = [] { QuestController::Instance()->Skip(); };
    QuestModalPanelController::Action doubled;
    // Doubling needs a rewarded video: none in the advert-free game. Random quests only, done,
    // tutorial off.
    const AdController* ads = AdController::Instance();
    // Asked at the moment of opening; the button does not change while the panel stays open.
    const bool videosAvailable = ads != nullptr && ads->AdsAvailable();
    if (videosAvailable && !tutorialOn && quest.skippable && quest.done)
        doubled = [] { QuestController::Instance()->Claim(true); };
    // A goal of one event (or a level) is reached without counting it, so a done quest would read
    // 0/1 beside its Claim button: done, its counter reads the goal reached.
    const int counted =
        quest.done ? std::max(quest.currentProgress, quest.progressiveGoal()) : quest.currentProgress;
    // OK is given an action in each case, so its button is shown whether or not the quest is done.
    // `tutorialOn` is copied, so OnOK works with the state at opening even if a claim changes it.
    // The null at the end hides the info button.
    panel->Show(
        quest.description, [this, tutorialOn] { OnOK(tutorialOn); }, quest.rpReward, quest.moneyReward,
        okText, quest.hasProgressiveGoal, counted, quest.progressiveGoal(), skip, doubled, nullptr);
}

// OK claims a finished quest and merely closes the panel on an unfinished one, as the panel closes
// itself after this returns. The quest is fetched again after the claim, because a claim can put
// another in its place.
void QuestUIController::OnOK(bool tutorialWasOn) {
    QuestController* quests = QuestController::Instance();
    if (quests == nullptr || quests->currentQuest() == nullptr) return;
    if (quests->currentQuest()->done) quests->Claim(false);
    // After a claim the new quest is not seen yet: the hand waits until it is opened.
    if (tutorialWasOn && quests->currentQuest() != nullptr && quests->currentQuest()->seen)
        PointAtNextControl();
}

void QuestUIController::PointAtNextControl() {
    TutorialController* tutorial = TutorialController::Instance();
    // Used below without a test for null: OnOK calls this only when both the controller and a
    // quest exist.
    const Quest* quest = QuestController::Instance()->currentQuest();
    const AnimationController* animations = AnimationController::Instance();
    const UIController* ui = UIController::Instance();
    const StateController* registry = StateController::Instance();
    if (tutorial == nullptr || animations == nullptr || ui == nullptr || registry == nullptr) return;
    const auto buttonOf = [](engine::Button* button) {
        return button != nullptr ? &button->gameObject() : nullptr;
    };
    // Gives nothing when the part cannot be bought, so the hand is not sent to a button of no use.
    // The rows are indexed by the enum's value and have to stay in its order.
    const auto partButton = [&](Parts part) {
        const Part* item = registry->NamedPart(part);
        return item != nullptr && item->CanBeBought()
                   ? buttonOf(ui->PartRows[static_cast<size_t>(part)].button)
                   : nullptr;
    };
    const auto buildingButton = [&](Buildings building) {
        return buttonOf(ui->BuildingRows[static_cast<size_t>(building)].button);
    };
    engine::GameObject* target = nullptr;
    // The hand leads in two steps: while the needed panel is hidden it points at the button that
    // opens it, and with the panel open at the item's own button. Parts other than the two front
    // ones named below get the first step only.
    switch (quest->goalType) {
        case QuestGoalType::Part:
            if (animations->ArePanelsHidden(Buildings::Garage, false, true, false))
                target = animations->CarUpgradesButtonNormal;
            else if (quest->part == Parts::FrontTires || quest->part == Parts::FrontSuspension)
                target = partButton(quest->part);
            break;
        case QuestGoalType::Building:
            if (quest->building == Buildings::Garage) {
                // Here the open panel is tested first, the reverse of the part case, with the same
                // two steps.
                if (!animations->ArePanelsHidden(Buildings::Garage, false, false, true)) {
                    if (registry->Garage != nullptr && registry->Garage->CanBeBought())
                        target = buildingButton(Buildings::Garage);
                } else {
                    target = animations->GarageUpgradesButtonNormal;
                }
            } else if (quest->building == Buildings::Office && ClickHandle::IsInBuilding(Buildings::Office)) {
                // Reached only when the player is inside the office; from elsewhere no target is
                // set for an office quest.
                if (animations->ArePanelsHidden(Buildings::Office, false, true, false))
                    target = animations->OfficeButtonNormal;
                else if (registry->Office != nullptr && registry->Office->CanBeBought())
                    target = buildingButton(Buildings::Office);
            }
            break;
        case QuestGoalType::Hire:
            // Hiring has the first step alone: once the panel is open, the choice of person is
            // left to the player.
            if (animations->ArePanelsHidden(Buildings::Office, false, false, true))
                target = animations->HireButtonNormal;
            break;
        default:
            break;
    }
    // With no target the tutorial is not called, and the hand stays as it was.
    if (target != nullptr) tutorial->SetHandAt(target);
}

}  // namespace vantrel
