#include "flow/SaveClass.h"

#include "flow/RecordJson.h"
#include "flow/RecordText.h"
#include "flow/RecordValidation.h"

namespace vantrel {

namespace {

constexpr std::string_view QUEST_MEMBER = "questData.currentQuest.";

}  // namespace

static_assert(SaveClass::PERSON_PART_NAMES.size() * 2 == Constants::PEOPLE_COUNT,
              "two specialists per part (except the diffuser): keep the name table in step");

std::string SaveClass::ToJson() const {
    // Invalid UTF-8 in a text (a quest description, say) is replaced rather than failing the save.
    return record::Write(*this).dump(-1, ' ', false, record::Json::error_handler_t::replace);
}

std::optional<SaveClass> SaveClass::FromJson(std::string_view text, std::vector<std::string>* repaired) {
    record::Json json = RecordText::Parse(text).json;
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    bool questRepaired = false;
    for (RecordValidation::Problem& problem : RecordValidation::Repair(json)) {
        questRepaired = questRepaired || problem.member.starts_with(QUEST_MEMBER);
        if (repaired != nullptr) repaired->push_back(std::move(problem.text));
    }
    SaveClass loaded;
    record::Read(json, loaded);
    // A quest mended member by member could ask for what never was (a tap quest for a part, a
    // goal of 0): it is dropped whole, and the quest controller makes a new one.
    if (questRepaired && loaded.questData) loaded.questData->currentQuest.reset();
    // Text always gives the nested records, as an empty record when a member is missing.
    if (!loaded.questData) loaded.questData.emplace();
    if (!loaded.tutorialData) loaded.tutorialData.emplace();
    return loaded;
}

}  // namespace vantrel
