// The game's preference store on disk: one SQLite file in the player's data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Keeps prefs.sqlite in the data folder: a table of (key blob primary key, value blob), each a
// string's code units, two bytes each, low byte first, and beside it a table of (key, counter) with
// each key's write order. The file runs with a write-ahead journal and synchronous=FULL, and Save
// writes all changed keys and their orders in one transaction, so a crash or power cut leaves
// either the old or the new values, never a mix. One store per file: the running game holds the
// data folder's lock (DataFolderLock) before it opens one.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";
    // The store's tables, for whoever builds a store file from rows of another (StoreSalvage).
    static constexpr const char* kCreateTables =
        "CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
        "CREATE TABLE IF NOT EXISTS write_order (key BLOB PRIMARY KEY NOT NULL, counter INTEGER NOT NULL);";

    enum class OpenError {
        None,
        Unreadable,  // the file is there but is no store we can read: not SQLite, damaged, or foreign
        Failed,      // the file cannot be opened or made at all (permissions, a full disk)
    };
    struct Opened {
        std::unique_ptr<SqlitePreferenceStore> store;  // null unless error is None
        OpenError error = OpenError::None;
        std::string message;
    };

    // Opens the store of a data folder that exists, making the file when there is none. An
    // unreadable file is left exactly as it is, for the caller to move aside (StoreSalvage). Rows
    // that are not texts are left out of values() and counted in unreadableEntries().
    static Opened Open(const std::filesystem::path& dataFolder);

    ~SqlitePreferenceStore() override;

    const std::filesystem::path& file() const { return file_; }
    // Writes a consistent copy of the saved values (journal included) beside the store under its
    // first free aside name ("prefs.sqlite.<label>-<stamp>", AsideFile), whole or not at all: it is
    // made under a temporary name and then given its own. Returns the copy's name; an empty path,
    // with one log line, when it cannot.
    std::filesystem::path CopyAside(std::string_view label, const DateTime& now) override;

    std::size_t unreadableEntries() const override { return unreadableRows_.size(); }
    void DropUnreadableEntries() override { dropUnreadable_ = true; }

protected:
    bool Commit(const Values& values, const Keys& changed, std::int64_t order) override;

private:
    struct Connection;
    SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<Connection> connection, Values values,
                          Orders orders, std::vector<std::int64_t> unreadableRows);

    std::filesystem::path file_;
    std::unique_ptr<Connection> db_;
    std::vector<std::int64_t> unreadableRows_;  // rowids of prefs rows that are not texts
    bool dropUnreadable_ = false;
};

}  // namespace engine
