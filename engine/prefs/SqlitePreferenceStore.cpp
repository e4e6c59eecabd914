#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/AsideFile.h"

namespace engine {

namespace {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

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

}  // namespace

struct SqlitePreferenceStore::Connection {
    Database db;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement remove;
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file,
                                             std::unique_ptr<Connection> connection, Values values)
    : PreferenceStore(std::move(values)), file_(std::move(file)), db_(std::move(connection)) {}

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

    for (const char* sql :
         {"PRAGMA synchronous=FULL",
          "CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL)"}) {
        Statement statement = Prepare(db, sql, rc);
        if (rc != SQLITE_OK || (rc = Run(statement.get())) != SQLITE_DONE) return fail(rc, "cannot set up");
    }

    // A file with a table of this name in another shape is someone else's: unreadable, left alone.
    Values values;
    Statement select = Prepare(db, "SELECT key, value FROM prefs", rc);
    if (rc != SQLITE_OK) {
        result.error = OpenError::Unreadable;
        result.message = "foreign table in " + file.string() + ": " + sqlite3_errmsg(db);
        return result;
    }
    int skipped = 0;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::u16string key;
        std::u16string value;
        const bool blobs = sqlite3_column_type(select.get(), 0) == SQLITE_BLOB &&
                           sqlite3_column_type(select.get(), 1) == SQLITE_BLOB;
        if (blobs &&
            FromBytes(sqlite3_column_blob(select.get(), 0), sqlite3_column_bytes(select.get(), 0), key) &&
            FromBytes(sqlite3_column_blob(select.get(), 1), sqlite3_column_bytes(select.get(), 1), value)) {
            values.insert_or_assign(std::move(key), std::move(value));
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE) return fail(rc, "cannot read");
    select.reset();
    if (skipped > 0)
        Log::Line("Preference store: skipped " + std::to_string(skipped) + " entries that are not texts in " +
                  file.string());

    const std::pair<Statement*, const char*> statements[] = {
        {&connection->begin, "BEGIN IMMEDIATE"},
        {&connection->commit, "COMMIT"},
        {&connection->rollback, "ROLLBACK"},
        {&connection->upsert,
         "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
         "excluded.value"},
        {&connection->remove, "DELETE FROM prefs WHERE key = ?1"},
    };
    for (const auto& [statement, sql] : statements) {
        *statement = Prepare(db, sql, rc);
        if (rc != SQLITE_OK) return fail(rc, "cannot prepare");
    }

    result.store.reset(new SqlitePreferenceStore(file, std::move(connection), std::move(values)));
    return result;
}

bool SqlitePreferenceStore::Commit(const Values& values, const Keys& changed) {
    Connection& c = *db_;
    sqlite3* db = c.db.get();
    const auto fail = [&](const char* what) {
        const std::string message = sqlite3_errmsg(db);
        if (sqlite3_get_autocommit(db) == 0) Run(c.rollback.get());
        Log::Warning(std::string("Preference store: ") + what + " failed, nothing written: " + message);
        return false;
    };

    if (Run(c.begin.get()) != SQLITE_DONE) return fail("save");
    for (const std::u16string& key : changed) {
        const auto it = values.find(key);
        sqlite3_stmt* statement = it != values.end() ? c.upsert.get() : c.remove.get();
        if (BindText(statement, 1, key) != SQLITE_OK ||
            (it != values.end() && BindText(statement, 2, it->second) != SQLITE_OK)) {
            sqlite3_clear_bindings(statement);
            return fail("save");
        }
        if (Run(statement) != SQLITE_DONE) return fail("save");
    }
    if (Run(c.commit.get()) != SQLITE_DONE) return fail("save");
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
