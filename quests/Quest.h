// One quest: what it asks, what it pays and how far it has got. Persisted whole with the quest
// data; the tutorial quest list holds the same record as its templates.
#pragma once

#include <cmath>
#include <string>

#include "economy/Constants.h"

namespace vantrel {

// Plain data, copied freely. `goal` is an absolute level for part, building and sponsor goals and
// a count for the others; `progressAtStart` is the subject's level when the quest began.
struct Quest {
    bool skippable = false;   // random quests; tutorial quests can be neither skipped nor doubled
    std::string titleKey;     // reserved, never read
    std::string description;  // built once, the first time the quest panel shows the quest
    double rpReward = 0;
    double moneyReward = 0;
    QuestGoalType goalType = QuestGoalType::TapCar;
    bool hasProgressiveGoal = false;  // needs more than one counted event: a bar and a percentage
    int goal = 0;
    int currentProgress = 0;  // events counted since the quest began
    int progressAtStart = 0;
    Buildings building = Buildings::Garage;
    Parts part = Parts::FrontTires;
    bool anySponsor = false;
    int sponsorNumber = 0;
    bool anyPerson = false;
    Parts personPart = Parts::FrontTires;
    bool seen = false;
    bool done = false;

    // The counted events the goal needs.
    int progressiveGoal() const { return goal - progressAtStart; }
    // 0 to 100 (more once the goal is passed); the division is in single precision.
    int percentageProgress() const {
        if (goal == progressAtStart) return 100;
        return static_cast<int>(std::floor(static_cast<float>(currentProgress) /
                                           static_cast<float>(goal - progressAtStart) * 100.0f));
    }
    bool goalReached() const { return currentProgress >= progressiveGoal(); }

    template <class Self, class Visitor>
    static void Visit(Self& q, Visitor&& v) {
        v("skippable", q.skippable);
        v("titleKey", q.titleKey);
        v("description", q.description);
        v("rpReward", q.rpReward);
        v("moneyReward", q.moneyReward);
        v("goalType", q.goalType);
        v("hasProgressiveGoal", q.hasProgressiveGoal);
        v("goal", q.goal);
        v("currentProgress", q.currentProgress);
        v("progressAtStart", q.progressAtStart);
        v("building", q.building);
        v("part", q.part);
        v("anySponsor", q.anySponsor);
        v("sponsorNumber", q.sponsorNumber);
        v("anyPerson", q.anyPerson);
        v("personPart", q.personPart);
        v("seen", q.seen);
        v("done", q.done);
    }
};

}  // namespace vantrel
