// The tutorial quests: the fixed list a new player's quests are taken from, in order, while the
// guided tutorial runs.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "quests/Quest.h"

namespace vantrel {

// Data read once from the scene values; the tutorial controller holds it for the whole run. Of a
// template only the goal (kind, target, subject) and the rewards are used.
struct TutorialQuestsConstants {
    std::vector<Quest> quests;

    // From a JSON array of templates such as
    //   {"goalType": "Part", "part": "FrontTires", "goal": 10, "hasProgressiveGoal": true,
    //    "rpReward": 15000, "moneyReward": 0}
    // where kinds, parts and buildings are written by name. An entry that names nothing the game
    // knows or asks for a negative goal is left out with a log line, so the list never holds a
    // quest nobody could finish; anything else than an array gives an empty list.
    static TutorialQuestsConstants FromJson(const nlohmann::json& list);

    // The name of a goal kind as written in the list ("TapCar"); "" for a value outside it.
    static std::string_view NameOf(QuestGoalType type);
};

}  // namespace vantrel
