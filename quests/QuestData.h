// The persisted quest state: how many quests were claimed, the quest in progress, and when the
// last one was skipped.
#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "quests/Quest.h"

namespace vantrel {

struct QuestData {
    int currentQuestCounter = 0;  // quests claimed in this save; also indexes the tutorial quest list
    // Absent in a new game and in a record written without one; the quest controller then makes one.
    std::optional<Quest> currentQuest;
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
