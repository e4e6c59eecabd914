#include "engine/prefs/StoreSalvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/prefs/AsideFile.h"
#include "engine/prefs/SqliteHandles.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using sqlite::Database;
using sqlite::Statement;

constexpr std::string_view kHeader("SQLite format 3\0", 16);
// Rowids to try when the table cannot say its largest: the store has a handful of keys, and a
// failed lookup costs next to nothing.
constexpr std::int64_t kRowsToTry = 10000;
constexpr std::int64_t kMostRowsToTry = 1000000;

// One row as its stored bytes: a key and a value (an entry) or a key and its write order.
struct Row {
    std::string key;
    std::string value;
    std::int64_t counter = 0;
};

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    return Statement(statement);
}

bool IsText(sqlite3_stmt* statement, int column) {
    return sqlite3_column_type(statement, column) == SQLITE_BLOB &&
           sqlite3_column_bytes(statement, column) % 2 == 0;
}

std::string Bytes(sqlite3_stmt* statement, int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return data == nullptr ? std::string()
                           : std::string(data, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

std::int64_t RowsToTry(sqlite3* db, const char* maxSql) {
    const Statement largest = Prepare(db, maxSql);
    if (largest == nullptr || sqlite3_step(largest.get()) != SQLITE_ROW) return kRowsToTry;
    // The largest rowid sits at the end of the table's rightmost path, which read: it is the true one.
    return std::min<std::int64_t>(sqlite3_column_int64(largest.get(), 0), kMostRowsToTry);
}

// Each row of the store's tables that still reads, looked up one rowid at a time so that a damaged
// page loses only the rows on it. `counter` says which table: write orders, or entries.
std::vector<Row> ReadRows(sqlite3* db, bool counter) {
    std::vector<Row> rows;
    const Statement select = Prepare(db, counter ? "SELECT key, counter FROM write_order WHERE rowid = ?1"
                                                 : "SELECT key, value FROM prefs WHERE rowid = ?1");
    if (select == nullptr) return rows;
    const std::int64_t last =
        RowsToTry(db, counter ? "SELECT max(rowid) FROM write_order" : "SELECT max(rowid) FROM prefs");
    for (std::int64_t rowid = 1; rowid <= last; ++rowid) {
        sqlite3_bind_int64(select.get(), 1, rowid);
        if (sqlite3_step(select.get()) == SQLITE_ROW && IsText(select.get(), 0)) {
            Row row{Bytes(select.get(), 0), {}, 0};
            bool keep = true;
            if (counter) {
                keep = sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER;
                row.counter = sqlite3_column_int64(select.get(), 1);
            } else {
                keep = IsText(select.get(), 1);
                row.value = Bytes(select.get(), 1);
            }
            if (keep) rows.push_back(std::move(row));
        }
        sqlite3_reset(select.get());
    }
    return rows;
}

// A copy of the damaged file and its journal to read from, so that nothing, not even SQLite's
// opening of it, touches the file that is set aside.
bool CopyToRead(const fs::path& file, const fs::path& copy) {
    std::error_code error;
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, error);
    if (error) return false;
    const fs::path wal = file.string() + "-wal";
    if (fs::exists(wal, error))
        fs::copy_file(wal, copy.string() + "-wal", fs::copy_options::overwrite_existing, error);
    // A flipped byte in the signature hides a file that is otherwise whole.
    if (fs::file_size(copy, error) >= 100) {
        std::fstream out(copy, std::ios::in | std::ios::out | std::ios::binary);
        out.write(kHeader.data(), static_cast<std::streamsize>(kHeader.size()));
    }
    return true;
}

std::vector<Row> ReadEntries(const fs::path& copy, std::vector<Row>& orders) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const Database db(raw);
    if (rc != SQLITE_OK) return {};
    orders = ReadRows(db.get(), true);
    return ReadRows(db.get(), false);
}

bool Bind(sqlite3_stmt* statement, int index, const std::string& bytes) {
    return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

// A store file holding `entries` and the orders of those keys, all in one transaction.
bool Build(const fs::path& file, const std::vector<Row>& entries, const std::vector<Row>& orders) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const Database db(raw);
    if (rc != SQLITE_OK ||
        sqlite3_exec(db.get(), SqlitePreferenceStore::kCreateTables, nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    const Statement entry = Prepare(db.get(), "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    const Statement order =
        Prepare(db.get(), "INSERT OR REPLACE INTO write_order (key, counter) VALUES (?1, ?2)");
    if (entry == nullptr || order == nullptr) return false;
    for (const Row& row : entries) {
        if (!Bind(entry.get(), 1, row.key) || !Bind(entry.get(), 2, row.value) ||
            sqlite3_step(entry.get()) != SQLITE_DONE)
            return false;
        sqlite3_reset(entry.get());
    }
    for (const Row& row : orders) {
        const bool hasEntry =
            std::any_of(entries.begin(), entries.end(), [&](const Row& e) { return e.key == row.key; });
        if (!hasEntry) continue;
        if (!Bind(order.get(), 1, row.key) || sqlite3_bind_int64(order.get(), 2, row.counter) != SQLITE_OK ||
            sqlite3_step(order.get()) != SQLITE_DONE)
            return false;
        sqlite3_reset(order.get());
    }
    return sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

StoreSalvage::Result StoreSalvage::Salvage(const fs::path& file, const DateTime& now) {
    Result result;
    AsideFile::RemoveStaleTemporaries(file);
    std::vector<Row> entries;
    std::vector<Row> orders;
    if (const fs::path copy = AsideFile::Temporary(file); !copy.empty() && CopyToRead(file, copy))
        entries = ReadEntries(copy, orders);
    const fs::path built = AsideFile::Temporary(file);
    const bool whole = !built.empty() && Build(built, entries, orders);
    if (!whole) result.problem = "no new store could be made beside it";

    result.aside = AsideFile::Move(file, "unreadable", now);
    result.moved = !result.aside.empty();
    if (!result.moved) {
        result.problem = "it could not be moved aside";
    } else if (whole) {
        // The moved file took its journal along, so the new file starts clean in its place.
        std::error_code error;
        fs::rename(built, file, error);
        if (error)
            result.problem = "the new store could not be put in its place: " + error.message();
        else
            result.kept = entries.size();
    }
    AsideFile::RemoveStaleTemporaries(file);
    return result;
}

}  // namespace engine
