#include "flow/SaveTransfer.h"

#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/prefs/PreferenceStore.h"
#include "flow/RecordText.h"
#include "flow/SaveController.h"

namespace vantrel {

namespace {

using Json = record::Json;

// A saved game's record: a JSON object with the two balances every record carries.
bool IsRecord(const Json& json) {
    return json.is_object() && json.contains("RP") && json["RP"].is_number() && json.contains("Money") &&
           json["Money"].is_number();
}

}  // namespace

std::optional<Json> SaveTransfer::Export(const engine::PreferenceStore& store, char16_t scrambleKey,
                                         std::u16string_view key, std::string& problem) {
    if (key.empty()) {
        const auto newest = SaveController::NewestRecord(store, scrambleKey);
        if (!newest) {
            problem = "no saved game";
            return std::nullopt;
        }
        key = newest->key;
    }
    // The stored text itself, so members this version does not know are exported too.
    const std::string name = engine::Utf16ToUtf8(key);
    Json json = RecordText::Parse(SaveController::ReadText(store, key, scrambleKey).value_or("")).json;
    // What the load would repair is exported repaired, so that the export imports again.
    for (const RecordValidation::Problem& repaired : RecordValidation::Repair(json))
        engine::Log::Line("vantrel: record " + name + ": " + repaired.text + "; exported as the default");
    if (json.is_discarded() || !IsRecord(json)) {
        problem = "no readable record under " + name;
        return std::nullopt;
    }
    if (const auto ghost = SaveController::ReadText(store, SaveController::KEY_GHOST, scrambleKey)) {
        if (const auto lap = SaveController::GhostLapFromJson(*ghost); lap && !lap->empty())
            json[std::string(RecordValidation::GHOST_LAP_MEMBER)] =
                Json::parse(SaveController::GhostLapToJson(*lap));
    }
    return json;
}

bool SaveTransfer::Replace(engine::PreferenceStore& store, const RecordValidation::Import& checked,
                           engine::DateTime now, char16_t scrambleKey) {
    if (!store.values().empty() && store.CopyAside("before-import", now).empty()) {
        engine::Log::Warning("vantrel: could not keep a copy of the current store; nothing imported");
        return false;
    }
    // Members this version does not know stay, for a newer version's sake. The date is the
    // import's own: a record dated later (another clock, another time zone) would otherwise hide
    // every save made after it.
    Json json = checked.json;
    json.erase(std::string(RecordValidation::GHOST_LAP_MEMBER));
    json["DateString"] = now.ToIso8601();
    const std::string value = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    for (std::u16string_view key :
         {SaveController::KEY_MANUAL, SaveController::KEY_AUTO_FIRST, SaveController::KEY_AUTO_SECOND})
        SaveController::WriteText(store, key, value, scrambleKey);
    if (checked.ghostLap)
        SaveController::WriteText(store, SaveController::KEY_GHOST,
                                  SaveController::GhostLapToJson(*checked.ghostLap), scrambleKey);
    if (!store.Save()) {
        engine::Log::Warning("vantrel: the record could not be written");
        return false;
    }
    return true;
}

}  // namespace vantrel
