#include "flow/SaveController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

#include "economy/Extensions.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/Utf16.h"
#include "flow/StatsController.h"
#include "tests/support/GameWorld.h"
#include "services/LanguageController.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::DateTime;
using testsupport::GameWorld;
using vantrel::SaveClass;
using vantrel::SaveController;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0) { return *DateTime::FromParts(y, mo, d, h, mi); }

// A game world whose store already holds the given records, scrambled as the game writes them.
struct SavedGame {
    std::vector<std::pair<std::u16string_view, SaveClass>> records;
};

struct SaveControllerTest : ::testing::Test {
    std::unique_ptr<GameWorld> game;

    void Launch(DateTime now, const std::vector<std::pair<std::u16string_view, SaveClass>>& records = {}) {
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        const char16_t key = scene::ReadSaveSettings().scrambleKey;
        for (const auto& [name, record] : records) SaveController::WriteRecord(*store, name, record, key);
        game = std::make_unique<GameWorld>(now, std::move(store));
        game->StartUp();
    }
    SaveController& save() { return *SaveController::Instance(); }
    vantrel::GameController& controller() { return *vantrel::GameController::Instance(); }
    vantrel::MoneyController& ledger() { return *vantrel::MoneyController::Instance(); }
    vantrel::StateController& registry() { return *vantrel::StateController::Instance(); }
    engine::PreferenceStore& store() { return game->world.prefs(); }
    bool Stored(std::u16string_view key) {
        return store().HasKey(vantrel::Extensions::EncryptDecrypt(key, save().scrambleKey));
    }
};

SaveClass RecordAt(const std::string& date, double rp = 0) {
    SaveClass record;
    record.DateString = date;
    record.RP = rp;
    record.year = 2016;
    record.StartedWithVer25Up = true;
    return record;
}

TEST_F(SaveControllerTest, ScramblingKeepsLengthAndUndoesItself) {
    const std::u16string text = u"{\"RP\":1.5,\"name\":\"Zürich ✓\"}";
    const std::u16string once = vantrel::Extensions::EncryptDecrypt(text, 0x5CB3);
    EXPECT_EQ(once.size(), text.size());
    EXPECT_NE(once, text);
    EXPECT_EQ(vantrel::Extensions::EncryptDecrypt(once, 0x5CB3), text);
}

TEST_F(SaveControllerTest, ManualSaveGoesUnderTheScrambledKeyOnly) {
    Launch(At(2026, 12, 23, 10));
    save().Save(false, false);
    EXPECT_TRUE(Stored(SaveController::KEY_MANUAL));
    EXPECT_FALSE(store().HasKey(u"sc"));
    EXPECT_NE(save().scrambleKey, 0) << "the scene must pass the scrambling constant on";
}

TEST_F(SaveControllerTest, NothingIsWrittenBeforeTheLoadHasCompleted) {
    Launch(At(2026, 12, 23, 10));
    save().loadedEverything = false;
    save().Save(false, false);
    EXPECT_TRUE(store().values().empty());
}

TEST_F(SaveControllerTest, AutomaticSavesAlternateAndAManualSaveDoesNotDisturbThem) {
    Launch(At(2026, 12, 23, 10));
    game->Run(89.9);
    EXPECT_FALSE(Stored(SaveController::KEY_AUTO_FIRST));
    game->Run(0.2);
    EXPECT_TRUE(Stored(SaveController::KEY_AUTO_FIRST));
    EXPECT_FALSE(Stored(SaveController::KEY_AUTO_SECOND));
    save().Save(false, false);
    game->Run(90);
    EXPECT_TRUE(Stored(SaveController::KEY_AUTO_SECOND));
    const auto newest = SaveController::NewestRecord(store(), save().scrambleKey);
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->key, SaveController::KEY_AUTO_SECOND);
}

TEST_F(SaveControllerTest, FirstSaveHoldsEveryItemAsAMember) {
    Launch(At(2026, 12, 23, 10));
    save().Save(false, false);
    const std::string json = engine::Utf16ToUtf8(vantrel::Extensions::EncryptDecrypt(
        store().GetString(vantrel::Extensions::EncryptDecrypt(SaveController::KEY_MANUAL, save().scrambleKey)),
        save().scrambleKey));
    for (const char* member : {"\"FTiresLvl\":0", "\"DiffuserLvl\":0", "\"OfficeLvl\":0", "\"Turbo2ManBought\":false",
                               "\"S20Lvl\":0", "\"DateString\":\"2026-12-23T10:00:00.000\""})
        EXPECT_NE(json.find(member), std::string::npos) << member;
}

TEST_F(SaveControllerTest, AnEmptyGhostLapLeavesTheStoredOneAlone) {
    Launch(At(2026, 12, 23, 10));
    controller().ghostCarPositions = vantrel::GhostLap{{0.1f, 2.0f}, {0.2f, 4.5f}};
    save().Save(false, false);
    const std::u16string ghostKey = vantrel::Extensions::EncryptDecrypt(SaveController::KEY_GHOST, save().scrambleKey);
    const std::u16string written = store().GetString(ghostKey);
    controller().ghostCarPositions = vantrel::GhostLap{};
    save().Save(false, false);
    controller().ghostCarPositions.reset();
    save().Save(false, false);
    EXPECT_EQ(store().GetString(ghostKey), written);
}

TEST(GhostLap, JsonKeepsEveryEntryInRecordingOrder) {
    const vantrel::GhostLap lap{{0.3f, 9.0f}, {0.1f, 1.5f}, {0.2f, 4.25f}};
    EXPECT_EQ(SaveController::GhostLapFromJson(SaveController::GhostLapToJson(lap)), lap);
    EXPECT_FALSE(SaveController::GhostLapFromJson("{\"0.1\": 2}"));
    EXPECT_FALSE(SaveController::GhostLapFromJson("[[0.1]]"));
}

struct ChoiceCase {
    const char* name;
    std::vector<std::pair<std::u16string_view, std::string>> dated;  // key, DateString
    double expectedRP;                                               // each record's RP tells which loaded
};

class RecordChoice : public SaveControllerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(RecordChoice, LoadsTheNewestRecord) {
    std::vector<std::pair<std::u16string_view, SaveClass>> records;
    double rp = 1;
    for (const auto& [key, date] : GetParam().dated) records.emplace_back(key, RecordAt(date, rp++));
    Launch(At(2026, 12, 23, 12), records);
    EXPECT_EQ(ledger().researchPoints(), GetParam().expectedRP);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordChoice,
    ::testing::Values(ChoiceCase{"ScAutoIsNewest",
                                 {{u"sc", "2026-12-23T10:00:00.000"},
                                  {u"scAuto", "2026-12-23T10:05:00.000"},
                                  {u"scAuto2", "2026-12-23T10:03:00.000"}},
                                 2},
                      ChoiceCase{"OnlyScAuto2", {{u"scAuto2", "2001-01-01T00:00:00.000"}}, 1},
                      ChoiceCase{"EqualDatesTakeTheFirstKey",
                                 {{u"scAuto2", "2026-12-23T10:00:00.000"}, {u"sc", "2026-12-23T10:00:00.000"}},
                                 2},
                      ChoiceCase{"UnreadableDateLosesToAReadableOne",
                                 {{u"sc", "23.12.2026 10:00:00"}, {u"scAuto", "2026-12-22T10:00:00.000"}},
                                 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveControllerTest, AnUnreadableRecordIsSkippedAndKeptInTheStore) {
    auto store = std::make_unique<engine::MemoryPreferenceStore>();
    const char16_t key = scene::ReadSaveSettings().scrambleKey;
    store->SetString(vantrel::Extensions::EncryptDecrypt(u"sc", key), vantrel::Extensions::EncryptDecrypt(u"{broken", key));
    SaveController::WriteRecord(*store, u"scAuto2", RecordAt("2026-12-20T10:00:00.000", 77), key);
    testsupport::LogCapture log;
    game = std::make_unique<GameWorld>(At(2026, 12, 23, 12), std::move(store));
    game->StartUp();
    EXPECT_EQ(ledger().researchPoints(), 77);
    EXPECT_TRUE(Stored(u"sc"));
}

struct MigrationCase {
    int year;
    double resetBonus, yearMultiplier;
    int loadedYear;
    double loadedResetBonus, loadedYearMultiplier;
};

class Migration : public SaveControllerTest, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(Migration, OldRecordsAreRepaired) {
    SaveClass old = RecordAt("2026-12-23T09:00:00.000");
    old.year = GetParam().year;
    old.resetBonus = GetParam().resetBonus;
    old.yearMultiplier = GetParam().yearMultiplier;
    Launch(At(2026, 12, 23, 10), {{u"sc", old}});
    EXPECT_EQ(controller().year, GetParam().loadedYear);
    EXPECT_EQ(controller().resetBonus, GetParam().loadedResetBonus);
    EXPECT_EQ(controller().yearMultiplier, GetParam().loadedYearMultiplier);
}

INSTANTIATE_TEST_SUITE_P(Records, Migration,
                         ::testing::Values(MigrationCase{0, 1.5, 1, 2016, 1.5, 1},
                                           MigrationCase{2017, 0, 0.5, 2017, 1, 1},
                                           MigrationCase{2099, 2, 3, 2016, 2, 3}));

struct StreakCase {
    const char* name;
    DateTime saved, now;
    bool reward;
    int days;  // noOfDaysInARow after the load (saved with 4)
};

class DailyStreak : public SaveControllerTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(DailyStreak, FollowsTheCalendarDays) {
    SaveClass record = RecordAt(GetParam().saved.ToIso8601());
    record.noOfDaysInARow = 4;
    Launch(GetParam().now, {{u"sc", record}});
    EXPECT_EQ(controller().showEveryDayReward, GetParam().reward);
    EXPECT_EQ(controller().noOfDaysInARow, GetParam().reward ? 5 : GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(
    Days, DailyStreak,
    ::testing::Values(StreakCase{"Yesterday", At(2026, 12, 22, 23), At(2026, 12, 23, 8), true, 4},
                      StreakCase{"NewYear", At(2026, 12, 31, 22), At(2027, 1, 1, 9), true, 4},
                      StreakCase{"TwoDaysAgo", At(2026, 12, 21, 12), At(2026, 12, 23, 8), false, 1},
                      StreakCase{"EarlierToday", At(2026, 12, 23, 1), At(2026, 12, 23, 8), false, 4},
                      StreakCase{"AYearAgoToTheDay", At(2025, 12, 22, 12), At(2026, 12, 23, 8), false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveControllerTest, IncomeWhileAwayIsCappedAtADayAndScaledByTheOffice) {
    SaveClass record = RecordAt(At(2026, 12, 22, 4).ToIso8601());
    record.RPps = 100;
    Launch(At(2026, 12, 23, 10), {{u"sc", record}});  // 30 hours later, office level 0
    EXPECT_DOUBLE_EQ(controller().StartRPReward, 86400 * 100 * 0.05000000074505806);
    EXPECT_EQ(controller().StartMoneyReward, 0);
}

TEST_F(SaveControllerTest, ARecordFromTheFutureEarnsNothingWhileAway) {
    SaveClass record = RecordAt(At(2026, 12, 24, 10).ToIso8601(), 50);
    record.RPps = 100;
    Launch(At(2026, 12, 23, 10), {{u"sc", record}});
    EXPECT_EQ(controller().StartRPReward, 0);
    EXPECT_EQ(ledger().researchPoints(), 50);
}

TEST_F(SaveControllerTest, ANewGameShowsTheConsentPanelAndALoadedOneDoesNot) {
    for (bool saved : {false, true}) {
        std::vector<std::pair<std::u16string_view, SaveClass>> records;
        if (saved) records.emplace_back(u"sc", RecordAt("2026-12-23T09:00:00.000"));
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        for (const auto& [name, record] : records)
            SaveController::WriteRecord(*store, name, record, scene::ReadSaveSettings().scrambleKey);
        game.reset();
        game = std::make_unique<GameWorld>(At(2026, 12, 23, 10), std::move(store));
        engine::GameObject& panel = game->world.scene().CreateObject("GDPR");
        panel.SetActive(false);
        save().gdprPanel = &panel;
        testsupport::LogCapture log;
        game->StartUp();
        EXPECT_EQ(panel.activeSelf(), !saved);
        EXPECT_EQ(log.lines.front(), saved ? "SAVE CONTROLLER - newGame = False" : "SAVE CONTROLLER - newGame = True");
    }
}

TEST_F(SaveControllerTest, AGameBegunBeforeTheGuidedTutorialNeverShowsIt) {
    SaveClass old = RecordAt("2026-12-23T09:00:00.000");
    old.StartedWithVer25Up = false;
    old.tutorialData.emplace();
    testsupport::LogCapture log;
    Launch(At(2026, 12, 23, 10), {{u"sc", old}});
    EXPECT_FALSE(save().StartedWithVer25Up);
    EXPECT_EQ(save().record().tutorialData->currentTutorialStep, vantrel::NewTutorialSteps::TutorialEnded);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        "SAVE CONTROLLER - currentTutorialStep = NewTutorialSteps.TutorialEnded"),
              log.lines.end());
}

TEST_F(SaveControllerTest, ANewGameStartsFromTheNewGameValues) {
    Launch(At(2026, 12, 23, 10));
    EXPECT_EQ(controller().year, 2016);
    EXPECT_EQ(controller().trackRecord, 999.0f);
    EXPECT_EQ(controller().noOfDaysInARow, 1);
    EXPECT_EQ(controller().resetBonus, 1.0);
    EXPECT_EQ(registry().paintJobNumber, scene::ReadSaveSettings().defaultPaint);
    EXPECT_EQ(registry().AllCarParts.size(), 19u);
    EXPECT_TRUE(save().StartedWithVer25Up && save().StartedWithVer236Up);
    EXPECT_TRUE(save().record().StartedWithVer2017083Up && !save().record().StartedWithVer2811Up);
    EXPECT_TRUE(save().loadedEverything);
}

}  // namespace

namespace {

TEST_F(SaveControllerTest, TheChosenLanguageIsSavedAndRestored) {
    SaveClass record = RecordAt("2026-12-23T09:00:00.000");
    record.currCulture = "de";
    Launch(At(2026, 12, 23, 10), {{u"sc", record}});
    EXPECT_EQ(vantrel::LanguageController::Instance()->CurrentLanguageCode(), "de");
    vantrel::LanguageController::Instance()->ChangeLanguage(true);  // de → nl
    save().Save(false, false);
    EXPECT_EQ(save().record().currCulture, "nl");
}

}  // namespace

namespace {

TEST_F(SaveControllerTest, RestoredBalancesAreNotCountedAsEarned) {
    SaveClass record = RecordAt("2026-12-23T09:59:00.000", 5000);
    record.Money = 700;
    record.stats.totalRPEarned = 123;
    record.stats.maxRPs = 6000;
    record.stats.totalMoneyEarned = 45;
    record.stats.noOfGameStarts = 4;
    Launch(At(2026, 12, 23, 10), {{u"sc", record}});
    const vantrel::Stats& stats = vantrel::StatsController::Instance()->Stats;
    EXPECT_EQ(ledger().researchPoints(), 5000);
    EXPECT_EQ(ledger().money(), 700);
    EXPECT_EQ(stats.totalRPEarned, 123);
    EXPECT_EQ(stats.maxRPs, 6000);
    EXPECT_EQ(stats.totalMoneyEarned, 45);
    EXPECT_EQ(stats.noOfGameStarts, 5);
}

}  // namespace

namespace {

// Stored texts as older writers or a damaged file left them.
struct StoredTextTest : SaveControllerTest {
    void LaunchWithText(const std::string& record, const std::string& ghostLap = "") {
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        const char16_t key = scene::ReadSaveSettings().scrambleKey;
        SaveController::WriteText(*store, SaveController::KEY_MANUAL, record, key);
        if (!ghostLap.empty()) SaveController::WriteText(*store, SaveController::KEY_GHOST, ghostLap, key);
        game = std::make_unique<GameWorld>(At(2026, 12, 23, 10), std::move(store));
        game->StartUp();
    }
};

TEST_F(StoredTextTest, AMemberTheGameCannotUseLoadsAsItsDefaultWithALogLine) {
    testsupport::LogCapture log;
    // An older writer made null of an infinite balance; 1e999 is beyond any double.
    LaunchWithText(R"({"RP": null, "Money": 1e999, "GarageLvl": 2147483647, "FTiresLvl": 3, "year": 2016,
                       "trackRecord": 61.5, "music": "loud", "DateString": "2026-12-23T09:59:00.000",
                       "StartedWithVer25Up": true})");
    EXPECT_EQ(save().record().RP, 0.0);
    EXPECT_LT(ledger().researchPoints(), 1.0) << "one frame of the front tires' earnings";
    EXPECT_EQ(ledger().money(), 0.0);
    EXPECT_EQ(registry().Garage->Level(), 0);
    EXPECT_EQ(registry().NamedPart(vantrel::Parts::FrontTires)->Level(), 3) << "the rest of the record loads";
    EXPECT_EQ(controller().trackRecord, 61.5f);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        "SAVE CONTROLLER - record sc: RP is null: must be a finite number, not negative; loaded "
                        "as the default"),
              log.lines.end());
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        "SAVE CONTROLLER - record sc: Money is 1e999: must be a finite number, not negative; "
                        "loaded as the default"),
              log.lines.end());
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) { return line.ends_with("; loaded as the default"); }),
              4);
    save().Save(false, false);
    EXPECT_EQ(SaveController::ReadText(store(), SaveController::KEY_MANUAL, save().scrambleKey)->find("null"),
              std::string::npos);
}

TEST_F(StoredTextTest, ACounterWithNoRoomToCountOnLoadsAsItsDefault) {
    // The load counts a game start and a day of the streak: from the largest int, either would
    // overflow.
    LaunchWithText(R"({"RP": 1, "Money": 1, "year": 2016, "noOfDaysInARow": 2147483647,
                       "Stats": {"noOfGameStarts": 2147483647, "taps": 1000000000},
                       "DateString": "2026-12-22T10:00:00.000", "StartedWithVer25Up": true})");
    EXPECT_EQ(vantrel::StatsController::Instance()->Stats.noOfGameStarts, 1);
    EXPECT_EQ(vantrel::StatsController::Instance()->Stats.taps, 1000000000);
    EXPECT_EQ(controller().noOfDaysInARow, 1) << "the streak, repaired to 0, grows by yesterday's reward";
}

TEST_F(StoredTextTest, ARecordNestedTooDeeplyIsUnreadableAndTheGameStartsNew) {
    LaunchWithText(R"({"RP": 500, "Money": 1, "extra": )" + std::string(100000, '[') + std::string(100000, ']') +
                   "}");
    EXPECT_EQ(ledger().researchPoints(), 0.0);
    EXPECT_EQ(controller().noOfDaysInARow, 1) << "a new game";
}

TEST_F(StoredTextTest, AGhostLapBeyondASingleFloatOrTooDeepIsNoGhostLap) {
    const std::string record = RecordAt("2026-12-23T09:59:00.000").ToJson();
    for (const std::string& lap : {std::string("[[0, 0], [0.1, 1e39]]"),
                                   "[[0, 0], " + std::string(1000, '[') + std::string(1000, ']') + "]"}) {
        game.reset();
        LaunchWithText(record, lap);
        EXPECT_FALSE(controller().ghostCarPositions) << lap.substr(0, 30);
    }
    game.reset();
    LaunchWithText(record, "[[0, 0], [0.1, 3.5]]");
    EXPECT_EQ(controller().ghostCarPositions, (vantrel::GhostLap{{0.0f, 0.0f}, {0.1f, 3.5f}}));
}

TEST(GhostLap, AnEntryThatIsNotFiniteIsLeftOutOfTheJson) {
    const vantrel::GhostLap lap{{0.0f, 0.0f}, {0.1f, std::numeric_limits<float>::infinity()}, {0.2f, 2.0f}};
    EXPECT_EQ(SaveController::GhostLapToJson(lap), "[[0.0,0.0],[0.20000000298023224,2.0]]");
}

}  // namespace
