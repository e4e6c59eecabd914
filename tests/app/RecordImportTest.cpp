/*
 * Exercises RecordImport::Write against a real SQLite store in a temporary folder. A JSON record
 * is first checked by RecordValidation, then written over the store, and the tests look at both
 * the records in the store and the files beside it. Copies set aside are judged by opening them
 * alone as a store of their own. The last test repeats imports in a child process and kills it
 * partway, so the files left behind show what an interrupted import does.
 */
#include "app/RecordImport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/SaveController.h"
#include "scene/GameScene.h"
#include "tests/support/KilledWriter.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app::RecordImport;
using engine::SqlitePreferenceStore;
using vantrel::RecordValidation;
using vantrel::SaveController;

// Hands the store over to the caller. After a failed open the pointer is null and the expectation
// has already recorded the message, so a caller that goes on must check it.
std::unique_ptr<SqlitePreferenceStore> OpenStore(const fs::path& folder) {
    auto opened = SqlitePreferenceStore::Open(folder);
    EXPECT_TRUE(opened.store) << opened.message;
    return std::move(opened.store);
}

// std::to_string writes six decimals, so 7 arrives in the JSON as 7.000000 and is read back as the
// same number.
RecordValidation::Import Checked(double rp) {
    auto checked =
        RecordValidation::CheckImport(R"({"RP": )" + std::to_string(rp) + R"(, "Money": 1, "year": 2016})");
    EXPECT_FALSE(checked.problem);
    return checked;
}

// Returns -1 when there is no readable record, a value no import can leave because negative
// balances are refused.
double StoredRP(const SqlitePreferenceStore& store) {
    const auto record =
        SaveController::ReadRecord(store, SaveController::KEY_MANUAL, scene::ReadSaveSettings().scrambleKey);
    return record ? record->RP : -1;
}

// Directory iteration has no fixed order, so the names are sorted to compare with a literal list.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Opens a copy set aside, as a player restoring it would: alone in a folder as the store.
std::unique_ptr<SqlitePreferenceStore> OpenCopy(const fs::path& copy,
                                                const testsupport::TempFolder& scratch) {
    // The folder is named after the copy, so several copies can be opened under one scratch folder
    // without colliding.
    const fs::path folder = scratch.path() / copy.filename();
    fs::create_directories(folder);
    fs::copy_file(copy, folder / SqlitePreferenceStore::kFileName);
    return OpenStore(folder);
}

// Three imports leave two copies: the first finds no earlier record to keep, the second sets aside
// the store holding 1, the third the one holding 2. All share one time stamp, so the second copy
// needs the suffix -2 to avoid overwriting the first.
TEST(RecordImport, ImportsInOneSecondEachKeepTheStoreTheyReplace) {
    testsupport::TempFolder folder;
    auto store = OpenStore(folder.path());
    const char16_t scramble = scene::ReadSaveSettings().scrambleKey;
    const auto now = *engine::DateTime::FromParts(2026, 12, 23, 11, 26, 56);
    for (double rp : {1.0, 2.0, 3.0})
        ASSERT_TRUE(RecordImport::Write(*store, Checked(rp), now, scramble)) << rp;
    EXPECT_EQ(StoredRP(*store), 3.0);
    EXPECT_EQ(Names(folder.path()),
              (std::vector<std::string>{"prefs.sqlite", "prefs.sqlite-shm", "prefs.sqlite-wal",
                                        "prefs.sqlite.before-import-20261223-112656",
                                        "prefs.sqlite.before-import-20261223-112656-2"}));
    testsupport::TempFolder scratch;
    EXPECT_EQ(StoredRP(*OpenCopy(folder.path() / "prefs.sqlite.before-import-20261223-112656", scratch)),
              1.0);
    EXPECT_EQ(StoredRP(*OpenCopy(folder.path() / "prefs.sqlite.before-import-20261223-112656-2", scratch)),
              2.0);
}

// The lap is stored under a key of its own, while the three record slots carry the time of the
// import in place of the 2099 date in the file.
TEST(RecordImport, TheImportIsDatedNowAndLeavesTheGhostLapOutOfTheRecord) {
    testsupport::TempFolder folder;
    auto store = OpenStore(folder.path());
    const char16_t scramble = scene::ReadSaveSettings().scrambleKey;
    const auto now = *engine::DateTime::FromParts(2026, 12, 23, 11, 26, 56);
    const auto checked = RecordValidation::CheckImport(
        R"({"RP": 5, "Money": 1, "DateString": "2099-01-01T00:00:00.000", "ghostLap": [[0, 0], [0.5, 2]]})");
    ASSERT_FALSE(checked.problem) << checked.problem->text;
    ASSERT_TRUE(RecordImport::Write(*store, checked, now, scramble));
    for (std::u16string_view key :
         {SaveController::KEY_MANUAL, SaveController::KEY_AUTO_FIRST, SaveController::KEY_AUTO_SECOND}) {
        const std::string text = *SaveController::ReadText(*store, key, scramble);
        EXPECT_EQ(text.find("ghostLap"), std::string::npos) << text;
        EXPECT_EQ(SaveController::ReadRecord(*store, key, scramble)->DateString, "2026-12-23T11:26:56.000");
    }
    EXPECT_EQ(SaveController::GhostLapFromJson(
                  *SaveController::ReadText(*store, SaveController::KEY_GHOST, scramble)),
              (vantrel::GhostLap{{0.0f, 0.0f}, {0.5f, 2.0f}}));
}

// Imports again and again over a large store, saying on the pipe when each one starts.
[[noreturn]] void ImportForever(const fs::path& folder, int report) {
    auto store = OpenStore(folder);
    // The child leaves by _exit so that it doesn't run the test program's exit handlers. The codes
    // 2, 3 and 4 tell a failed open, report and import apart when the parent prints the status.
    if (!store) _exit(2);
    const char16_t scramble = scene::ReadSaveSettings().scrambleKey;
    const auto checked = Checked(7);
    for (std::uint32_t n = 1;; ++n) {
        // Reported before the import starts, so the parent can time its kill from there.
        if (write(report, &n, sizeof n) != sizeof n) _exit(3);
        if (!RecordImport::Write(*store, checked, engine::RealClock().Now(), scramble)) _exit(4);
    }
}

TEST(RecordImport, AnImportKilledWhileCopyingLeavesOnlyWholeCopiesAndNoJournal) {
    testsupport::TempFolder folder;
    const char16_t scramble = scene::ReadSaveSettings().scrambleKey;
    // Large enough that copying it takes a while, so that the kills land inside the copy.
    const std::u16string bulk(2 * 1024 * 1024, u'x');
    std::chrono::steady_clock::duration perImport{};
    {
        // This store is closed at the end of the block, before the first child opens the same
        // folder. The timed import already has the bulk text to copy, so its duration is a fair
        // measure for the kills.
        auto store = OpenStore(folder.path());
        store->SetString(u"bulk", bulk);
        ASSERT_TRUE(store->Save());
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(RecordImport::Write(*store, Checked(1), engine::RealClock().Now(), scramble));
        perImport = std::chrono::steady_clock::now() - start;
    }
    int midCopy = 0;
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        testsupport::KilledWriter writer([&](int reportTo) { ImportForever(folder.path(), reportTo); });
        ASSERT_TRUE(writer.started());
        std::uint32_t started = 0;
        ASSERT_TRUE(writer.NextReport(started));
        // The kills land at 1/6, 2/6, 3/6 and 4/6 of a measured import, spread out because the
        // copy's exact share of that time isn't known.
        std::this_thread::sleep_for(perImport * (round + 1) / (kRounds + 2));
        const int status = writer.Kill();
        // An exit by itself would mean the import failed, and the files would then say nothing
        // about a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);

        testsupport::TempFolder scratch;
        for (const std::string& name : Names(folder.path())) {
            // An unfinished copy carries .copy- in its name and is allowed to remain here; only
            // names with the final prefix have to be whole.
            if (name.find(".copy-") != std::string::npos) ++midCopy;
            if (!name.starts_with("prefs.sqlite.before-import-")) continue;
            // OpenCopy takes the main file alone, so a copy that still needed a journal or WAL
            // beside it would not be complete.
            EXPECT_FALSE(name.ends_with("-journal") || name.ends_with("-wal")) << name << " beside a copy";
            EXPECT_EQ(OpenCopy(folder.path() / name, scratch)->GetString(u"bulk"), bulk)
                << name << " is whole";
        }
    }
    // Without this the test would pass on a machine where the kills all missed the copying.
    EXPECT_GT(midCopy, 0) << "no kill landed inside a copy: the test proved nothing";
    // The next import clears what the killed ones left.
    auto store = OpenStore(folder.path());
    ASSERT_TRUE(RecordImport::Write(*store, Checked(9), engine::RealClock().Now(), scramble));
    for (const std::string& name : Names(folder.path()))
        EXPECT_EQ(name.find(".copy-"), std::string::npos) << name;
    EXPECT_EQ(StoredRP(*store), 9.0);
}

}  // namespace
