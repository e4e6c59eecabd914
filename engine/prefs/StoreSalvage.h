// What the game does with a store file SQLite cannot open: move it out of the way, whole, and carry
// every entry that still reads into a new store in its place.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/core/DateTime.h"

namespace engine {

// Static helper only; the caller holds the data folder's lock and has no store open on the file.
class StoreSalvage {
public:
    struct Result {
        bool moved = false;           // the unreadable file is no longer in the store's place
        std::filesystem::path aside;  // where it is now, with its journal
        std::size_t kept = 0;         // entries (key and value) carried into the new store
        std::string problem;          // what went wrong, when not everything did
    };

    // Reads what it can from a copy of `file` (a damaged header's signature is mended in the copy),
    // row by row by rowid, skipping every row that fails: the SQLite here has no recovery API. The
    // entries and their write orders go into a new store file, built under a temporary name; then
    // `file` moves to "<file>.unreadable-<stamp>" (AsideFile) and the new file takes its place.
    // When `file` cannot be moved, nothing changes and moved is false.
    static Result Salvage(const std::filesystem::path& file, const DateTime& now);
};

}  // namespace engine
