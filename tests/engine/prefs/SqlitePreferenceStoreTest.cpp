/*
 * Checks the store that keeps preferences in an SQLite file: what it writes, what it refuses to
 * open, and what survives failure. Most tests write through one store, close it, and open the
 * folder again, because only a fresh store shows what reached the disk. RawDatabase looks at or
 * prepares the same file without the store's help. The last test runs a writer in another process,
 * kills it in the middle of its work, and checks that the file holds one complete save.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/KilledWriter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoreDamage.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SqlitePreferenceStore;
using testsupport::TempFolder;

// Reports a failed opening but does not stop the test, and may then return null; callers that go
// on to use the store for long check it first.
std::unique_ptr<SqlitePreferenceStore> OpenStore(const std::filesystem::path& folder) {
    auto opened = SqlitePreferenceStore::Open(folder);
    EXPECT_EQ(opened.error, SqlitePreferenceStore::OpenError::None) << opened.message;
    return std::move(opened.store);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A raw connection to the store's file, to look at what is really on disk.
struct RawDatabase {
    // Creates the file if it is not there, which the tests use to prepare databases that the store
    // did not make.
    explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
    ~RawDatabase() { sqlite3_close(db); }
    // Returns SQLite's own result code and drops any rows.
    int Run(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    // Gives the first column of the first row. A statement that fails and one that finds no row
    // both give an empty text, so neither can pass for a real value.
    std::string Text(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string text;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            text.assign(reinterpret_cast<const char*>(sqlite3_column_blob(statement, 0)),
                        sqlite3_column_bytes(statement, 0));
        sqlite3_finalize(statement);
        return text;
    }
    sqlite3* db = nullptr;
};

TEST(SqlitePreferenceStore, KeepsAnyCodeUnitsAcrossReopening) {
    TempFolder folder;
    std::u16string big(100000, u'x');
    // 7919 is odd, so its multiples run through all 65536 unit values before one repeats, and
    // 100000 units are enough to reach every one, lone surrogates and zero included.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char16_t>(i * 7919);  // every kind of unit
    const std::vector<std::pair<std::u16string, std::u16string>> entries = {
        {u"sc", u"{\"RP\":1.5}"},
        {u"", u""},  // empty key and empty value
        {std::u16string{char16_t(0xD800), u'\0', char16_t(0xFFFF)}, std::u16string{char16_t(0xDC00), u'\0'}},
        {u"'); DROP TABLE prefs; --", u"\" OR 1=1"},
        {u"record", big},
    };
    {
        auto store = OpenStore(folder.path());
        ASSERT_TRUE(store);
        for (const auto& [key, value] : entries) store->SetString(key, value);
        store->SetString(u"gone", u"soon");
        ASSERT_TRUE(store->Save());
        store->DeleteKey(u"gone");
        ASSERT_TRUE(store->Save());
        // Set after the last save, so the reopened store must still show the first value of this
        // key.
        store->SetString(u"sc", u"never saved");
    }
    auto store = OpenStore(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->values().size(), entries.size());
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(store->HasKey(key));
        // Compared inside EXPECT_TRUE so that a failure prints the size and not 100000 units.
        EXPECT_TRUE(store->GetString(key) == value) << "entry of " << key.size() << " units";
    }
    EXPECT_FALSE(store->HasKey(u"gone"));
}

TEST(SqlitePreferenceStore, StoresBlobsOfLittleEndianUnitsInAWriteAheadJournal) {
    TempFolder folder;
    auto store = OpenStore(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->file(), folder.path() / "prefs.sqlite");
    // The euro sign is U+20AC, stored low byte first as AC 20, and "!" as 21 00.
    store->SetString(u"sc", u"\u20AC!");
    ASSERT_TRUE(store->Save());

    RawDatabase raw(store->file());
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("SELECT typeof(key) || typeof(value) FROM prefs"), "blobblob");
    // The length of 4 is given because the expected bytes contain zeros, where a plain literal
    // would end.
    EXPECT_EQ(raw.Text("SELECT key FROM prefs"), std::string("s\0c\0", 4));
    EXPECT_EQ(raw.Text("SELECT value FROM prefs"), std::string("\xAC\x20!\0", 4));
}

// The bytes of a real store holding one entry, with its header's first byte flipped.
std::string StoreWithFlippedSignature() {
    TempFolder folder;
    {
        auto store = OpenStore(folder.path());
        store->SetString(u"sc", u"kept");
        EXPECT_TRUE(store->Save());
    }
    testsupport::FlipByte(folder.path() / "prefs.sqlite", 0);
    return ReadFile(folder.path() / "prefs.sqlite");
}

TEST(SqlitePreferenceStore, LeavesAFileItCannotReadAsItIs) {
    const std::string notADatabase = "this is a text file, not a database\n";
    const std::string garbage(8192, '\x5A');
    // SQLite itself takes a file shorter than its header for an empty store and writes over it.
    const std::string cutToOneByte = "S";
    // Each content gets a folder of its own, and is compared byte by byte after the attempt:
    // opening must not create tables in a file it cannot understand.
    for (const std::string& contents : {notADatabase, garbage, cutToOneByte, StoreWithFlippedSignature()}) {
        TempFolder folder;
        const auto file = folder.Write("prefs.sqlite", contents);
        const auto opened = SqlitePreferenceStore::Open(folder.path());
        EXPECT_EQ(opened.error, SqlitePreferenceStore::OpenError::Unreadable) << opened.message;
        EXPECT_FALSE(opened.store);
        EXPECT_FALSE(opened.message.empty());
        EXPECT_EQ(ReadFile(file), contents) << "not a byte changed";
    }

    TempFolder foreign;
    // The connection is a temporary and closes at the end of this statement, before the store
    // opens the file. The table has the expected name but other columns, so a sound database can
    // still be unreadable as a store.
    RawDatabase(foreign.path() / "prefs.sqlite").Run("CREATE TABLE prefs (name TEXT, age INTEGER)");
    EXPECT_EQ(SqlitePreferenceStore::Open(foreign.path()).error,
              SqlitePreferenceStore::OpenError::Unreadable);

    TempFolder parent;
    // A folder that is not there is a failure to open and not an unreadable file; the two errors
    // stay apart so that a caller can treat them differently.
    EXPECT_EQ(SqlitePreferenceStore::Open(parent.path() / "missing").error,
              SqlitePreferenceStore::OpenError::Failed);
}

TEST(SqlitePreferenceStore, AFailedSaveWritesNothingAndKeepsTheChangesForTheNextSave) {
    TempFolder folder;
    auto store = OpenStore(folder.path());
    ASSERT_TRUE(store);
    store->SetString(u"sc", u"old");
    ASSERT_TRUE(store->Save());

    RawDatabase other(store->file());
    // Takes SQLite's write lock at once, without writing anything, so the store's save meets a
    // busy file.
    ASSERT_EQ(other.Run("BEGIN IMMEDIATE"), SQLITE_OK);  // another writer holds the file
    store->SetString(u"sc", u"new");
    store->SetString(u"scAuto", u"new");
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_NE(store->saveProblem().find("locked"), std::string::npos) << store->saveProblem();
    EXPECT_TRUE(store->HasUnsavedChanges());
    ASSERT_EQ(other.Run("ROLLBACK"), SQLITE_OK);
    // Read through a second store, because the first one already shows its pending "new".
    EXPECT_EQ(OpenStore(folder.path())->GetString(u"sc"), u"old");

    // Nothing is set again before this call, so the two values found below must be the ones kept
    // from the failed save.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->saveProblem(), "");
    const auto reopened = OpenStore(folder.path());
    EXPECT_EQ(reopened->GetString(u"sc"), u"new");
    EXPECT_EQ(reopened->GetString(u"scAuto"), u"new");
}

TEST(SqlitePreferenceStore, CopiesAsideUnderNamesThatNeverCollide) {
    TempFolder folder;
    auto store = OpenStore(folder.path());
    ASSERT_TRUE(store);
    store->SetString(u"sc", u"saved");
    ASSERT_TRUE(store->Save());
    // Left unsaved so that the copy can be told from the current values: it must hold "saved", not
    // this.
    store->SetString(u"sc", u"pending");
    // A killed copy's leftovers: they must not stop or spoil the next copy.
    std::ofstream(folder.path() / "prefs.sqlite.copy-ABC123") << "half";
    std::ofstream(folder.path() / "prefs.sqlite.copy-ABC123-journal") << "half";

    const auto now = *engine::DateTime::FromParts(2026, 12, 23, 11, 26, 56);
    const auto first = store->CopyAside("before-import", now);
    const auto second = store->CopyAside("before-import", now);
    EXPECT_EQ(first, folder.path() / "prefs.sqlite.before-import-20261223-112656");
    // The same reason and the same second would give the same name, so the second copy gets "-2"
    // instead of replacing the first.
    EXPECT_EQ(second, folder.path() / "prefs.sqlite.before-import-20261223-112656-2")
        << "same second, new name";

    TempFolder look;
    // Copied under the store's usual file name, since a store is opened by its folder.
    std::filesystem::copy_file(second, look.path() / "prefs.sqlite");
    EXPECT_EQ(OpenStore(look.path())->GetString(u"sc"), u"saved") << "the copy holds what was saved";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    // Covers both the planted leftovers and the working files of the two copies just made.
    for (const std::string& name : names) EXPECT_EQ(name.find(".copy-"), std::string::npos) << name;
}

TEST(SqlitePreferenceStore, KeepsEachKeysWriteOrderAcrossReopening) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.path());
        ASSERT_TRUE(store);
        store->SetString(u"a", u"1");
        store->SetString(u"b", u"1");
        // The first save takes number 1 for both keys, the second gives "b" 2, and the third gives
        // "c" 3 and removes "a".
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(store->WriteOrder(u"a"), 1) << "keys of one save share its number";
        EXPECT_EQ(store->WriteOrder(u"b"), 1);
        store->SetString(u"b", u"2");
        ASSERT_TRUE(store->Save());
        store->SetString(u"c", u"3");
        store->DeleteKey(u"a");
        EXPECT_EQ(store->WriteOrder(u"c"), std::nullopt) << "not saved yet";
        ASSERT_TRUE(store->Save());
        store->SetString(u"c", u"3");
        ASSERT_TRUE(store->Save());  // the same value: nothing written, no number used
    }
    auto store = OpenStore(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->WriteOrder(u"a"), std::nullopt);
    EXPECT_EQ(store->WriteOrder(u"b"), 2);
    EXPECT_EQ(store->WriteOrder(u"c"), 3);
    store->SetString(u"a", u"4");
    ASSERT_TRUE(store->Save());
    // The saves before the restart used 1 to 3, so the next number is 4. A 5 would mean that the
    // save without changes had used one, and a 1 that numbering had started over.
    EXPECT_EQ(store->WriteOrder(u"a"), 4) << "numbering goes on after a restart";

    RawDatabase raw(store->file());
    // The inner query sorts the numbers first, because group_concat promises no order of its own.
    // "b" has 2, "c" has 3 and the rewritten "a" has 4; its earlier 1 is gone.
    EXPECT_EQ(
        raw.Text("SELECT group_concat(counter) FROM (SELECT counter FROM write_order ORDER BY counter)"),
        "2,3,4")
        << "a removed key's order goes with it";
}

TEST(SqlitePreferenceStore, AStoreOfTheFirstVersionsHasNoWriteOrdersUntilItsKeysAreWritten) {
    TempFolder folder;
    {
        RawDatabase old(folder.path() / "prefs.sqlite");
        // Only the table of values exists here, with no table of write orders. The two blobs are
        // "sc" and "old" as little-endian units, which the lookup below confirms.
        ASSERT_EQ(old.Run("CREATE TABLE prefs (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
                          "INSERT INTO prefs VALUES (x'73006300', x'6f006c006400')"),
                  SQLITE_OK);
    }
    auto store = OpenStore(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString(u"sc"), u"old");
    EXPECT_EQ(store->WriteOrder(u"sc"), std::nullopt);
    store->SetString(u"scAuto", u"new");
    ASSERT_TRUE(store->Save());
    // Numbering begins at 1 with the first save made here, and the older entry stays without a
    // number until it is written itself.
    EXPECT_EQ(store->WriteOrder(u"scAuto"), 1);
    EXPECT_EQ(store->WriteOrder(u"sc"), std::nullopt);
}

// Entries that are not texts (a value of SQL text, bytes that are no whole code units) are not
// offered as values, and a save never removes them unless asked to, after a copy is kept.
TEST(SqlitePreferenceStore, EntriesThatAreNotTextsAreCountedAndGoOnlyWhenDropped) {
    TempFolder folder;
    const auto file = folder.path() / "prefs.sqlite";
    {
        auto store = OpenStore(folder.path());
        for (const char16_t* key : {u"sc", u"scAuto", u"scAuto2"}) store->SetString(key, u"record");
        ASSERT_TRUE(store->Save());
    }
    // Changes the entries behind the store's back, after it has closed: one value becomes SQL
    // text, the other three bytes long, which is one and a half code units.
    testsupport::RunOnEntry(file, u"sc", "UPDATE prefs SET value = 'a text' WHERE key = ?1");
    testsupport::RunOnEntry(file, u"scAuto", "UPDATE prefs SET value = x'616263' WHERE key = ?1");
    {
        auto store = OpenStore(folder.path());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->unreadableEntries(), 2u);
        EXPECT_FALSE(store->HasKey(u"sc"));
        EXPECT_FALSE(store->HasKey(u"scAuto"));
        EXPECT_EQ(store->GetString(u"scAuto2"), u"record");
        // An unrelated change makes the save really write something, so it could disturb the two
        // bad entries if it touched more than its own key.
        store->SetString(u"other", u"x");
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore(folder.path());
    EXPECT_EQ(store->unreadableEntries(), 2u) << "a plain save leaves them";
    const auto copy = store->CopyAside("unreadable", *engine::DateTime::FromParts(2026, 12, 23, 11));
    ASSERT_FALSE(copy.empty());
    // Looks at the copy with a raw connection, because the store would only count the entry and
    // not show its type.
    EXPECT_EQ(RawDatabase(copy).Text("SELECT typeof(value) FROM prefs WHERE key = x'73006300'"), "text")
        << "the copy holds them as they were";

    store->DropUnreadableEntries();
    // The dropping must come before the writing within the save, or the new value would be removed
    // along with the bad one.
    store->SetString(u"sc", u"new");  // the key of a dropped entry, written anew by the same save
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->unreadableEntries(), 0u);
    const auto reopened = OpenStore(folder.path());
    EXPECT_EQ(reopened->unreadableEntries(), 0u);
    EXPECT_EQ(reopened->GetString(u"sc"), u"new");
    EXPECT_FALSE(reopened->HasKey(u"scAuto"));
    // The three are "sc", "scAuto2" and "other"; "scAuto" was dropped and never written again.
    EXPECT_EQ(reopened->values().size(), 3u);
}

// A record whose every unit follows from its number, so a torn or mixed write cannot pass for one.
std::u16string Record(std::uint32_t number) {
    std::u16string record(20000, u'\0');
    // The number is split into its low and high 16 bits, which NumberOf joins again: 65537 becomes
    // 1 and 1.
    record[0] = static_cast<char16_t>(number & 0xFFFF);
    record[1] = static_cast<char16_t>(number >> 16);
    std::uint32_t state = number * 2654435761u + 1u;
    for (size_t i = 2; i < record.size(); ++i) {
        // Each unit depends on the one before it through this running state, so part of one record
        // joined to part of another fails the comparison. Unsigned arithmetic wraps around by
        // definition, and the upper half is used because the low bits of such a sequence repeat
        // quickly.
        state = state * 1664525u + 1013904223u;
        record[i] = static_cast<char16_t>(state >> 16);
    }
    return record;
}

// Gives 0 for a text too short to hold a number, such as that of an absent key. Records are
// numbered from 1, so 0 cannot be mistaken for a real one.
std::uint32_t NumberOf(const std::u16string& record) {
    return record.size() < 2
               ? 0
               : static_cast<std::uint32_t>(record[0]) | (static_cast<std::uint32_t>(record[1]) << 16);
}

const char16_t* const kRecordKeys[] = {u"sc", u"scAuto", u"scAuto2", u"record"};

// Writes records first, first + 1, ... under four keys, one Save each, and reports each committed
// number on the pipe, until it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, std::uint32_t first, int report) {
    auto opened = SqlitePreferenceStore::Open(folder);
    // The different exit codes tell a failed opening, save and report apart, and _exit leaves
    // without running the cleanup that the test process registered.
    if (!opened.store) _exit(2);
    for (std::uint32_t number = first;; ++number) {
        const std::u16string record = Record(number);
        for (const char16_t* key : kRecordKeys) opened.store->SetString(key, record);
        if (!opened.store->Save()) _exit(3);
        // Sent only after Save has returned true, so a number read from the pipe stands for a
        // record that is already committed.
        if (write(report, &number, sizeof number) != sizeof number) _exit(4);
    }
}

TEST(SqlitePreferenceStore, AWriterKilledMidStreamLeavesTheLastCommittedRecord) {
    TempFolder folder;
    std::uint32_t next = 1;
    constexpr int kRounds = 5;
    constexpr std::uint32_t kSavesBeforeKill = 20;
    for (int round = 0; round < kRounds; ++round) {
        testsupport::KilledWriter writer([&](int reportTo) { SaveForever(folder.path(), next, reportTo); });
        ASSERT_TRUE(writer.started());
        const auto start = std::chrono::steady_clock::now();
        std::uint32_t reported = 0;
        // Waits until the writer is well under way, and the time this takes gives an estimate of
        // how long one save lasts.
        while (reported < next + kSavesBeforeKill) {
            ASSERT_TRUE(writer.NextReport(reported)) << "the writer stopped early";
        }
        // Each round kills at another point of a save: a different fraction of the time one takes.
        const auto perSave = (std::chrono::steady_clock::now() - start) / kSavesBeforeKill;
        // The five rounds wait 0.1, 0.3, 0.5, 0.7 and 0.9 of one save's time, so the kills are
        // spread over the course of a save.
        std::this_thread::sleep_for(perSave * (round + 0.5) / kRounds);
        const int status = writer.Kill();
        // Makes sure the writer died from the signal and did not leave by one of its own exit
        // codes.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Reports written before the kill may still wait in the pipe. They are read to the end so
        // that "reported" is the last one sent; otherwise the store would seem to be several
        // records ahead.
        std::uint32_t later = 0;
        while (writer.NextReport(later)) reported = later;

        const auto store = OpenStore(folder.path());
        ASSERT_TRUE(store);
        const std::u16string sc = store->GetString(u"sc");
        const std::uint32_t number = NumberOf(sc);
        // The kill may land after a commit and before its report: then the store is one ahead.
        EXPECT_TRUE(number == reported || number == reported + 1) << number << " after report " << reported;
        EXPECT_TRUE(sc == Record(number)) << "record " << number << " is intact";
        for (const char16_t* key : kRecordKeys)
            EXPECT_TRUE(store->GetString(key) == sc) << "every key comes from the same save";
        // Goes on from what the store holds, not from the last report. If the store is at 27, the
        // next round starts with 28, so its records cannot be confused with those left by this
        // round.
        next = number + 1;
    }
}

}  // namespace
