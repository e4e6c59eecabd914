#include "app/RecordImport.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/RecordText.h"
#include "flow/SaveController.h"

namespace app {

using vantrel::RecordText;
using vantrel::SaveController;

std::optional<std::string> RecordImport::ReadFile(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return std::nullopt;
    }
    std::string text(RecordText::MAX_BYTES + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    if (text.size() > RecordText::MAX_BYTES) {
        problem = "is larger than " + std::to_string(RecordText::MAX_BYTES / (1024 * 1024)) + " MiB";
        return std::nullopt;
    }
    return text;
}

bool RecordImport::Write(engine::SqlitePreferenceStore& store,
                         const vantrel::RecordValidation::Import& checked, engine::DateTime now,
                         char16_t scrambleKey) {
    if (!store.values().empty() && store.CopyAside("before-import", now).empty()) {
        engine::Log::Warning("vantrel: could not keep a copy of the current store; nothing imported");
        return false;
    }
    // Members this version does not know stay, for a newer version's sake. The date is the
    // import's own: a record dated later (another clock, another time zone) would otherwise hide
    // every save made after it.
    vantrel::record::Json json = checked.json;
    json.erase(std::string(vantrel::RecordValidation::GHOST_LAP_MEMBER));
    json["DateString"] = now.ToIso8601();
    const std::string value = json.dump(-1, ' ', false, vantrel::record::Json::error_handler_t::replace);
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

}  // namespace app
