// A saved game leaving the store as the export's JSON, and an exported one taking its place:
// shared by `vantrel save export` / `save import`, the game's copy and paste, and its backups.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "flow/RecordJson.h"
#include "flow/RecordValidation.h"

namespace engine {
class PreferenceStore;
}

namespace vantrel {

// Static helpers only.
class SaveTransfer {
public:
    // The record under `key` (empty: the newest, the one the load would pick) as the export writes
    // it: the stored members, those the load would repair repaired (each said in a log line), and
    // the ghost lap as the member GHOST_LAP_MEMBER. nullopt, with `problem` set ("no saved game",
    // "no readable record under scAuto"), when there is none to export.
    static std::optional<record::Json> Export(const engine::PreferenceStore& store, char16_t scrambleKey,
                                              std::u16string_view key, std::string& problem);

    // Sets a copy of the store aside (when it holds anything), then writes the checked record as
    // the newest one as of `now`: dated `now` under all three record keys, with the ghost lap it
    // brings (one without leaves the current ghost), all in one Save. False, with one warning
    // line, when it could not.
    static bool Replace(engine::PreferenceStore& store, const RecordValidation::Import& checked,
                        engine::DateTime now, char16_t scrambleKey);
};

}  // namespace vantrel
