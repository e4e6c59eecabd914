/*
 * Turns a JSON list into the tutorial's quests. FromJson hands each entry to Template, which reads
 * enum members through Named and plain ones through Value, then checks the ranges. An entry that
 * fails is logged and left out, and the rest still load. NameOf goes the other way, from goal type
 * to name, over the same GOAL_NAMES table.
 */
#include "quests/TutorialQuestsConstants.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace vantrel {

namespace {

using Json = nlohmann::json;

constexpr std::array<std::pair<std::string_view, QuestGoalType>, 9> GOAL_NAMES = {{
    {"TapCar", QuestGoalType::TapCar},
    {"Part", QuestGoalType::Part},
    {"Building", QuestGoalType::Building},
    {"Sponsor", QuestGoalType::Sponsor},
    {"DriveCar", QuestGoalType::DriveCar},
    {"BeatLapRecord", QuestGoalType::BeatLapRecord},
    {"Hire", QuestGoalType::Hire},
    {"Ads", QuestGoalType::Ads},
    {"WaitingForQuest", QuestGoalType::WaitingForQuest},
}};

// The member's name looked up in `names`; `fallback` when the member is absent; nullopt when it
// names nothing there.
template <class T, class Names>
std::optional<T> Named(const Json& entry, const char* member, const Names& names, T fallback) {
    const auto it = entry.find(member);
    if (it == entry.end()) return fallback;
    if (!it->is_string()) return std::nullopt;
    const std::string text = it->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i) {
        // A plain list of names yields the matching index as the enum value, so its order must
        // follow the enum's; a table of pairs carries the value itself.
        if constexpr (std::is_same_v<typename Names::value_type, std::string_view>) {
            if (names[i] == text) return static_cast<T>(i);
        } else {
            if (names[i].first == text) return names[i].second;
        }
    }
    return std::nullopt;
}

// Unlike Named, a member of the wrong type quietly takes the fallback: a goal of "3" in quotes
// reads as 1, while 2.7 is cut to 2.
template <class T>
T Value(const Json& entry, const char* member, T fallback) {
    const auto it = entry.find(member);
    if (it == entry.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->get<bool>() : fallback;
    } else {
        return it->is_number() ? it->get<T>() : fallback;
    }
}

std::optional<Quest> Template(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto type = Named(entry, "goalType", GOAL_NAMES, QuestGoalType::TapCar);
    const auto part = Named(entry, "part", PARTS_NAMES, Parts::FrontTires);
    const auto personPart = Named(entry, "personPart", PARTS_NAMES, Parts::FrontTires);
    const auto building = Named(entry, "building", BUILDINGS_NAMES, Buildings::Garage);
    // An absent member has already taken its default, so an empty optional here means a misspelt
    // or non-string name. WaitingForQuest has a name but is refused as an entry's goal.
    if (!type || !part || !personPart || !building || *type == QuestGoalType::WaitingForQuest)
        return std::nullopt;
    Quest quest;
    quest.goalType = *type;
    quest.part = *part;
    quest.personPart = *personPart;
    quest.building = *building;
    quest.goal = Value(entry, "goal", 1);
    quest.hasProgressiveGoal = Value(entry, "hasProgressiveGoal", false);
    quest.rpReward = Value(entry, "rpReward", 0.0);
    quest.moneyReward = Value(entry, "moneyReward", 0.0);
    quest.anySponsor = Value(entry, "anySponsor", false);
    quest.sponsorNumber = Value(entry, "sponsorNumber", 0);
    quest.anyPerson = Value(entry, "anyPerson", false);
    // Zero passes for the goal and rewards; sponsorNumber counts from zero, so SPONSORS_COUNT
    // itself is refused.
    const bool usable = quest.goal >= 0 && quest.rpReward >= 0 && quest.moneyReward >= 0 &&
                        quest.sponsorNumber >= 0 && quest.sponsorNumber < Constants::SPONSORS_COUNT;
    if (!usable) return std::nullopt;
    return quest;
}

}  // namespace

// The view points into the static table, so it stays valid; a type without a row gives an empty
// one.
std::string_view TutorialQuestsConstants::NameOf(QuestGoalType type) {
    for (const auto& [name, value] : GOAL_NAMES)
        if (value == type) return name;
    return {};
}

TutorialQuestsConstants TutorialQuestsConstants::FromJson(const Json& list) {
    TutorialQuestsConstants constants;
    if (!list.is_array()) return constants;
    for (size_t i = 0; i < list.size(); ++i) {
        // Later quests close the gap: if entry 1 of three is refused, entry 2 becomes quests[1],
        // while the log gives the position in the JSON list.
        if (std::optional<Quest> quest = Template(list[i])) {
            constants.quests.push_back(std::move(*quest));
            continue;
        }
        engine::Log::Line("Tutorial quests: entry " + std::to_string(i) + " (" +
                          list[i].dump().substr(0, 80) + ") is no quest the game knows; left out");
    }
    return constants;
}

}  // namespace vantrel
