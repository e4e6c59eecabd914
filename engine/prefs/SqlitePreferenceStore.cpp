#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/AsideFile.h"
#include "engine/prefs/SqliteHandles.h"

namespace engine {

namespace {

using sqlite::Database;
using sqlite::Statement;

Statement Prepare(sqlite3* db, std::string_view sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return Statement(statement);
}

// Steps a statement once and makes it ready for its next use; returns the step's result.
int Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

// Code units as bytes, low byte first, so the file reads the same on any machine.
std::string ToBytes(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

bool FromBytes(const void* data, int size, std::u16string& text) {
    if (size % 2 != 0) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    text.resize(static_cast<size_t>(size / 2));
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return true;
}

// A column that holds a string's code units; false for anything else (a number, text, odd bytes).
bool ReadText(sqlite3_stmt* statement, int column, std::u16string& text) {
    return sqlite3_column_type(statement, column) == SQLITE_BLOB &&
           FromBytes(sqlite3_column_blob(statement, column), sqlite3_column_bytes(statement, column), text);
}

int BindText(sqlite3_stmt* statement, int index, std::u16string_view text) {
    // A null pointer would bind NULL rather than an empty blob.
    if (text.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
    const std::string bytes = ToBytes(text);
    return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT);
}

bool IsUnreadable(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite takes a file shorter than its header for an empty database and writes a new one over it,
// so a store cut short would vanish unseen: a file that has bytes but not the header is no store.
bool HasForeignHeader(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0) return false;
    constexpr std::string_view kHeader("SQLite format 3\0", 16);
    std::ifstream in(file, std::ios::binary);
    std::string start(kHeader.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    return !in || start != kHeader;
}

// What stands at the store's path when it is there but no file, said as the player would put it;
// empty for a file or nothing at all. SQLite would call a folder "not a database", which sends the
// player looking for damage that is not there.
std::string NotAFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return {};
    return std::filesystem::is_directory(status) ? "it is a folder, not a file" : "it is not a plain file";
}

}  // namespace

struct SqlitePreferenceStore::Connection {
    Database db;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement remove;
    Statement upsertOrder;
    Statement removeOrder;
    Statement removeRow;
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file,
                                             std::unique_ptr<Connection> connection, Values values,
                                             Orders orders, std::vector<std::int64_t> unreadableRows)
    : PreferenceStore(std::move(values), std::move(orders)),
      file_(std::move(file)),
      db_(std::move(connection)),
      unreadableRows_(std::move(unreadableRows)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

SqlitePreferenceStore::Opened SqlitePreferenceStore::Open(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kFileName;
    auto connection = std::make_unique<Connection>();
    Opened result;
    const auto fail = [&](int rc, const std::string& what) {
        result.error = IsUnreadable(rc) ? OpenError::Unreadable : OpenError::Failed;
        result.message = what + " " + file.string() + ": " +
                         (connection->db ? sqlite3_errmsg(connection->db.get()) : sqlite3_errstr(rc));
        return std::move(result);
    };
    if (const std::string what = NotAFile(file); !what.empty()) {
        result.error = OpenError::Unreadable;
        result.message = "cannot read " + file.string() + ": " + what;
        return result;
    }
    if (HasForeignHeader(file)) {
        result.error = OpenError::Unreadable;
        result.message = "cannot read " + file.string() + ": " + sqlite3_errstr(SQLITE_NOTADB);
        return result;
    }

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection->db.reset(raw);
    if (rc != SQLITE_OK) return fail(rc, "cannot open");
    sqlite3* db = raw;
    // Only one game writes (the folder lock sees to it), so a short wait is plenty.
    sqlite3_busy_timeout(db, 250);

    // The first statements read the file's header: this is where a file that is not a database shows.
    Statement journal = Prepare(db, "PRAGMA journal_mode=WAL", rc);
    if (rc != SQLITE_OK) return fail(rc, "cannot read");
    rc = sqlite3_step(journal.get());
    if (rc != SQLITE_ROW) return fail(rc, "cannot read");
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    if (mode == nullptr || std::string_view(mode) != "wal")
        Log::Line(
            "Preference store: no write-ahead journal on this file system; saves stay atomic but slower");
    journal.reset();

    Statement synchronous = Prepare(db, "PRAGMA synchronous=FULL", rc);
    if (rc != SQLITE_OK || (rc = Run(synchronous.get())) != SQLITE_DONE) return fail(rc, "cannot set up");
    // A store of the first versions has no write_order table; it gains an empty one.
    if ((rc = sqlite3_exec(db, kCreateTables, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, "cannot set up");

    // A file with a table of this name in another shape is someone else's: unreadable, left alone.
    Values values;
    std::vector<std::int64_t> unreadableRows;
    Statement select = Prepare(db, "SELECT rowid, key, value FROM prefs", rc);
    if (rc != SQLITE_OK) {
        result.error = OpenError::Unreadable;
        result.message = "foreign table in " + file.string() + ": " + sqlite3_errmsg(db);
        return result;
    }
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::u16string key;
        std::u16string value;
        if (ReadText(select.get(), 1, key) && ReadText(select.get(), 2, value))
            values.insert_or_assign(std::move(key), std::move(value));
        else
            unreadableRows.push_back(sqlite3_column_int64(select.get(), 0));
    }
    if (rc != SQLITE_DONE) return fail(rc, "cannot read");
    select.reset();
    if (!unreadableRows.empty())
        Log::Line("Preference store: " + std::to_string(unreadableRows.size()) +
                  " entries that are not texts in " + file.string());

    Orders orders;
    Statement selectOrders = Prepare(db, "SELECT key, counter FROM write_order", rc);
    if (rc != SQLITE_OK) {
        result.error = OpenError::Unreadable;
        result.message = "foreign table in " + file.string() + ": " + sqlite3_errmsg(db);
        return result;
    }
    while ((rc = sqlite3_step(selectOrders.get())) == SQLITE_ROW) {
        std::u16string key;
        // An order without its value, or one that is no number, tells nothing: the key has none.
        if (ReadText(selectOrders.get(), 0, key) && values.find(key) != values.end() &&
            sqlite3_column_type(selectOrders.get(), 1) == SQLITE_INTEGER)
            orders.insert_or_assign(std::move(key), sqlite3_column_int64(selectOrders.get(), 1));
    }
    if (rc != SQLITE_DONE) return fail(rc, "cannot read");
    selectOrders.reset();

    const std::pair<Statement*, const char*> statements[] = {
        {&connection->begin, "BEGIN IMMEDIATE"},
        {&connection->commit, "COMMIT"},
        {&connection->rollback, "ROLLBACK"},
        {&connection->upsert,
         "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
         "excluded.value"},
        {&connection->remove, "DELETE FROM prefs WHERE key = ?1"},
        {&connection->upsertOrder,
         "INSERT INTO write_order (key, counter) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET counter = "
         "excluded.counter"},
        {&connection->removeOrder, "DELETE FROM write_order WHERE key = ?1"},
        {&connection->removeRow, "DELETE FROM prefs WHERE rowid = ?1"},
    };
    for (const auto& [statement, sql] : statements) {
        *statement = Prepare(db, sql, rc);
        if (rc != SQLITE_OK) return fail(rc, "cannot prepare");
    }

    result.store.reset(new SqlitePreferenceStore(file, std::move(connection), std::move(values),
                                                 std::move(orders), std::move(unreadableRows)));
    return result;
}

bool SqlitePreferenceStore::Commit(const Values& values, const Keys& changed, std::int64_t order) {
    Connection& c = *db_;
    sqlite3* db = c.db.get();
    const auto fail = [&] {
        const std::string message = sqlite3_errmsg(db);
        if (sqlite3_get_autocommit(db) == 0) Run(c.rollback.get());
        SetSaveProblem(message);
        // Said once to the player by whoever saves; here, every time, for the log.
        Log::Line("Preference store: save failed, nothing written: " + message);
        return false;
    };
    const auto bound = [&](sqlite3_stmt* statement, int rc) {
        if (rc != SQLITE_OK) sqlite3_clear_bindings(statement);
        return rc == SQLITE_OK;
    };

    if (Run(c.begin.get()) != SQLITE_DONE) return fail();
    // Before the upserts: an unreadable row may hold a key that this save writes anew.
    if (dropUnreadable_) {
        for (const std::int64_t row : unreadableRows_) {
            if (sqlite3_bind_int64(c.removeRow.get(), 1, row) != SQLITE_OK ||
                Run(c.removeRow.get()) != SQLITE_DONE)
                return fail();
        }
    }
    for (const std::u16string& key : changed) {
        const auto it = values.find(key);
        const bool kept = it != values.end();
        sqlite3_stmt* value = kept ? c.upsert.get() : c.remove.get();
        if (!bound(value, BindText(value, 1, key)) ||
            (kept && !bound(value, BindText(value, 2, it->second))) || Run(value) != SQLITE_DONE)
            return fail();
        sqlite3_stmt* written = kept ? c.upsertOrder.get() : c.removeOrder.get();
        if (!bound(written, BindText(written, 1, key)) ||
            (kept && !bound(written, sqlite3_bind_int64(written, 2, order))) || Run(written) != SQLITE_DONE)
            return fail();
    }
    if (Run(c.commit.get()) != SQLITE_DONE) return fail();
    if (dropUnreadable_) unreadableRows_.clear();
    dropUnreadable_ = false;
    return true;
}

std::filesystem::path SqlitePreferenceStore::CopyAside(std::string_view label, const DateTime& now) {
    // Only the lock holder copies, so any temporary already there is a killed run's leftover.
    AsideFile::RemoveStaleTemporaries(file_);
    const std::filesystem::path temporary = AsideFile::Temporary(file_);
    sqlite3* db = db_->db.get();
    int rc = temporary.empty() ? SQLITE_CANTOPEN : SQLITE_OK;
    // VACUUM INTO takes an empty file, which is what the temporary is.
    Statement vacuum;
    if (rc == SQLITE_OK) vacuum = Prepare(db, "VACUUM INTO ?1", rc);
    const std::string name = temporary.string();
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(vacuum.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) rc = sqlite3_step(vacuum.get());
    std::filesystem::path placed;
    if (rc == SQLITE_DONE) placed = AsideFile::Place(temporary, file_, label, now);
    if (!placed.empty()) return placed;
    const std::string why = rc == SQLITE_DONE ? "no free name" : sqlite3_errmsg(db);
    AsideFile::RemoveStaleTemporaries(file_);
    Log::Warning("Preference store: could not keep a copy of " + file_.string() + ": " + why);
    return {};
}

}  // namespace engine
