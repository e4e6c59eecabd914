#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunVantrel;

struct SaveCommandTest : ::testing::Test {
    testsupport::TempFolder folder;
    std::string dataDir() const { return " --data-dir '" + (folder.path() / "data").string() + "'"; }
    std::vector<fs::path> DataFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder.path() / "data")) files.push_back(entry.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }
};

const char* kRecord = R"({"RP": 1234.5, "Money": 99, "year": 2017, "yearMultiplier": 3, "FTiresLvl": 12,
                          "DateString": "2026-12-20T08:00:00.000"})";

TEST_F(SaveCommandTest, ImportThenExportGivesTheRecordBack) {
    const fs::path file = folder.Write("backup.json", kRecord);
    const auto imported = RunVantrel("save import '" + file.string() + "'" + dataDir());
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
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
