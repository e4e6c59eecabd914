// The copies of a store the game sets aside before it replaces or repairs anything: named so they
// never collide, and put in place whole or not at all.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace engine {

// Static helpers only. An aside name is "<file>.<label>-<YYYYMMDD-HHMMSS>", with "-2", "-3"… added
// when that name is taken, so two copies in one second both survive.
class AsideFile {
public:
    // "20261223-112656": the stamp of `now` as it appears in the name.
    static std::string Stamp(const DateTime& now);

    // Gives `complete` (a finished file, typically a temporary beside `file`) the first free aside
    // name of `file`, without ever replacing a file. Returns that name, or an empty path when it
    // cannot (`complete` is then left where it was).
    static std::filesystem::path Place(const std::filesystem::path& complete, const std::filesystem::path& file,
                                       std::string_view label, const DateTime& now);

    // Moves `file` itself to its first free aside name, and its SQLite companions ("-wal",
    // "-journal") to the same name with the same endings, so the moved file opens with everything
    // it held. The shared-memory index ("-shm") is dropped; SQLite rebuilds it. Returns the new
    // name, or an empty path when the file could not be moved.
    static std::filesystem::path Move(const std::filesystem::path& file, std::string_view label, const DateTime& now);

    // A temporary name beside `file` for a copy in the making: "<file>.copy-XXXXXX", made empty
    // and unique. Empty path when none can be made.
    static std::filesystem::path Temporary(const std::filesystem::path& file);
    // Removes the temporary copies a killed run left beside `file` (and their journals).
    static void RemoveStaleTemporaries(const std::filesystem::path& file);
};

}  // namespace engine
