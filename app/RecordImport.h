// Bringing an exported record into a data folder's store: the file read within a bound, and the
// record written as the newest one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "flow/RecordValidation.h"

namespace engine {
class SqlitePreferenceStore;
}

namespace app {

// Static helpers only; `save import` runs them, tests run them with a date of their own.
class RecordImport {
public:
    // The file's text, reading no more than one byte past the largest record (a device such as
    // /dev/zero is never read to its end). nullopt with `problem` set ("is larger than 1 MiB")
    // when it cannot be read or is too large.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& problem);

    // Sets a copy of the store aside (when it holds anything), then writes the checked record as
    // the newest one as of `now`: dated `now` under all three record keys, with the ghost lap it
    // brings (one without leaves the current ghost), all in one Save. False, with one warning
    // line, when it could not.
    static bool Write(engine::SqlitePreferenceStore& store, const vantrel::RecordValidation::Import& checked,
                      engine::DateTime now, char16_t scrambleKey);
};

}  // namespace app
