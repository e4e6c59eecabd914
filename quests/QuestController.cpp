/*
 * Carries one current quest from creation to reward. LateStart connects game events to handlers; a
 * handler checks that the open quest asks for its event and passes it to ProgressQuest, which
 * counts it and calls DoQuest at the goal. Claim then pays, directly or through the advert
 * callbacks, and moves the counter on, while Skip puts a waiting quest in its place until the
 * countdown runs out. questSaveData holds the quest, the counter and the time of the skip, from
 * which LoadQuestData picks up again.
 */
#include "quests/QuestController.h"


#include <algorithm>

#include "economy/Building.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "engine/core/Log.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "interaction/CarClickHandle.h"
#include "quests/QuestUIController.h"
#include "services/AdController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

constexpr int OLD_SAVE_QUEST_COUNTER = 999;  // past any tutorial list: old saves get random quests
constexpr double TICK = 1.0;                 // seconds of game time between countdown updates

void PayThroughPlusTexts(double rp, double money) {
    if (UIController* ui = UIController::Instance()) ui->ShowPlusTexts(rp, money);
}

}  // namespace

void QuestController::LateStart() {
    Listen(Building::OnBuildingLevelChanged, [this](Buildings b) { OnBuildingLevelChanged(b); });
    Listen(Part::OnPartLevelChanged, [this](Parts p) { OnPartLevelChanged(p); });
    Listen(Sponsor::OnSponsorBought, [this](int id) { OnSponsorBought(id); });
    Listen(Person::OnPersonBought, [this](Parts p) { OnPersonBought(p); });
    // A bulk purchase is one level event for many levels; each level counts.
    Listen(Part::OnExtraLevelsBought, [this](Parts p, int extra) {
        // If the goal is reached part way through, DoQuest marks the quest done and OpenQuestIs
        // turns the remaining calls away, so the progress does not run past the goal.
        for (int i = 0; i < extra; ++i) OnPartLevelChanged(p);
    });
    Listen(Building::OnExtraLevelsBought, [this](Buildings b, int extra) {
        for (int i = 0; i < extra; ++i) OnBuildingLevelChanged(b);
    });
    Listen(Sponsor::OnExtraLevelsBought, [this](int id, int extra) {
        for (int i = 0; i < extra; ++i) OnSponsorBought(id);
    });
    Listen(CarClickHandle::OnCarTapped, [this] { OnCarTapped(); });
    if (GameController* game = GameController::Instance()) {
        Listen(game->OnDriveEnded, [this](bool success) { OnDriveEnded(success); });
        Listen(game->OnTrackRecordBeaten, [this] { OnTrackRecordBeaten(); });
    }
    if (AdController* ads = AdController::Instance()) {
        // These hooks bring back the outcome of a doubled claim. Both outcomes clear
        // waitingForAdToEnd, but only the paid one moves on to the next quest.
        ads->QuestWaitingForAdToEnd = [this] { return waitingForAdToEnd; };
        ads->QuestGiveRewardFromAd = [this] { GiveRewardFromAd(); };
        ads->QuestAdEndedUnpaid = [this] { waitingForAdToEnd = false; };
    }
}

// True while there is a quest that is not yet done, so a finished quest waiting to be claimed
// counts no more events.
bool QuestController::isQuestNotNullAndDone() const {
    const Quest* quest = currentQuest();
    return quest != nullptr && !quest->done;
}

// The null check comes first, so a handler may dereference currentQuest() once this has returned
// true.
bool QuestController::OpenQuestIs(QuestGoalType type) const {
    return isQuestNotNullAndDone() && currentQuest()->goalType == type;
}

// Checks a quest read from a save before its values are used. The part, person, building and
// sponsor numbers must be in range whatever the goal type, because a quest carries all of them.
// The waiting quest made by Skip passes with its default values.
bool QuestController::IsUsable(const Quest& quest) {
    const auto kind = static_cast<int>(quest.goalType);
    const bool knownKind =
        (kind >= static_cast<int>(QuestGoalType::TapCar) && kind <= static_cast<int>(QuestGoalType::Ads)) ||
        quest.goalType == QuestGoalType::WaitingForQuest;
    const auto within = [](auto value, int count) {
        return static_cast<int>(value) >= 0 && static_cast<int>(value) < count;
    };
    return knownKind && quest.goal >= 0 && quest.currentProgress >= 0 && quest.progressAtStart >= 0 &&
           within(quest.part, Constants::PARTS_COUNT) && within(quest.personPart, Constants::PARTS_COUNT) &&
           within(quest.building, Constants::BUILDINGS_COUNT) &&
           within(quest.sponsorNumber, Constants::SPONSORS_COUNT);
}

void QuestController::LoadQuestData(std::optional<QuestData> questData, bool newVersion) {
    questSaveData = questData ? std::move(*questData) : QuestData();
    if (!newVersion) questSaveData.currentQuestCounter = OLD_SAVE_QUEST_COUNTER;
    // Has to come before the branch below: a rejected quest is cleared here and so falls into the
    // case that makes a new one.
    if (const Quest* quest = currentQuest(); quest != nullptr && !IsUsable(*quest)) {
        engine::Log::Line("QUEST CONTROLLER - the saved quest asks for what no quest can; a new one is made");
        questSaveData.currentQuest.reset();
    }
    if (currentQuest() == nullptr) {
        GenerateNewQuest();
    } else if (currentQuest()->goalType == QuestGoalType::WaitingForQuest) {
        // Time spent with the game closed counts towards the wait. If questWaitTime were 600, an
        // elapsed time of 200 would leave 400, and one of -50 would give 600 and not 650.
        const double elapsed = (world().clock().Now() - questSaveData.questCanceledTime).TotalSeconds();
        if (elapsed >= questWaitTime)
            GenerateNewQuest();
        else
            // A clock set back since the skip never makes the wait longer than a whole one.
            WaitForQuest(static_cast<float>(std::min<double>(questWaitTime, questWaitTime - elapsed)));
    }
    ShowNotification();
}

void QuestController::SeeQuest() {
    Quest* quest = currentQuest();
    if (quest == nullptr) return;
    quest->seen = true;
    // A level goal may need no events at all: with goal 10 and progressAtStart 10 the quest needs
    // 0, so it is done as soon as it is seen.
    if (quest->goalReached()) DoQuest();
    OnQuestSeen.Invoke();
}

void QuestController::ProgressQuest() {
    Quest* quest = currentQuest();
    if (quest == nullptr) return;
    // Without a progressive goal the first matching event completes the quest, and currentProgress
    // stays as it was.
    if (!quest->hasProgressiveGoal) {
        DoQuest();
        return;
    }
    ++quest->currentProgress;
    RefreshNotification();
    if (quest->goalReached()) DoQuest();
}

// Marks the quest and tells the listeners, but pays nothing: the quest stays current until it is
// claimed.
void QuestController::DoQuest() {
    Quest* quest = currentQuest();
    if (quest == nullptr) return;
    quest->done = true;
    OnQuestDone.Invoke();
}

void QuestController::Claim(bool doubleWithAd) {
    const Quest* quest = currentQuest();
    if (quest == nullptr) return;
    if (doubleWithAd) {
        // The reward now waits for the video: the advert flow calls GiveRewardFromAd when it pays
        // out; one closed early pays nothing and leaves the quest to be claimed again.
        AdController* ads = AdController::Instance();
        if (ads == nullptr || !ads->AdsAvailable()) return;
        // Set before the video is started, so that an end reported from within ShowVideoAd clears
        // the flag and is not overwritten afterwards.
        waitingForAdToEnd = true;
        ads->ShowVideoAd();
    } else {
        // The rewards are read before GenerateNewQuest replaces the quest, and the counter moves
        // first so that the new quest is made for the next position.
        PayThroughPlusTexts(quest->rpReward, quest->moneyReward);
        ++questSaveData.currentQuestCounter;
        GenerateNewQuest();
    }
    // On the advert path this means the video was asked for, not that the reward has been paid.
    OnQuestClaimed.Invoke();
}

void QuestController::GiveRewardFromAd() {
    waitingForAdToEnd = false;
    const Quest* quest = currentQuest();
    if (quest == nullptr) return;
    PayThroughPlusTexts(quest->rpReward * 2.0, quest->moneyReward * 2.0);
    // Only the half added by the advert is recorded: with an rpReward of 50 the player gets 100
    // and the statistic grows by 50.
    if (StatsController* stats = StatsController::Instance()) stats->Stats.RPEarnedFromAds += quest->rpReward;
    ++questSaveData.currentQuestCounter;
    GenerateNewQuest();
}

void QuestController::Skip() {
    Quest waiting;
    waiting.goalType = QuestGoalType::WaitingForQuest;
    questSaveData.currentQuest = waiting;
    // Kept with the save data, so that a restart can work out how much of the wait is left.
    questSaveData.questCanceledTime = world().clock().Now();
    WaitForQuest(questWaitTime);
}

void QuestController::WaitForQuest(float time) {
    StartRoutine(WaitForNewQuest(time));
    ShowNotification();
}

// Real seconds are taken off, a game second at a time: the wait goes on while the game is in the
// background or a video has frozen its clock, and is shown to the second.
engine::Routine QuestController::WaitForNewQuest(float time) {
    double left = time;
    if (QuestUIController* ui = QuestUIController::Instance()) ui->UpdateTime(static_cast<float>(left));
    while (left > 0.0) {
        // The clock is read on both sides of the pause, and the difference is taken off instead of
        // TICK. If 20 seconds pass during one tick, 30 left become 10.
        const engine::DateTime before = world().clock().Now();
        co_await engine::WaitSeconds(TICK);
        left -= (world().clock().Now() - before).TotalSeconds();
        if (left > 0.0)
            if (QuestUIController* ui = QuestUIController::Instance())
                ui->UpdateTime(static_cast<float>(left));
    }
    GenerateNewQuest();
}

void QuestController::ShowNotification() {
    if (QuestUIController* ui = QuestUIController::Instance()) ui->ShowNotification(true);
}

void QuestController::RefreshNotification() {
    if (QuestUIController* ui = QuestUIController::Instance()) ui->UpdateNotificationIcon();
}

void QuestController::OnCarTapped() {
    if (OpenQuestIs(QuestGoalType::TapCar)) ProgressQuest();
}

void QuestController::OnPartLevelChanged(Parts part) {
    if (OpenQuestIs(QuestGoalType::Part) && currentQuest()->part == part) ProgressQuest();
}

void QuestController::OnBuildingLevelChanged(Buildings building) {
    if (OpenQuestIs(QuestGoalType::Building) && currentQuest()->building == building) ProgressQuest();
}

void QuestController::OnSponsorBought(int id) {
    if (!OpenQuestIs(QuestGoalType::Sponsor)) return;
    const Quest& quest = *currentQuest();
    // With anySponsor set, the id does not matter; otherwise only the sponsor the quest names
    // counts.
    if (quest.anySponsor || quest.sponsorNumber == id) ProgressQuest();
}

void QuestController::OnPersonBought(Parts part) {
    if (!OpenQuestIs(QuestGoalType::Hire)) return;
    const Quest& quest = *currentQuest();
    if (quest.anyPerson || quest.personPart == part) ProgressQuest();
}

// The result is ignored: a failed drive counts as much as a successful one.
void QuestController::OnDriveEnded(bool /*success*/) {
    if (OpenQuestIs(QuestGoalType::DriveCar)) ProgressQuest();
}

void QuestController::OnTrackRecordBeaten() {
    if (OpenQuestIs(QuestGoalType::BeatLapRecord)) ProgressQuest();
}

void QuestController::OnAdWatched() {
    if (OpenQuestIs(QuestGoalType::Ads)) ProgressQuest();
}

}  // namespace vantrel
