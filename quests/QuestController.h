// The player's one quest: generating it (from the tutorial list while the guided tutorial runs,
// at random afterwards), counting progress from the game's events, and seeing, completing,
// claiming and skipping it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "quests/QuestData.h"

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. It owns the
// live quest state, which the save copies. The load hands it the saved state first; it hears the
// game's events only after that (its second start-up phase), so the levels the load restores are
// never counted.
class QuestController final : public engine::Behaviour {
public:
    static QuestController* Instance() { return engine::Instance<QuestController>(); }

    using OnQuestModifiedEvent = engine::Event<>;
    OnQuestModifiedEvent OnQuestSeen;     // the player opened the quest
    OnQuestModifiedEvent OnQuestDone;     // its goal is reached (again, when opened while done)
    OnQuestModifiedEvent OnQuestClaimed;  // its reward was claimed (or a video asked to double it)

    // Scene values.
    float questWaitTime = 300.0f;                      // seconds without a quest after a skip
    std::array<float, 2> tapCountRange{30.0f, 60.0f};  // minimum, maximum taps of a tap quest
    std::array<float, 2> driveCarRange{1.0f, 3.0f};    // minimum, maximum drives of a drive quest

    // A rewarded video was started to double the reward, which waits for it to pay out.
    bool waitingForAdToEnd = false;
    QuestData questSaveData;

    // The quest in progress, or nullptr before the load has given or made one.
    Quest* currentQuest() { return questSaveData.currentQuest ? &*questSaveData.currentQuest : nullptr; }
    const Quest* currentQuest() const {
        return questSaveData.currentQuest ? &*questSaveData.currentQuest : nullptr;
    }
    // There is a quest and it is not done: the one condition every progress handler starts from.
    bool isQuestNotNullAndDone() const;

    // Once, from the load, after the economy is restored. `newVersion`: the save was begun with the
    // guided tutorial; older saves go straight to random quests.
    void LoadQuestData(std::optional<QuestData> questData, bool newVersion);

    void SeeQuest();
    // One counted event toward the quest.
    void ProgressQuest();
    void DoQuest();
    // Pays the reward (through the plus texts) and moves on; with `doubleWithAd` the reward waits
    // for a rewarded video instead.
    void Claim(bool doubleWithAd);
    // A rewarded video asked for by Claim(true) has paid out: twice the reward.
    void GiveRewardFromAd();
    // Gives the quest up: no quest for questWaitTime seconds, then a new one.
    void Skip();
    void GenerateNewQuest();

    // The generation steps, public for the tests of their rules.
    void GenerateRandomQuest(QuestGoalType prevQuest);
    void GenerateQuestGoal();
    void GenerateProgressAtStart();
    // How many levels after `currentLevel` it takes for their summed costs (baseCost ×
    // multiplier^level) to reach `earnings`; 0 when there are none.
    static int GetLevels(double earnings, double baseCost, float multiplier, int currentLevel);

    // The localized name of a part, building or sponsor quest's subject; "" for other kinds.
    std::string GetQuestSubject() const;
    // Starts the wait for the next quest and shows it in the notification.
    void WaitForQuest(float time);

    // A kind the game knows, a goal and progress that are not negative, and a subject that exists:
    // a saved quest that is not so is replaced by a new one.
    static bool IsUsable(const Quest& quest);

    // The event handlers, one per counted event.
    void OnCarTapped();
    void OnPartLevelChanged(Parts part);
    void OnBuildingLevelChanged(Buildings building);
    void OnSponsorBought(int id);
    void OnPersonBought(Parts part);
    void OnDriveEnded(bool success);
    void OnTrackRecordBeaten();
    // A rewarded video watched to the end; the advert flow calls it once it exists.
    void OnAdWatched();

protected:
    void LateStart() override;

private:
    engine::Routine WaitForNewQuest(float time);
    // The open quest is of this kind.
    bool OpenQuestIs(QuestGoalType type) const;
    void ShowNotification();
    void RefreshNotification();
};

}  // namespace vantrel
