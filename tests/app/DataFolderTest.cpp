// The program on a data folder that is not as it should be: a store it cannot read, saves that
// fail, a lock file deleted under a running game, a link to nowhere.
#include "app/DataFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "economy/Extensions.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/SaveController.h"
#include "scene/GameScene.h"
#include "tests/support/HeldDisplay.h"
#include "tests/support/Process.h"
#include "tests/support/StoreDamage.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunShell;
using testsupport::RunVantrel;
using vantrel::SaveController;

// Read once, before the tests run, from the same settings the scene gives, so that records written
// here can be loaded by the game.
const char16_t kScramble = scene::ReadSaveSettings().scrambleKey;

// The name under which a key stands in the store's table. Tests that damage single rows go past
// SaveController and need this form, while WriteRecord is given the plain key.
std::u16string StoredKey(std::u16string_view key) {
    return vantrel::Extensions::EncryptDecrypt(key, kScramble);
}

// Reads bytes unchanged, for comparing stores. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Splits at newlines and keeps a last piece that has none: "a\nb" gives two lines, "a\n" one and
// "" none. Stray text after the last newline is thus counted as a line too.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// A record the game can load, told apart from others by its RP. Its 6 game starts let a test see
// whether it was loaded: the next start makes them 7, while a new game has 1.
vantrel::SaveClass Record(double rp) {
    vantrel::SaveClass record;
    record.RP = rp;
    record.year = 2016;
    record.StartedWithVer25Up = true;
    record.DateString = "2026-12-23T09:00:00.000";
    record.stats.noOfGameStarts = 6;
    // A text the load does not need to read, long enough that the record spans several pages of
    // the file, as a damaged page would find it.
    record.lastTimeAdShowed = std::string(9000, '-');
    return record;
}

// Shared by the tests below: paths inside a temporary folder, a store with known records, and ways
// to see what a run left behind. The data folder is not created in advance, because some tests put
// something else in its place.
struct DataFolderTest : ::testing::Test {
    testsupport::TempFolder root;
    fs::path data() const { return root.path() / "data"; }
    fs::path store() const { return data() / "prefs.sqlite"; }
    std::string dataDir() const { return " --data-dir '" + data().string() + "'"; }

    // sc, scAuto and scAuto2 with RP 10, 20 and 30, written in that order, the journal written back.
    void MakeStore() {
        fs::create_directories(data());
        auto opened = engine::SqlitePreferenceStore::Open(data());
        ASSERT_TRUE(opened.store) << opened.message;
        // The differing RP values show later which record a load chose: 30 is the newest, 20 the
        // one before it.
        const std::pair<std::u16string_view, double> records[] = {
            {u"sc", 10}, {u"scAuto", 20}, {u"scAuto2", 30}};
        for (const auto& [key, rp] : records) {
            SaveController::WriteRecord(*opened.store, key, Record(rp), kScramble);
            // Each record is saved by itself, which keeps the order of writing.
            ASSERT_TRUE(opened.store->Save());
        }
    }
    // Finds the files set aside under a label, by the name "prefs.sqlite.<label>-" and whatever
    // follows. Journal files moved along with a store are left out, so that one store set aside
    // counts as one.
    std::vector<fs::path> Aside(const std::string& label) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(data()))
            if (entry.path().filename().string().rfind("prefs.sqlite." + label + "-", 0) == 0 &&
                entry.path().string().find("-wal") == std::string::npos)
                found.push_back(entry.path());
        return found;
    }
    // Reads the current save through the program itself, as a player would. Messages on stderr are
    // dropped to leave pure JSON, and parsing without exceptions turns bad output into a discarded
    // value, so the caller's comparison fails instead of the test being thrown out of.
    nlohmann::json Exported() const {
        const auto exported = RunVantrel("save export" + dataDir() + " 2>/dev/null");
        EXPECT_EQ(exported.exitCode, 0);
        return nlohmann::json::parse(exported.output, nullptr, false);
    }
};

// One way to damage the store made by MakeStore, with what the next start must say, set aside and
// load.
struct StartCase {
    const char* name;
    std::function<void(const fs::path& store)> damage;
    const char* says;   // in the one line the start prints
    const char* aside;  // the label of the file set aside
    bool moved;         // the damaged file itself was moved (else a copy was made)
    double loadedRP;    // 0: a new game
};

class AStoreThatCannotBeRead : public DataFolderTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AStoreThatCannotBeRead, IsSetAsideInOneLineAndTheGameStartsFromWhatStillReads) {
    MakeStore();
    GetParam().damage(store());
    // Taken after the damage and before the run, since the run may move this file away and put a
    // new store in its place.
    const std::string damaged = ReadFile(store());

    const auto run = RunVantrel("--headless --seconds 1" + dataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto lines = Lines(run.output);
    // An ASSERT, because the checks below index the first line; the same holds for the list of
    // files set aside.
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_NE(lines[0].find(GetParam().says), std::string::npos) << lines[0];
    const auto aside = Aside(GetParam().aside);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << "the line names the file: " << lines[0];
    if (GetParam().moved) {
        // EXPECT_TRUE on the comparison keeps a failure from printing two whole binary files.
        EXPECT_TRUE(ReadFile(aside[0]) == damaged) << "the damaged file is kept byte for byte";
    }

    const auto json = Exported();
    EXPECT_EQ(json["RP"], GetParam().loadedRP);
    // The records carry 6 starts and the run above adds one, giving 7; a new game has just its
    // own. The export in between must not count as a start.
    EXPECT_EQ(json["Stats"]["noOfGameStarts"], GetParam().loadedRP == 0 ? 1 : 7);
    // A second start shows that the first left a readable store behind: a store still damaged
    // would be reported again.
    const auto again = RunVantrel("--headless --seconds 1" + dataDir());
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.output, "") << "nothing more to say the next time";
}

// The cases go from a file whose header alone is broken to one with nothing left. A flipped byte
// in the header leaves all records to be salvaged, so the newest, 30, is loaded; damage to scAuto2
// itself falls back to scAuto with 20; one remaining byte gives a new game. In the last case the
// database is sound and only its values are unusable, so the store is copied, not moved.
INSTANTIATE_TEST_SUITE_P(
    Stores, AStoreThatCannotBeRead,
    ::testing::Values(StartCase{"NotADatabase", [](const fs::path& f) { testsupport::FlipByte(f, 3); },
                                "file is not a database; it was moved to", "unreadable", true, 30},
                      StartCase{
                          "Malformed",
                          [](const fs::path& f) { testsupport::DamageValueOf(f, StoredKey(u"scAuto2")); },
                          "database disk image is malformed; it was moved to", "unreadable", true, 20},
                      StartCase{"CutToOneByte", [](const fs::path& f) { testsupport::TruncateTo(f, 1); },
                                "nothing in it could be read", "unreadable", true, 0},
                      StartCase{"EveryRecordUnreadable",
                                [](const fs::path& f) {
                                    // The value becomes a blob where text is expected. All three
                                    // records are changed, which is why the message counts 3
                                    // entries and no older record is left to fall back on.
                                    for (std::u16string_view key : {u"sc", u"scAuto", u"scAuto2"})
                                        testsupport::RunOnEntry(
                                            f, StoredKey(key),
                                            "UPDATE prefs SET value = x'7b' WHERE key = ?1");
                                },
                                "could not be read (3 entries that are not text); the store was copied to",
                                "unreadable", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder where the store belongs is no damaged store: the player is told what stands there, and
// it is left with what it holds.
TEST_F(DataFolderTest, AFolderWhereTheStoreBelongsIsSaidToBeOneAndIsLeftAsItIs) {
    // Writing a file below "prefs.sqlite" makes that name a folder, and gives it contents whose
    // survival can be checked.
    const fs::path inside = root.Write("data/prefs.sqlite/notes.txt", "the player's own");
    const auto run = RunVantrel("--headless --seconds 1" + dataDir());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const auto lines = Lines(run.output);
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_NE(lines[0].find(store().string() + ": it is a folder, not a file"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("database"), std::string::npos) << "nothing is damaged: " << lines[0];
    EXPECT_EQ(ReadFile(inside), "the player's own");
    EXPECT_TRUE(Aside("unreadable").empty());
}

// The save commands open the store without starting a game, so they have to salvage it by
// themselves. Both are tried on one folder, one after the other.
TEST_F(DataFolderTest, SaveExportAndImportAreNotStuckOnAStoreThatCannotBeOpened) {
    MakeStore();
    testsupport::FlipByte(store(), 3);
    const auto exported = RunVantrel("save export" + dataDir() + " 2>/dev/null");
    ASSERT_EQ(exported.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(exported.output)["RP"], 30) << "the newest salvaged record";
    EXPECT_EQ(Aside("unreadable").size(), 1u);

    // The export left a readable store at the old place, and this damages that one. The second
    // file set aside must get a name of its own beside the first, hence the count of 2 below.
    testsupport::TruncateTo(store(), 1);
    const fs::path backup = root.Write("backup.json", R"({"RP": 55, "Money": 1})");
    const auto imported = RunVantrel("save import '" + backup.string() + "'" + dataDir());
    EXPECT_EQ(imported.exitCode, 0) << imported.output;
    EXPECT_NE(imported.output.find("nothing in it could be read"), std::string::npos) << imported.output;
    EXPECT_EQ(Aside("unreadable").size(), 2u);
    // Nothing was salvaged this time, so the 55 can come only from the imported file.
    EXPECT_EQ(Exported()["RP"], 55);
}

// One reason for saves to fail while the store can still be read, and the text the player is given
// for it.
struct FailureCase {
    const char* name;
    // Readies the failure; what it returns is held while the game runs.
    std::function<std::shared_ptr<void>(const fs::path& store)> prepare;
    // Must fill the parentheses of the first line exactly, as the comparison includes the closing
    // one.
    const char* problem;
    bool notAsRoot;  // root writes through file permissions
};

class ASaveThatFails : public DataFolderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ASaveThatFails, IsToldOnceAndTheRunExitsWith4KeepingTheLastGoodSave) {
    if (GetParam().notAsRoot && geteuid() == 0)
        GTEST_SKIP() << "running as root, whom file permissions do not stop";
    MakeStore();
    // Held for the whole run: for a locked store this pointer owns the connection that has the
    // lock, and dropping it early would let the saves succeed.
    std::shared_ptr<void> held = GetParam().prepare(store());
    // Two automatic saves and the last one: three failures.
    const auto run = RunVantrel("--headless --seconds 200" + dataDir());
    // Lets go of the store before it is read again for the export.
    held.reset();
    EXPECT_EQ(run.exitCode, 4) << run.output;
    const auto lines = Lines(run.output);
    // Three failures but two lines: the first failure is told when it happens, the later ones are
    // not repeated, and the second line comes at the end of the run.
    ASSERT_EQ(lines.size(), 2u) << run.output;
    EXPECT_EQ(
        lines[0].rfind(std::string("vantrel: the game could not be saved (") + GetParam().problem + ")", 0),
        0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("vantrel: the game ended without being saved; what was played since ", 0), 0u)
        << lines[1];
    // Undoes the read-only case, so that the export can open the store normally; the other cases
    // had these rights already.
    fs::permissions(store(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Exported()["RP"], 30) << "the last good save is still there";
}

// Each case lets the game load its save and stops only the writing, which is why the last good
// record can be compared afterwards.
INSTANTIATE_TEST_SUITE_P(Stores, ASaveThatFails,
                         ::testing::Values(FailureCase{"ADamagedFreeList",
                                                       [](const fs::path& f) {
                                                           // SQLite turns to the free list when it needs or
                                                           // gives back pages, so the records still read and
                                                           // the damage shows at a save. Nothing has to be
                                                           // held, hence the empty pointer.
                                                           testsupport::DamageFreeList(f);
                                                           return std::shared_ptr<void>();
                                                       },
                                                       "database disk image is malformed", false},
                                           FailureCase{"AnotherProgramWritingTheFile",
                                                       [](const fs::path& f) {
                                                           sqlite3* db = nullptr;
                                                           EXPECT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
                                                           // BEGIN IMMEDIATE takes the write lock at once,
                                                           // without changing anything. Other connections can
                                                           // still read but not write.
                                                           EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE",
                                                                                  nullptr, nullptr, nullptr),
                                                                     SQLITE_OK);
                                                           // The pointer's deleter closes the connection, which
                                                           // rolls back the open transaction and frees the
                                                           // lock.
                                                           return std::shared_ptr<void>(db, [](void* d) {
                                                               sqlite3_close(static_cast<sqlite3*>(d));
                                                           });
                                                       },
                                                       "database is locked", false},
                                           FailureCase{"AReadOnlyFile",
                                                       [](const fs::path& f) {
                                                           // These rights replace the old ones, so nobody has
                                                           // write permission left. Root is not stopped by
                                                           // that, hence the flag at the end of this case.
                                                           fs::permissions(f, fs::perms::owner_read |
                                                                                  fs::perms::group_read |
                                                                                  fs::perms::others_read);
                                                           return std::shared_ptr<void>();
                                                       },
                                                       "attempt to write a readonly database", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolderTest, TheWindowedGameAlsoExitsWith4WhenItsLastSaveFails) {
    // Without a display named there is nothing to test, so the test is skipped; a display that is
    // named but does not answer is a failure.
    if (!testsupport::DisplayNamed()) GTEST_SKIP() << "no X display: scripts/test starts one";
    ASSERT_TRUE(testsupport::HoldDisplay()) << "the X display does not answer";
    MakeStore();
    testsupport::DamageFreeList(store());
    const auto run = RunShell("'" + std::string(VANTREL_BINARY) + "' --screenshot '" +
                              (root.path() / "shot.png").string() + "' --after 0.5" + dataDir());
    EXPECT_EQ(run.exitCode, 4) << run.output;
    // The picture must still be there: a failed last save changes the exit code, not the work done
    // before it.
    EXPECT_TRUE(fs::exists(root.path() / "shot.png"));
}

TEST_F(DataFolderTest, ADeletedLockFileLetsNoSecondGameIn) {
    fs::create_directories(data());
    // The shell writes the background game's process id here, as the test does not start that
    // process directly and has no other handle on it.
    const fs::path pid = root.path() / "pid";
    // A game in real time, in the background, until this test ends it.
    ASSERT_EQ(RunShell("'" + std::string(VANTREL_BINARY) + "' --headless" + dataDir() +
                       " >/dev/null 2>&1 & echo $! > '" + pid.string() + "'")
                  .exitCode,
              0);
    // The shell writes the file in the foreground, so it is complete once RunShell returns; stoi
    // stops at the newline.
    const pid_t game = std::stoi(ReadFile(pid));
    // Waits up to 200 * 50 ms, or 10 seconds, for the store to appear, the sign that the game is
    // running on the folder and the lock can be tested.
    for (int i = 0; i < 200 && !fs::exists(store()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(store())) << "the game started";

    std::error_code ignored;
    // The running game may keep its lock on the deleted file, but a newcomer would create a new
    // file under that name and could lock it. The refusal below shows that the folder is guarded
    // by more than the file of that name.
    fs::remove(data() / engine::DataFolderLock::kFileName, ignored);
    const auto second = RunVantrel("--headless --seconds 1" + dataDir());
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_EQ(second.output, "Vantrel is already running with this data folder\n");

    kill(game, SIGTERM);
    // Signal 0 is not delivered and only asks whether the process exists. The game is the shell's
    // child, not the test's, so the test cannot wait for it and polls, again for up to 10 seconds.
    for (int i = 0; i < 200 && kill(game, 0) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(kill(game, 0), 0) << "the game ended on SIGTERM";
    EXPECT_EQ(RunVantrel("--headless --seconds 1" + dataDir()).exitCode, 0) << "and let go of the folder";
}

TEST_F(DataFolderTest, ADataFolderLinkedToNothingIsNamedAsSuch) {
    // The target is never created, so the link exists while the folder behind it does not. The
    // message has to name both ends.
    fs::create_symlink(root.path() / "gone", data());
    const auto run = RunVantrel("--headless --seconds 1" + dataDir());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "vantrel: the data folder " + data().string() + " is a link to " +
                              (root.path() / "gone").string() + ", which does not exist\n");

    // The same link, now as a parent of the folder asked for. The message must point at the link
    // itself, not just at the longer path that could not be made.
    const auto inside =
        RunVantrel("--headless --seconds 1 --data-dir '" + (data() / "vantrel").string() + "'");
    EXPECT_EQ(inside.exitCode, 1);
    EXPECT_NE(inside.output.find("is inside " + data().string() + ", which is a link to"), std::string::npos)
        << inside.output;
}

}  // namespace
