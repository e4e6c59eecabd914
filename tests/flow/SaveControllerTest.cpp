/*
 * Starts whole game worlds on prepared preference stores and checks what the save controller
 * loads, repairs, writes and reports. Records go into a store scrambled, the world's StartUp picks
 * the newest readable one and hands its values to the other controllers, and Save sends them back
 * under a manual key or one of two alternating automatic keys. The store must be filled, damaged
 * or set to fail before StartUp, because the load happens there. Most tests use a store in memory;
 * those about write order and damage also use a SQLite file. The controllers are reached through
 * their Instance() functions, so they belong to the world started last.
 */
#include "flow/SaveController.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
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
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/services/LocalGameServices.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "services/GameServicesController.h"
#include "services/LanguageController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoreDamage.h"
#include "tests/support/TempFolder.h"
#include "ui/ModalPanelController.h"

namespace {

using engine::DateTime;
using testsupport::GameWorld;
using vantrel::SaveClass;
using vantrel::SaveController;

// The result of FromParts is dereferenced unchecked, so the parts must name a real date and time.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0) { return *DateTime::FromParts(y, mo, d, h, mi); }

// A game world whose store already holds the given records, scrambled as the game writes them.
struct SavedGame {
    std::vector<std::pair<std::u16string_view, SaveClass>> records;
};

// The accessors look up Instance() on each call instead of keeping a reference, so they stay right
// when a test launches a second world. They may be used only after a launch, since game is null
// before it.
struct SaveControllerTest : ::testing::Test {
    std::unique_ptr<GameWorld> game;

    // Fills the store first and starts the world on it afterwards; with no records the store is
    // empty and a new game begins. The scrambling constant comes from the scene settings because
    // no save controller exists yet. The store's own Save() is not called, and the choice between
    // such records goes by their dates, as RecordChoice relies on.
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
    // Key names are scrambled as well as values, so the plain name has to be scrambled before the
    // lookup.
    bool Stored(std::u16string_view key) {
        return store().HasKey(vantrel::Extensions::EncryptDecrypt(key, save().scrambleKey));
    }
};

// The year is one the load leaves as it is, and StartedWithVer25Up keeps the load from ending the
// tutorial, so a test sees only the effect of what it changes itself.
SaveClass RecordAt(const std::string& date, double rp = 0) {
    SaveClass record;
    record.DateString = date;
    record.RP = rp;
    record.year = 2016;
    record.StartedWithVer25Up = true;
    return record;
}

// The same call scrambles and restores, which is why this file uses EncryptDecrypt in both
// directions. The sample has characters outside ASCII, and its length is counted in UTF-16 units.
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
    // Clearing the flag puts the controller back in the state before its load is done. The store
    // being empty afterwards also shows that starting a new game writes nothing by itself.
    save().loadedEverything = false;
    save().Save(false, false);
    EXPECT_TRUE(store().values().empty());
}

TEST_F(SaveControllerTest, AutomaticSavesAlternateAndAManualSaveDoesNotDisturbThem) {
    Launch(At(2026, 12, 23, 10));
    game->Run(89.9);
    EXPECT_FALSE(Stored(SaveController::KEY_AUTO_FIRST));
    // 89.9 + 0.2 = 90.1 seconds: the first automatic save falls due at 90 seconds of play and goes
    // to the first of the two automatic keys.
    game->Run(0.2);
    EXPECT_TRUE(Stored(SaveController::KEY_AUTO_FIRST));
    EXPECT_FALSE(Stored(SaveController::KEY_AUTO_SECOND));
    // A manual save between two automatic ones must not use up a turn: the next automatic save
    // still goes to the second key, leaving the first as it was.
    save().Save(false, false);
    game->Run(90);
    EXPECT_TRUE(Stored(SaveController::KEY_AUTO_SECOND));
    // Three records are stored by now, and the one written last has to be picked.
    const auto newest = SaveController::NewestRecord(store(), save().scrambleKey);
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->key, SaveController::KEY_AUTO_SECOND);
}

TEST_F(SaveControllerTest, FirstSaveHoldsEveryItemAsAMember) {
    Launch(At(2026, 12, 23, 10));
    save().Save(false, false);
    // Two layers are undone here: the inner call makes the stored key from the plain one, and the
    // outer call turns the fetched value back into JSON text.
    const std::string json = engine::Utf16ToUtf8(vantrel::Extensions::EncryptDecrypt(
        store().GetString(vantrel::Extensions::EncryptDecrypt(SaveController::KEY_MANUAL, save().scrambleKey)),
        save().scrambleKey));
    // Apart from the first part and the date, these are the last members of their groups, so a
    // loop that stops one short would show. No time is run between launch and save, so DateString
    // equals the launch time.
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
    // An empty lap and, further down, no lap at all are separate states of the optional, and
    // neither may replace the lap already stored. The stored text is compared after both saves.
    controller().ghostCarPositions = vantrel::GhostLap{};
    save().Save(false, false);
    controller().ghostCarPositions.reset();
    save().Save(false, false);
    EXPECT_EQ(store().GetString(ghostKey), written);
}

// The times 0.3, 0.1, 0.2 are out of order on purpose: a reader or writer that sorted by time
// would fail. A lap is an array of pairs, so an object and a pair with one number are both
// refused.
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
    // Records are numbered from 1 in the order the case lists them, so an expectedRP of 2 means
    // that the second one listed was loaded.
    double rp = 1;
    for (const auto& [key, date] : GetParam().dated) records.emplace_back(key, RecordAt(date, rp++));
    Launch(At(2026, 12, 23, 12), records);
    EXPECT_EQ(ledger().researchPoints(), GetParam().expectedRP);
}

// With equal dates sc wins over scAuto2 although it is listed second, so the order of the keys
// decides and not the order of writing. In the last case the unreadable date would be a day later
// than the readable one if it were understood, and it still loses.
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

TEST_F(SaveControllerTest, AnUnreadableRecordIsSkippedAndKeptInACopy) {
    auto store = std::make_unique<engine::MemoryPreferenceStore>();
    const char16_t key = scene::ReadSaveSettings().scrambleKey;
    const std::u16string storedKey = vantrel::Extensions::EncryptDecrypt(u"sc", key);
    // The text unscrambles properly but is not JSON, so reading fails at the parsing step and not
    // at the key or the scrambling.
    const std::u16string broken = vantrel::Extensions::EncryptDecrypt(u"{broken", key);
    store->SetString(storedKey, broken);
    SaveController::WriteRecord(*store, u"scAuto2", RecordAt("2026-12-20T10:00:00.000", 77), key);
    ASSERT_TRUE(store->Save());
    // The world takes ownership of the store below; this pointer stays valid for as long as the
    // world in game lives.
    const auto* memory = store.get();
    testsupport::LogCapture log;
    game = std::make_unique<GameWorld>(At(2026, 12, 23, 12), std::move(store));
    game->StartUp();
    EXPECT_EQ(ledger().researchPoints(), 77);
    ASSERT_EQ(memory->copies().size(), 1u);
    // The copy is named after the game clock at the time of the load, 2026-12-23 12:00:00, and not
    // after the date in a record.
    EXPECT_EQ(memory->copies()[0].name, "prefs.unreadable-20261223-120000");
    EXPECT_TRUE(memory->copies()[0].values.at(storedKey) == broken) << "the copy holds it as it was";
    EXPECT_FALSE(Stored(u"sc")) << "with its copy kept, the store lets it go";
}

// The first three fields go into the saved record; the last three are what the controller must
// hold once it is loaded.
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

// Each row mixes values that need repair with values that must pass. Year 0 becomes 2016 while the
// bonus of 1.5 stays; a bonus of 0 and a multiplier of 0.5 both become 1 while 2017 stays; 2099
// becomes 2016 while 2 and 3 stay.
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
    // A rewarded row has to show 4 + 1 = 5, and its days field is not consulted; days counts only
    // for rows without a reward.
    EXPECT_EQ(controller().noOfDaysInARow, GetParam().reward ? 5 : GetParam().days);
}

// Calendar days decide, not hours. Yesterday is 9 hours back and still earns the reward, while
// TwoDaysAgo at 44 hours resets the streak to 1. NewYear steps from the last day of a year to the
// first of the next, and AYearAgoToTheDay matches yesterday in day and month but not in year, so
// it must reset.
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
    // 30 hours are cut to 86400 seconds, which at 100 a second and a share of 0.05 gives about
    // 432,000. The long constant is the float 0.05f widened to a double; with a plain 0.05 the
    // product would differ by about 0.006 and the comparison would fail.
    EXPECT_DOUBLE_EQ(controller().StartRPReward, 86400 * 100 * 0.05000000074505806);
    EXPECT_EQ(controller().StartMoneyReward, 0);
}

// The time away comes out as minus 24 hours here. It must count as none, so that no negative
// reward is made and the balance of 50 stays whole.
TEST_F(SaveControllerTest, ARecordFromTheFutureEarnsNothingWhileAway) {
    SaveClass record = RecordAt(At(2026, 12, 24, 10).ToIso8601(), 50);
    record.RPps = 100;
    Launch(At(2026, 12, 23, 10), {{u"sc", record}});
    EXPECT_EQ(controller().StartRPReward, 0);
    EXPECT_EQ(ledger().researchPoints(), 50);
}

// Every pan keeps the overview's camera inside its bounds; a loaded record does not take it out.
TEST_F(SaveControllerTest, TheSavedCameraPlaceIsKeptInsideTheOverviewBounds) {
    // Each case: the saved place, and where the camera must be, from the bounds (low, high) per axis.
    using Place = std::function<engine::Vector3(const vantrel::CameraMoveController&)>;
    // The middle of a range is certainly inside it, so a place built from middles must come back
    // unchanged.
    const auto mid = [](const std::array<float, 2>& b) { return (b[0] + b[1]) / 2; };
    // The places are functions because the bounds are known only once a world has been started.
    // The first case lies inside and must not move. The second is far out on two axes and is
    // pulled to the high X and the low Y bound while Z stays; the third goes out on all three.
    const std::vector<std::pair<Place, Place>> cases = {
        {[&](const auto& c) { return engine::Vector3(mid(c.boundsX), mid(c.boundsY), mid(c.boundsZ)); },
         [&](const auto& c) { return engine::Vector3(mid(c.boundsX), mid(c.boundsY), mid(c.boundsZ)); }},
        {[&](const auto& c) { return engine::Vector3(1e30f, -1e30f, mid(c.boundsZ)); },
         [&](const auto& c) { return engine::Vector3(c.boundsX[1], c.boundsY[0], mid(c.boundsZ)); }},
        {[](const auto&) { return engine::Vector3(-1e4f, 1e4f, -1e4f); },
         [](const auto& c) { return engine::Vector3(c.boundsX[0], c.boundsY[1], c.boundsZ[0]); }},
    };
    for (const auto& [saved, placed] : cases) {
        Launch(At(2026, 12, 23, 10));  // a world to read the scene's bounds from
        // Taken as plain values before the second launch, because the controller whose bounds it
        // is computed from goes away with the first world.
        const engine::Vector3 from = saved(*vantrel::CameraMoveController::Instance());
        SaveClass record = RecordAt("2026-12-23T09:00:00.000");
        record.cameraPos = {from.x, from.y, from.z};
        Launch(At(2026, 12, 23, 10), {{u"sc", record}});
        const auto& camera = *vantrel::CameraMoveController::Instance();
        const engine::Vector3 expected = placed(camera);
        EXPECT_EQ(camera.transform().position(), expected) << from.x << ", " << from.y << ", " << from.z;
        EXPECT_EQ(camera.cameraPosition(), expected) << "and the next save writes it so";
    }
}

TEST_F(SaveControllerTest, ANewGameShowsTheConsentPanelAndALoadedOneDoesNot) {
    for (bool saved : {false, true}) {
        std::vector<std::pair<std::u16string_view, SaveClass>> records;
        if (saved) records.emplace_back(u"sc", RecordAt("2026-12-23T09:00:00.000"));
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        for (const auto& [name, record] : records)
            SaveController::WriteRecord(*store, name, record, scene::ReadSaveSettings().scrambleKey);
        // The former world is destroyed before the next one is built, so the two never exist side
        // by side.
        game.reset();
        game = std::make_unique<GameWorld>(At(2026, 12, 23, 10), std::move(store));
        // The panel has to be in place, inactive and known to the controller before StartUp, since
        // the load decides whether to show it. That is why Launch, which builds and starts in one
        // go, is not used here.
        engine::GameObject& panel = game->world.scene().CreateObject("GDPR");
        panel.SetActive(false);
        save().gdprPanel = &panel;
        // Capturing begins just before StartUp, so the first captured line is the first one the
        // start writes.
        testsupport::LogCapture log;
        game->StartUp();
        EXPECT_EQ(panel.activeSelf(), !saved);
        EXPECT_EQ(log.lines.front(), saved ? "SAVE CONTROLLER - newGame = False" : "SAVE CONTROLLER - newGame = True");
    }
}

TEST_F(SaveControllerTest, AGameBegunBeforeTheGuidedTutorialNeverShowsIt) {
    SaveClass old = RecordAt("2026-12-23T09:00:00.000");
    old.StartedWithVer25Up = false;
    // A tutorial record is present and stands at its first step, so the load has to overwrite a
    // step that would otherwise show the tutorial.
    old.tutorialData.emplace();
    testsupport::LogCapture log;
    Launch(At(2026, 12, 23, 10), {{u"sc", old}});
    EXPECT_FALSE(save().StartedWithVer25Up);
    EXPECT_EQ(save().record().tutorialData->currentTutorialStep, vantrel::NewTutorialSteps::TutorialEnded);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        "SAVE CONTROLLER - currentTutorialStep = NewTutorialSteps.TutorialEnded"),
              log.lines.end());
}

// The starting values are not simply the defaults of an empty record: the track record begins at
// 999, where a record read without that member holds 9999.999, and the streak begins at 1.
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
    // The saved code follows the language in use when Save runs, not the one that was loaded.
    EXPECT_EQ(save().record().currCulture, "nl");
}

}  // namespace

namespace {

// Putting balances back must not go through the counting of earnings: otherwise the totals would
// grow to 123 + 5000 = 5123 and 45 + 700 = 745. Of the figures checked, only the number of game
// starts moves, from 4 to 5.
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

namespace fs = std::filesystem;

// Read during static initialization, before main runs, so ReadSaveSettings must work with no world
// set up.
const char16_t kScramble = scene::ReadSaveSettings().scrambleKey;

std::u16string StoredKey(std::u16string_view key) {
    return vantrel::Extensions::EncryptDecrypt(key, kScramble);
}

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}
// Counts the lines that contain the text, so a line with the text in it twice still counts once.
size_t CountOf(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// One record as a save wrote it: `save` is the number of the store's save that wrote it (records
// of one number go in one save), 0 for a record of a version that kept no write order.
struct Write {
    std::u16string_view key;
    const char* date;
    double rp;
    int save;
};

// The store keeps its entries in prefs.sqlite inside the folder, the file that RunOnEntry,
// FlipByteWithin and Dump open directly.
std::unique_ptr<engine::SqlitePreferenceStore> OpenSqlite(const fs::path& folder) {
    auto opened = engine::SqlitePreferenceStore::Open(folder);
    EXPECT_TRUE(opened.store) << opened.message;
    return std::move(opened.store);
}

// The list must not be empty, since the result of max_element is dereferenced. Each pass writes
// the records of one number and then saves the store, so a higher number is a later commit and
// records sharing a number share one. The ASSERT leaves this helper only, not the calling test.
void WriteAll(engine::PreferenceStore& store, const std::vector<Write>& writes) {
    const int last = std::max_element(writes.begin(), writes.end(), [](auto& a, auto& b) {
                         return a.save < b.save;
                     })->save;
    for (int save = 0; save <= last; ++save) {
        for (const Write& w : writes)
            if (w.save == save) SaveController::WriteRecord(store, w.key, RecordAt(w.date, w.rp), kScramble);
        ASSERT_TRUE(store.Save());
    }
}

// The same records in memory and in a store file on disk; the orderless ones lose their order.
std::unique_ptr<engine::PreferenceStore> StoreOf(const std::vector<Write>& writes, const fs::path* folder) {
    // Values given to the memory store's constructor have no write order, so the records numbered
    // 0 go in that way. Those with a number are then written through real saves, which give them
    // their order.
    if (folder == nullptr) {
        engine::PreferenceStore::Values orderless;
        for (const Write& w : writes)
            if (w.save == 0)
                orderless[StoredKey(w.key)] = vantrel::Extensions::EncryptDecrypt(
                    engine::Utf8ToUtf16(RecordAt(w.date, w.rp).ToJson()), kScramble);
        auto store = std::make_unique<engine::MemoryPreferenceStore>(orderless);
        std::vector<Write> ordered;
        for (const Write& w : writes)
            if (w.save > 0) ordered.push_back(w);
        if (!ordered.empty()) WriteAll(*store, ordered);
        return store;
    }
    // The store opened here is a temporary and closes at the end of the statement, before the file
    // is edited below.
    WriteAll(*OpenSqlite(*folder), writes);
    // On disk the records numbered 0 are first saved like the others and then lose their rows in
    // write_order, which leaves them as a version without that table would have.
    for (const Write& w : writes)
        if (w.save == 0)
            testsupport::RunOnEntry(*folder / "prefs.sqlite", StoredKey(w.key),
                                    "DELETE FROM write_order WHERE key = ?1");
    return OpenSqlite(*folder);
}

struct OrderCase {
    const char* name;
    std::vector<Write> writes;
    double expectedRP;
};

class RecordChoiceByWriteOrder : public SaveControllerTest,
                                 public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RecordChoiceByWriteOrder, LoadsTheLastWrittenRecordWhateverTheClockSaid) {
    // Each case runs on a store in memory and on a file, and both must choose alike.
    for (const bool onDisk : {false, true}) {
        testsupport::TempFolder folder;
        game.reset();
        game = std::make_unique<GameWorld>(At(2026, 12, 23, 12),
                                           StoreOf(GetParam().writes, onDisk ? &folder.path() : nullptr));
        game->StartUp();
        EXPECT_EQ(ledger().researchPoints(), GetParam().expectedRP) << (onDisk ? "on disk" : "in memory");
        // Asked again once the game is running, the static function must name the record that the
        // load itself took.
        const auto newest = SaveController::NewestRecord(store(), kScramble);
        ASSERT_TRUE(newest);
        EXPECT_EQ(newest->record.RP, GetParam().expectedRP) << "save export picks the same";
        // The fixture owns the world, but the folder ends with this pass of the loop. The world
        // has to go first, so that its store closes the file while the folder still exists.
        game.reset();
    }
}

// The write order beats the dates. In ClockADayBehind the record of save 2 wins with a date nearly
// a day before that of save 1, and in ClockYearsAhead a date in 2031 loses to save 3. Within one
// save the keys decide, so sc wins although its date is older and it is listed second. Dates count
// only between records without an order.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordChoiceByWriteOrder,
    ::testing::Values(
        // The game saved while the clock was a day behind, after an autosave with the right date.
        OrderCase{"ClockADayBehind",
                  {{u"scAuto", "2026-12-23T09:00:00.000", 9640300, 1},
                   {u"sc", "2026-12-22T09:05:00.000", 10374098, 2}},
                  10374098},
        OrderCase{"ClockYearsAhead",
                  {{u"sc", "2031-01-01T00:00:00.000", 1, 1},
                   {u"scAuto", "2026-12-23T09:00:00.000", 2, 2},
                   {u"scAuto2", "2026-12-23T09:01:30.000", 3, 3}},
                  3},
        OrderCase{"OneSaveTakesTheFirstKey",
                  {{u"scAuto2", "2026-12-23T10:00:00.000", 1, 1}, {u"sc", "2026-12-22T10:00:00.000", 2, 1}},
                  2},
        OrderCase{"AnOrderlessRecordIsOlderThanAnyWithAnOrder",
                  {{u"sc", "2026-12-23T11:00:00.000", 1, 0}, {u"scAuto", "2026-12-20T10:00:00.000", 2, 1}},
                  2},
        OrderCase{"OrderlessRecordsGoByTheirDates",
                  {{u"sc", "2026-12-23T10:00:00.000", 1, 0}, {u"scAuto", "2026-12-23T10:05:00.000", 2, 0}},
                  2}),
    [](const auto& info) { return std::string(info.param.name); });

// A store on disk holding three records written in order (sc, scAuto, scAuto2: RP 10, 20, 30) and
// a ghost lap, damaged by each case before the game starts on it.
struct UnreadableCase {
    const char* name;
    // Runs while no store has the file open, so the next store to open it meets the damage from
    // the start.
    std::function<void(const fs::path& file)> damage;
    double loadedRP;         // 0: a new game
    const char* unreadable;  // what the line names
};

// Takes a text through the steps a save applies, to UTF-16, scrambled and then to bytes, so that
// the result can be searched for in the raw file.
std::string StoredValue(const std::string& text) {
    return testsupport::StoredBytes(
        vantrel::Extensions::EncryptDecrypt(engine::Utf8ToUtf16(text), kScramble));
}
// The start of a record as stored, up to its RP: what tells the three apart, in the part of a
// value that lies in its table page (the rest runs on in pages of its own).
std::string RecordStart(double rp) {
    // RP is the first member written, so cutting at the first comma leaves a start such as
    // {"RP":10.0 that differs between the three records. If another member came first, the starts
    // would be the same and the flip could hit the wrong record.
    const std::string json = RecordAt("2026-12-23T09:00:00.000", rp).ToJson();
    return StoredValue(json.substr(0, json.find(',')));
}
const vantrel::GhostLap kLap{{0.5f, 3.0f}, {1.0f, 7.5f}};

// Flips a byte of the quote that opens the first member's name, so the text no longer parses.
void FlipRecord(const fs::path& file, double rp) { testsupport::FlipByteWithin(file, RecordStart(rp), 2); }
// The first byte belongs to the bracket that opens the list of entries, and without it the text is
// no list.
void FlipLap(const fs::path& file) {
    testsupport::FlipByteWithin(file, StoredValue(SaveController::GhostLapToJson(kLap)), 0);
}
// Runs the statement once for each of the three record keys, with the scrambled key bound as ?1.
void AllRecords(const fs::path& file, const char* sql) {
    for (std::u16string_view key : {u"sc", u"scAuto", u"scAuto2"})
        testsupport::RunOnEntry(file, StoredKey(key), sql);
}

// Every entry as it is on disk, values of any kind included.
std::string Dump(const fs::path& file) {
    // Reads the file through SQLite directly and read-only, so entries that the store would reject
    // are listed too and nothing is changed. The hex form keeps bytes that are not printable,
    // typeof tells a text from a blob with the same bytes, and the order by key makes two dumps
    // comparable as strings.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string dump;
    if (sqlite3_prepare_v2(db, "SELECT hex(key), typeof(value), hex(value) FROM prefs ORDER BY key", -1,
                           &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            for (int column = 0; column < 3; ++column)
                dump +=
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column)) + std::string(" ");
    // The statement goes before the connection, because sqlite3_close refuses to close while a
    // statement is still open. Finalizing a null pointer does nothing, which covers a prepare that
    // failed.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return dump;
}

class UnreadableRecords : public SaveControllerTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableRecords, AreCopiedAsideBeforeAnythingIsWrittenOverThem) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "prefs.sqlite";
    {
        // The block closes this store before the file is touched from outside.
        auto disk = OpenSqlite(folder.path());
        WriteAll(*disk, {{u"sc", "2026-12-23T09:00:00.000", 10, 1},
                         {u"scAuto", "2026-12-23T09:00:00.000", 20, 2},
                         {u"scAuto2", "2026-12-23T09:00:00.000", 30, 3}});
        SaveController::WriteText(*disk, SaveController::KEY_GHOST, SaveController::GhostLapToJson(kLap),
                                  kScramble);
        ASSERT_TRUE(disk->Save());
    }
    testsupport::RunOnEntry(file, StoredKey(u"sc"),
                            "UPDATE prefs SET value = value WHERE key = ?1");  // journal written back
    GetParam().damage(file);
    // Taken after the damage, so the copy is compared with what the game really found and not with
    // the undamaged file.
    const std::string damaged = Dump(file);

    testsupport::LogCapture log;
    game = std::make_unique<GameWorld>(At(2026, 12, 23, 12), OpenSqlite(folder.path()));
    game->StartUp();
    EXPECT_EQ(ledger().researchPoints(), GetParam().loadedRP);
    const fs::path copy = folder.path() / "prefs.sqlite.unreadable-20261223-120000";
    // The end of the log line depends on whether a record could still be loaded; an expected RP of
    // 0 stands for none.
    const std::string then =
        GetParam().loadedRP == 0 ? "a new game starts" : "the game goes on from the newest record";
    EXPECT_TRUE(Contains(log.lines, std::string("vantrel: part of the saved game could not be read (") +
                                        GetParam().unreadable + "); the store was copied to " +
                                        copy.string() + ", and " + then))
        << ::testing::PrintToString(log.lines);
    EXPECT_TRUE(Dump(copy) == damaged) << "the copy holds every entry as it was";

    // This save writes over entries that did not read, which is allowed now that a copy exists.
    // The copy itself must stay as it was.
    save().Save(false, false);
    EXPECT_FALSE(save().lastSaveFailed);
    game.reset();
    EXPECT_TRUE(Dump(copy) == damaged) << "saving leaves the copy alone";
    // A second start an hour later checks that the damage is not reported again: the first start
    // dealt with it, and the saved record carries the same balance on.
    testsupport::LogCapture again;
    game = std::make_unique<GameWorld>(At(2026, 12, 23, 13), OpenSqlite(folder.path()));
    game->StartUp();
    EXPECT_FALSE(Contains(again.lines, "could not be read")) << "what did not read went with its copy";
    EXPECT_FALSE(fs::exists(copy.string() + "-2"));
    EXPECT_EQ(ledger().researchPoints(), GetParam().loadedRP) << "the next start loads the last save";
}

// The log line names broken records by their keys, gives only a number for values of the wrong
// kind, and uses the word record for the ghost lap. With the newest record broken the game falls
// back from 30 to 20; with only the lap broken the newest record still loads.
INSTANTIATE_TEST_SUITE_P(
    Stores, UnreadableRecords,
    ::testing::Values(UnreadableCase{"AFlippedByteInEveryRecord",
                                     [](const fs::path& f) {
                                         for (double rp : {10, 20, 30}) FlipRecord(f, rp);
                                     },
                                     0, "sc, scAuto, scAuto2"},
                      UnreadableCase{"ValuesThatAreNotText",
                                     [](const fs::path& f) {
                                         // The value becomes an SQL text where the store writes
                                         // blobs, so its type alone rules it out.
                                         AllRecords(f, "UPDATE prefs SET value = 'a text' WHERE key = ?1");
                                     },
                                     0, "3 entries that are not text"},
                      UnreadableCase{"ValuesThatAreNotUtf16",
                                     [](const fs::path& f) {
                                         // The value is a blob this time, but three bytes long,
                                         // and UTF-16 needs two bytes for each unit.
                                         AllRecords(f, "UPDATE prefs SET value = x'7b2022' WHERE key = ?1");
                                     },
                                     0, "3 entries that are not text"},
                      UnreadableCase{"TheNewestRecordUnreadable",
                                     [](const fs::path& f) { FlipRecord(f, 30); }, 20, "scAuto2"},
                      UnreadableCase{"OnlyTheGhostLapUnreadable", [](const fs::path& f) { FlipLap(f); }, 30,
                                     "record"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveControllerTest, WhatDidNotReadIsNeverWrittenOverWhileNoCopyCanBeMade) {
    auto memory = std::make_unique<engine::MemoryPreferenceStore>();
    const std::u16string broken = vantrel::Extensions::EncryptDecrypt(u"{broken", kScramble);
    memory->SetString(StoredKey(u"sc"), broken);
    ASSERT_TRUE(memory->Save());
    // With copying made impossible, the broken entry in the store is the last one left, and the
    // load has to leave it there.
    memory->FailCopies(true);
    auto* disk = memory.get();
    testsupport::LogCapture log;
    game = std::make_unique<GameWorld>(At(2026, 12, 23, 12), std::move(memory));
    game->StartUp();
    EXPECT_TRUE(Contains(log.lines, "could not be read (sc) nor copied aside; a new game starts"));
    // The new game has its record to write under the same key, so the whole save is refused and
    // reported as failed. savedValues then still holds the broken text.
    save().Save(false, false);
    EXPECT_TRUE(save().lastSaveFailed);
    EXPECT_TRUE(disk->savedValues().at(StoredKey(u"sc")) == broken);

    // Once copies work again the next save first sets the broken entry aside and then writes over
    // it, with no restart in between.
    disk->FailCopies(false);
    save().Save(false, false);
    EXPECT_FALSE(save().lastSaveFailed);
    ASSERT_EQ(disk->copies().size(), 1u);
    EXPECT_TRUE(disk->copies()[0].values.at(StoredKey(u"sc")) == broken);
    EXPECT_TRUE(SaveController::ReadRecord(*disk, u"sc", kScramble))
        << "the new game's record is in its place";
}

// A save point posts the two totals' scores, new bests each time here; the record and both
// scores reach the disk in one commit, and a restart finds the scores beside the record.
TEST_F(SaveControllerTest, ASaveAndTheScoresItPostsAreOneCommit) {
    using vantrel::GameServicesController;
    Launch(At(2026, 12, 23, 10));
    // The cast holds because Launch builds its worlds on a MemoryPreferenceStore.
    auto& memory = static_cast<engine::MemoryPreferenceStore&>(store());
    vantrel::Stats& stats = vantrel::StatsController::Instance()->Stats;
    const vantrel::GameServicesIds& ids = GameServicesController::Instance()->ids;
    const std::string rpBoard = ids.LeaderboardId(GameServicesController::LEADERBOARD_RP);
    const std::string moneyBoard = ids.LeaderboardId(GameServicesController::LEADERBOARD_MONEY);
    struct Case {
        bool isAuto;
        std::u16string_view key;
        double rp, money;
    };
    // The totals are the cubes of 200, 300, 400 and 500, and both are higher in the second case,
    // so each save posts two new bests. No time has been run, so the automatic save goes to the
    // first automatic key.
    for (const Case c : {Case{false, SaveController::KEY_MANUAL, 8e6, 2.7e7},
                         Case{true, SaveController::KEY_AUTO_FIRST, 6.4e7, 1.25e8}}) {
        stats.totalRPEarned = c.rp;
        stats.totalMoneyEarned = c.money;
        const int commits = memory.saveCount();
        save().Save(c.isAuto, true);
        EXPECT_EQ(memory.saveCount(), commits + 1) << "auto " << c.isAuto;
        // Built only from the values that were committed, as a restarted game would find them; a
        // score still waiting in the running store would be absent here.
        const engine::MemoryPreferenceStore restarted(memory.savedValues());
        EXPECT_TRUE(SaveController::ReadRecord(restarted, c.key, save().scrambleKey));
        const auto boards = engine::LocalGameServices::ReadLeaderboards(restarted);
        ASSERT_TRUE(boards && boards->contains(rpBoard) && boards->contains(moneyBoard));
        EXPECT_EQ(boards->at(rpBoard).score, GameServicesController::CubeRootScore(c.rp));
        EXPECT_EQ(boards->at(moneyBoard).score, GameServicesController::CubeRootScore(c.money));
    }
}

// A save that fails keeps its data waiting for the next one, and a row of failures is reported by
// a single line until a save has worked again.
TEST_F(SaveControllerTest, AFailedSaveIsRetriedAtTheNextSaveAndToldOncePerRunOfFailures) {
    Launch(At(2026, 12, 23, 10));
    auto& memory = static_cast<engine::MemoryPreferenceStore&>(store());
    const std::string told = "vantrel: the game could not be saved (disk full)";
    testsupport::LogCapture log;
    // The text given is the reason that the log line repeats in brackets; an empty text lets saves
    // work again.
    memory.FailSaves("disk full");
    game->Run(90.1);
    EXPECT_TRUE(save().lastSaveFailed);
    // This run brings the second automatic save and the next line a manual one, so with the first
    // at 90 seconds all three keys have been tried and have failed.
    game->Run(90);
    save().Save(false, false);
    EXPECT_EQ(CountOf(log.lines, told), 1u) << "three failures, one line";
    EXPECT_TRUE(memory.savedValues().empty());

    memory.FailSaves("");
    // One more automatic save writes one key of its own, yet all three must now be on disk, which
    // shows that the failed writes were kept and not dropped.
    game->Run(90);
    EXPECT_FALSE(save().lastSaveFailed);
    for (std::u16string_view key : {u"sc", u"scAuto", u"scAuto2"})
        EXPECT_TRUE(memory.savedValues().count(StoredKey(key))) << "what failed went with the next save";
    const engine::DateTime savedAt = save().lastSavedAt;
    // The world has run 90.1 + 90 + 90 = 270.1 seconds and the save fell due at 270, so the time
    // noted is about a tenth of a second old. The time of a failed save would be 90 seconds back
    // or more.
    EXPECT_LT((game->clock->Now() - savedAt).TotalSeconds(), 1.0) << "the time of the save that worked";

    memory.FailSaves("disk full");
    game->Run(90);
    EXPECT_EQ(CountOf(log.lines, told), 2u) << "a new run of failures is told again";
    // Ending the game reports failure while saves fail, and the message names the last save that
    // worked. The first 19 characters of its time run down to the seconds and leave out the
    // milliseconds.
    EXPECT_FALSE(scene::EndGame(game->world)) << "the last save failed";
    EXPECT_TRUE(Contains(log.lines, "vantrel: the game ended without being saved; what was played since " +
                                        savedAt.ToIso8601().substr(0, 19) + " is not kept"));
    // With the store working again, the same call on the same world succeeds.
    memory.FailSaves("");
    EXPECT_TRUE(scene::EndGame(game->world));
}

TEST_F(SaveControllerTest, ADateThatDoesNotReadIsTakenAsNow) {
    SaveClass record = RecordAt("23.12.2026 10:00:00", 500);
    record.RPps = 100;
    record.noOfDaysInARow = 4;
    // A part with a level earns while time passes, so a wrong date, such as one far in the past,
    // would show in the front tires' total below.
    record.partLevels[static_cast<size_t>(vantrel::Parts::FrontTires)] = 3;
    testsupport::LogCapture log;
    Launch(At(2026, 12, 23, 10), {{u"sc", record}});
    EXPECT_EQ(controller().StartRPReward, 0);
    // The margin of 1 leaves room for what the tires earn during the start itself.
    EXPECT_NEAR(ledger().researchPoints(), 500, 1) << "no income while away (a day's would be 432,000)";
    // Taken as now, the date falls on the current day: the streak neither grows to 5 nor falls
    // back to 1, just as in the EarlierToday case.
    EXPECT_EQ(controller().noOfDaysInARow, 4) << "the streak is kept";
    EXPECT_FALSE(controller().showEveryDayReward);
    EXPECT_EQ(vantrel::StatsController::Instance()->Stats.PartTotal(vantrel::Parts::FrontTires), 0)
        << "no years of earnings in the totals";
    EXPECT_TRUE(Contains(log.lines,
                         "SAVE CONTROLLER - DateString \"23.12.2026 10:00:00\" does not read; taken as now"));
}

// Stored texts as older writers or a damaged file left them.
struct StoredTextTest : SaveControllerTest {
    // Stores the text as given instead of going through a SaveClass, so it can hold what ToJson
    // would not write. An empty ghost lap text means that no lap is stored.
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
    // This level fits an int, unlike the 1e12 in the SaveClass tests, and is replaced all the
    // same: being readable is not enough for a level to be accepted.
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
    // RP, Money, GarageLvl and music are the four. FTiresLvl and trackRecord are usable, and
    // members missing from the text get no line.
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) { return line.ends_with("; loaded as the default"); }),
              4);
    // After the next save the null has gone from the stored text, so the repair is needed only
    // once.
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
    // The counter is replaced by 0 and then counts this start. The taps have plenty of room left,
    // so that large value loads as it stands.
    EXPECT_EQ(vantrel::StatsController::Instance()->Stats.noOfGameStarts, 1);
    EXPECT_EQ(vantrel::StatsController::Instance()->Stats.taps, 1000000000);
    EXPECT_EQ(controller().noOfDaysInARow, 1) << "the streak, repaired to 0, grows by yesterday's reward";
}

// The deep value sits in a member the record does not know, yet it costs the whole record: the 500
// is not loaded. An unusable value in a known member costs that member alone.
TEST_F(StoredTextTest, ARecordNestedTooDeeplyIsUnreadableAndTheGameStartsNew) {
    LaunchWithText(R"({"RP": 500, "Money": 1, "extra": )" + std::string(100000, '[') + std::string(100000, ']') +
                   "}");
    EXPECT_EQ(ledger().researchPoints(), 0.0);
    EXPECT_EQ(controller().noOfDaysInARow, 1) << "a new game";
}

TEST_F(StoredTextTest, AGhostLapBeyondASingleFloatOrTooDeepIsNoGhostLap) {
    const std::string record = RecordAt("2026-12-23T09:59:00.000").ToJson();
    // 1e39 fits a double but not a float, whose limit is about 3.4e38, so the first lap fails on
    // its value and the second on its depth of 1000. One bad entry makes the whole lap unusable.
    for (const std::string& lap : {std::string("[[0, 0], [0.1, 1e39]]"),
                                   "[[0, 0], " + std::string(1000, '[') + std::string(1000, ']') + "]"}) {
        game.reset();
        LaunchWithText(record, lap);
        EXPECT_FALSE(controller().ghostCarPositions) << lap.substr(0, 30);
    }
    game.reset();
    // The same record with an ordinary lap loads it, so the refusals above come from the laps and
    // not from the record or the way they are stored.
    LaunchWithText(record, "[[0, 0], [0.1, 3.5]]");
    EXPECT_EQ(controller().ghostCarPositions, (vantrel::GhostLap{{0.0f, 0.0f}, {0.1f, 3.5f}}));
}

// The middle entry is dropped as a pair and its neighbours keep their order. Writing the infinity
// as null instead would leave an entry that is not a pair of numbers. The long figure is the float
// 0.2f printed as a double.
TEST(GhostLap, AnEntryThatIsNotFiniteIsLeftOutOfTheJson) {
    const vantrel::GhostLap lap{{0.0f, 0.0f}, {0.1f, std::numeric_limits<float>::infinity()}, {0.2f, 2.0f}};
    EXPECT_EQ(SaveController::GhostLapToJson(lap), "[[0.0,0.0],[0.20000000298023224,2.0]]");
}

}  // namespace
