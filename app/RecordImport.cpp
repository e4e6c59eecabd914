/*
 * Reads a file to import into memory under a size bound and, as a separate step, passes an already
 * checked record to SaveTransfer to be stored.
 */
#include "app/RecordImport.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/RecordText.h"
#include "flow/SaveTransfer.h"

namespace app {

using vantrel::RecordText;

std::optional<std::string> RecordImport::ReadFile(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return std::nullopt;
    }
    // The one spare byte tells a file of exactly MAX_BYTES, which passes, from a longer one, which
    // is refused.
    std::string text(RecordText::MAX_BYTES + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    // A file shorter than the buffer sets eof and fail, so only bad counts as a read error.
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
    return vantrel::SaveTransfer::Replace(store, checked, now, scrambleKey);
}

}  // namespace app
