// The persisted form of the quest in progress: what it asks, what it pays and how far it has got.
#pragma once

#include <string>

#include "economy/Constants.h"
#include "engine/core/DateTime.h"

namespace vantrel {

struct Quest {
    bool skippable = false;
    std::string titleKey;
    std::string description;
    double rpReward = 0;
    double moneyReward = 0;
    QuestGoalType goalType = QuestGoalType::TapCar;
    bool hasProgressiveGoal = false;
    int goal = 0;
    int currentProgress = 0;
    int progressAtStart = 0;
    Buildings building = Buildings::Garage;
    Parts part = Parts::FrontTires;
    bool anySponsor = false;
    int sponsorNumber = 0;
    bool anyPerson = false;
    Parts personPart = Parts::FrontTires;
    bool seen = false;
    bool done = false;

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

struct QuestData {
    int currentQuestCounter = 0;  // quests claimed in this save; also indexes the tutorial quest list
    Quest currentQuest;
    std::string questCanceledTimeString;
    // Not saved as such: the save writes it into questCanceledTimeString, the load parses it back.
    engine::DateTime questCanceledTime;

    template <class Self, class Visitor>
    static void Visit(Self& d, Visitor&& v) {
        v("currentQuestCounter", d.currentQuestCounter);
        v("currentQuest", d.currentQuest);
        v("questCanceledTimeString", d.questCanceledTimeString);
    }
};

}  // namespace vantrel
