/*
 * Runs the vantrel program as a separate process and checks the exit code and output of save
 * import and save export, together with short headless runs. The processes share nothing but the
 * data folder inside the fixture's temporary folder, so what one command reads was left there by
 * an earlier one. Exit code 1 stands for a refused file or no saved game, 2 for a command line
 * that isn't understood. Refused imports must also leave no data folder behind.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/SaveController.h"
#include "scene/GameScene.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunVantrel;

// The data folder is named but not created here, which lets tests use its existence as proof that
// something was written. dataDir() starts with a space, so it can be appended directly to a
// command.
struct SaveCommandTest : ::testing::Test {
    testsupport::TempFolder folder;
    std::string dataDir() const { return " --data-dir '" + (folder.path() / "data").string() + "'"; }
    // Gives bare file names, sorted because directory iteration has no fixed order. It throws if
    // the data folder doesn't exist yet, so a successful import has to come first.
    std::vector<fs::path> DataFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder.path() / "data")) files.push_back(entry.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }
};

// Has neither Stats nor ghostLap; the tests that need them add their own.
const char* kRecord = R"({"RP": 1234.5, "Money": 99, "year": 2017, "yearMultiplier": 3, "FTiresLvl": 12,
                          "DateString": "2026-12-20T08:00:00.000"})";

TEST_F(SaveCommandTest, ImportThenExportGivesTheRecordBack) {
    const fs::path file = folder.Write("backup.json", kRecord);
    const auto imported = RunVantrel("save import '" + file.string() + "'" + dataDir());
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    // One import fills all three slots, so whichever of them is asked for, or the newest, gives
    // the same balances.
    for (const char* key : {"sc", "scAuto", "scAuto2", "newest"}) {
        const auto exported = RunVantrel(std::string("save export --key ") + key + dataDir());
        ASSERT_EQ(exported.exitCode, 0) << exported.output;
        const auto json = nlohmann::json::parse(exported.output);
        EXPECT_EQ(json["RP"], 1234.5) << key;
        EXPECT_EQ(json["FTiresLvl"], 12) << key;
    }
}

TEST_F(SaveCommandTest, ImportKeepsTheOldStoreAside) {
    const fs::path file = folder.Write("backup.json", kRecord);
    ASSERT_EQ(RunVantrel("save import '" + file.string() + "'" + dataDir()).exitCode, 0);
    ASSERT_EQ(RunVantrel("save import '" + file.string() + "'" + dataDir()).exitCode, 0);
    const auto files = DataFiles();
    const auto aside = std::count_if(files.begin(), files.end(), [](const fs::path& name) {
        return name.string().rfind("prefs.sqlite.before-import-", 0) == 0;
    });
    EXPECT_EQ(aside, 1) << "the first import had no store to keep";
}

TEST_F(SaveCommandTest, RefusesWhatIsNotARecordAndChangesNothing) {
    for (const char* text : {"not json", "[1, 2]", "{\"name\": \"no balances\"}"}) {
        const fs::path file = folder.Write("bad.json", text);
        const auto result = RunVantrel("save import '" + file.string() + "'" + dataDir());
        EXPECT_EQ(result.exitCode, 1) << text;
        EXPECT_NE(result.output.find("is not a saved game record"), std::string::npos) << result.output;
    }
    // The refusal has to come before the store is opened, since opening it would create the
    // folder.
    EXPECT_FALSE(fs::exists(folder.path() / "data"));
    EXPECT_EQ(RunVantrel("save import '" + (folder.path() / "missing.json").string() + "'" + dataDir()).exitCode, 1);
}

TEST_F(SaveCommandTest, ExportWithoutASavedGameSaysSo) {
    const auto result = RunVantrel("save export" + dataDir());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("no saved game"), std::string::npos) << result.output;
    EXPECT_EQ(RunVantrel("save export --key other" + dataDir()).exitCode, 2);
    EXPECT_EQ(RunVantrel("save" + dataDir()).exitCode, 2);
}

}  // namespace

namespace {

// The count of starts goes from 1 to 2 only if the first process saved it on the way out and the
// second loaded it before adding its own.
TEST_F(SaveCommandTest, AHeadlessRunSavesWhenItEndsAndTheNextRunLoadsIt) {
    ASSERT_EQ(RunVantrel("--headless --seconds 1" + dataDir()).exitCode, 0);
    const auto first = RunVantrel("save export --key sc" + dataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(nlohmann::json::parse(first.output)["Stats"]["noOfGameStarts"], 1);
    ASSERT_EQ(RunVantrel("--headless --seconds 1" + dataDir()).exitCode, 0);
    const auto second = RunVantrel("save export" + dataDir());
    EXPECT_EQ(nlohmann::json::parse(second.output)["Stats"]["noOfGameStarts"], 2);
}

}  // namespace

namespace {

// A record as an export writes it, with one member's text replaced.
std::string RecordWith(const std::string& member, const std::string& value) {
    // The value is spliced in as text, not set through the library, so that something like -1e999,
    // which no double can hold, reaches the program as written.
    auto json = nlohmann::ordered_json::parse(kRecord);
    // Null marks the place, and a member the record lacks is added. For RP and -5, "RP":null in
    // the dump becomes "RP":-5. The search relies on dump() without indentation putting no space
    // after the colon.
    json[member] = nullptr;
    std::string text = json.dump();
    const std::string placeholder = "\"" + member + "\":null";
    return text.replace(text.find(placeholder), placeholder.size(), "\"" + member + "\":" + value);
}

// The expected line follows the file's name directly, so it brings its own punctuation: a colon
// for a fault in a member, a space for one in the file as a whole.
struct BadImport {
    const char* name;
    std::string text;
    std::string line;  // what the one line says after the file's name
};

// GoogleTest picks this up for failure messages; the name stands in for the text, which in one
// case is 200000 characters long.
void PrintTo(const BadImport& c, std::ostream* out) { *out << c.name; }

class BadImports : public SaveCommandTest, public ::testing::WithParamInterface<BadImport> {};

TEST_P(BadImports, AreRefusedWithOneLineNamingTheMemberAndNothingIsWritten) {
    const fs::path file = folder.Write("bad.json", GetParam().text);
    const auto result = RunVantrel("save import '" + file.string() + "'" + dataDir());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "vantrel: " + file.string() + GetParam().line + "\n");
    EXPECT_FALSE(fs::exists(folder.path() / "data"));
}

// The cases sit at the edges of the number types. -1e308 still fits a double and is shown in
// normal form as -1e+308, whereas -1e999 overflows and is quoted as written. 1e308 for RPps is
// finite, but a double ends near 1.8e308, so even twice that amount overflows. 2147483647 fits an
// int and is refused only by the range of levels. In the ghost lap the index counts from 0: pair 2
// has time 0.25 after 0.5.
INSTANTIATE_TEST_SUITE_P(
    Records, BadImports,
    ::testing::Values(
        BadImport{"NegativeRP", RecordWith("RP", "-5"), ": RP is -5: must be a finite number, not negative"},
        BadImport{"HugeNegativeMoney", RecordWith("Money", "-1e308"),
                  ": Money is -1e+308: must be a finite number, not negative"},
        BadImport{"MoneyBeyondADouble", RecordWith("Money", "-1e999"),
                  ": Money is -1e999: must be a finite number, not negative"},
        BadImport{"NullRP", RecordWith("RP", "null"), ": RP is null: must be a finite number, not negative"},
        BadImport{"HugeNegativeResetBonus", RecordWith("resetBonus", "-1e308"),
                  ": resetBonus is -1e+308: must be a finite number of at least 1"},
        BadImport{"SmallestIntResetBonus", RecordWith("resetBonus", "-2147483648"),
                  ": resetBonus is -2147483648: must be a finite number of at least 1"},
        BadImport{"HugeRPps", RecordWith("RPps", "1e308"), ": RPps is 1e+308: a day of it must stay a finite balance"},
        BadImport{"LargestIntGarageLevel", RecordWith("GarageLvl", "2147483647"),
                  ": GarageLvl is 2147483647: must be a level from 0 to 10000"},
        BadImport{"YearAfterTheSecond", RecordWith("year", "2018"), ": year is 2018: must be 2016 or 2017"},
        BadImport{"StatsAsAList", RecordWith("Stats", "[1, 2]"), ": Stats is [1,2]: must be a record (a JSON object)"},
        BadImport{"MemberGivenTwice", R"({"RP": 1, "Money": 2, "RP": 3})",
                  ": RP is given twice: each member must appear once"},
        BadImport{"DeepNesting", std::string(100000, '[') + std::string(100000, ']'), " nests deeper than 64 levels"},
        BadImport{"GhostLapRunningBackwards", RecordWith("ghostLap", "[[0, 0], [0.5, 1], [0.25, 2]]"),
                  ": ghostLap[2] is [0.25,2]: must be a [time, distance] pair of finite numbers, not negative, later "
                  "than the one before"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveCommandTest, AFileLargerThanAnyRecordIsRefusedUnread) {
    // /dev/zero never ends, so the command can only finish if it stops reading at the bound.
    const auto zero = RunVantrel("save import /dev/zero" + dataDir());
    EXPECT_EQ(zero.exitCode, 1);
    EXPECT_EQ(zero.output, "vantrel: /dev/zero is larger than 1 MiB\n");
    std::string padded = kRecord;
    // Trailing spaces are valid JSON, so size is the only reason to refuse this file: 1048577
    // bytes are one too many, and after pop_back the 1048576 that remain are accepted.
    padded.resize(1024 * 1024 + 1, ' ');
    const fs::path file = folder.Write("padded.json", padded);
    EXPECT_EQ(RunVantrel("save import '" + file.string() + "'" + dataDir()).exitCode, 1);
    padded.pop_back();
    EXPECT_EQ(RunVantrel("save import '" + folder.Write("padded.json", padded).string() + "'" + dataDir()).exitCode, 0)
        << "a file of exactly the bound is read";
}

TEST_F(SaveCommandTest, AnImportIsTheNewestRecordAsOfNowSoLaterSavesWin) {
    // Dated far ahead, as by a clock running fast.
    auto json = nlohmann::ordered_json::parse(kRecord);
    // Had the import kept this date, the save of the run below would look older than it, and the
    // export would still show 7 starts instead of 8.
    json["DateString"] = "2099-01-01T00:00:00.000";
    json["Stats"] = {{"noOfGameStarts", 7}};
    const fs::path file = folder.Write("ahead.json", json.dump());
    ASSERT_EQ(RunVantrel("save import '" + file.string() + "'" + dataDir()).exitCode, 0);
    const auto imported = nlohmann::json::parse(RunVantrel("save export --key scAuto" + dataDir()).output);
    EXPECT_NE(imported["DateString"], "2099-01-01T00:00:00.000");
    ASSERT_EQ(RunVantrel("--headless --seconds 1" + dataDir()).exitCode, 0);
    const auto newest = nlohmann::json::parse(RunVantrel("save export" + dataDir()).output);
    EXPECT_EQ(newest["Stats"]["noOfGameStarts"], 8) << "the game's own save after the import is the one loaded";
}

// The lap is stored apart from the record: an export joins the two, and an import replaces the lap
// only when its file has one.
TEST_F(SaveCommandTest, TheGhostLapTravelsWithTheExport) {
    const fs::path withLap = folder.Write("lap.json", RecordWith("ghostLap", "[[0, 0], [0.5, 1.25]]"));
    ASSERT_EQ(RunVantrel("save import '" + withLap.string() + "'" + dataDir()).exitCode, 0);
    const auto exported = RunVantrel("save export" + dataDir());
    ASSERT_EQ(exported.exitCode, 0) << exported.output;
    // 0.5 and 1.25 are exact in binary, so the lap can be compared for equality even after passing
    // through floats.
    const auto lap = nlohmann::json::parse("[[0.0, 0.0], [0.5, 1.25]]");
    EXPECT_EQ(nlohmann::json::parse(exported.output)["ghostLap"], lap);
    // An export without one leaves the ghost lap there is.
    const fs::path withoutLap = folder.Write("nolap.json", kRecord);
    ASSERT_EQ(RunVantrel("save import '" + withoutLap.string() + "'" + dataDir()).exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(RunVantrel("save export" + dataDir()).output)["ghostLap"], lap);
    // And the export imports into another folder whole, ghost lap included.
    const fs::path copy = folder.Write("copy.json", exported.output);
    // A second, empty folder, so a lap found there can only have come from the exported file.
    const std::string other = " --data-dir '" + (folder.path() / "other").string() + "'";
    ASSERT_EQ(RunVantrel("save import '" + copy.string() + "'" + other).exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(RunVantrel("save export" + other).output)["ghostLap"], lap);
}

TEST_F(SaveCommandTest, AStoredRecordAnOlderWriterSpoiltExportsRepairedAndImportsAgain) {
    {
        fs::create_directories(folder.path() / "data");
        // Writes the record straight into the store, because save import refuses a null RP. The
        // block closes the store before the program opens the same folder.
        auto opened = engine::SqlitePreferenceStore::Open(folder.path() / "data");
        ASSERT_TRUE(opened.store) << opened.message;
        vantrel::SaveController::WriteText(*opened.store, vantrel::SaveController::KEY_MANUAL,
                                           R"({"RP": null, "Money": 5, "year": 2016, "DateString": "2026-12-20T08:00:00.000"})",
                                           scene::ReadSaveSettings().scrambleKey);
        ASSERT_TRUE(opened.store->Save());
    }
    const auto exported = RunVantrel("save export" + dataDir());
    ASSERT_EQ(exported.exitCode, 0) << exported.output;
    // The null is repaired to 0 on the way out, which is what lets the file pass the import check
    // again below.
    EXPECT_EQ(exported.output.find("null"), std::string::npos) << exported.output;
    EXPECT_EQ(nlohmann::json::parse(exported.output)["RP"], 0.0);
    const fs::path file = folder.Write("repaired.json", exported.output);
    EXPECT_EQ(RunVantrel("save import '" + file.string() + "'" + dataDir()).exitCode, 0);
}

}  // namespace
