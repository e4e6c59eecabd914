/*
 * Checks the two ways a saved record is judged. CheckImport takes text and reports a problem that
 * refuses the whole record, while Repair changes parsed JSON in place, gives unusable members
 * their defaults and returns what it replaced. The range tests edit one or two members of a
 * passing record. Others feed in records built from the game's own prices and saves, so the bounds
 * are held against what play can reach.
 */
#include "flow/RecordValidation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "economy/Building.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "flow/SaveController.h"
#include "tests/support/GameWorld.h"

namespace {

using vantrel::RecordValidation;
using vantrel::SaveClass;
using Json = vantrel::record::Json;

// A record as a game in its first year writes it.
SaveClass PlayedRecord() {
    SaveClass record;
    record.RP = 1234.5;
    record.Money = 99;
    record.RPps = 12;
    record.resetBonus = 1;
    record.yearMultiplier = 1;
    record.year = 2016;
    record.partLevels[0] = 25;
    record.buildingLevels[0] = 21;
    record.sponsorLevels[0] = 4;
    record.DateString = "2026-12-23T10:00:00.000";
    // The quest and tutorial data are optional, so they are created here with defaults. The cases
    // below edit members inside them.
    record.questData.emplace();
    record.tutorialData.emplace();
    return record;
}

std::string TextOf(const Json& json) { return json.dump(); }

// One row of the range table. The change works on JSON and not on a SaveClass, so it can also put
// in a wrong type, a null or a number that the real field could not hold.
struct MemberCase {
    const char* name;
    std::function<void(Json&)> change;
    const char* member;  // nullptr: the record passes
    const char* shown;   // how the line shows the value
};

// GoogleTest finds this by the type's namespace and prints the row's name in its messages.
void PrintTo(const MemberCase& c, std::ostream* out) { *out << c.name; }

class MemberRanges : public ::testing::TestWithParam<MemberCase> {};

// Serialises the passing record, applies the row's change and imports the result, so a refusal can
// come only from that change. Rows without a member end at the early return, and the others must
// name the member by its dotted path.
TEST_P(MemberRanges, AreThoseTheGameReaches) {
    Json json = Json::parse(PlayedRecord().ToJson());
    GetParam().change(json);
    const auto checked = RecordValidation::CheckImport(TextOf(json));
    if (GetParam().member == nullptr) {
        EXPECT_FALSE(checked.problem) << checked.problem->text;
        return;
    }
    ASSERT_TRUE(checked.problem);
    EXPECT_EQ(checked.problem->member, GetParam().member);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix such
    // as "S20Lvl is 10001: ". The explanation after the colon is left open.
    EXPECT_EQ(
        checked.problem->text.rfind(std::string(GetParam().member) + " is " + GetParam().shown + ": ", 0), 0u)
        << checked.problem->text;
}

constexpr double DBL_LARGEST = std::numeric_limits<double>::max();

// Each pair puts a value at a range's edge and one just past it.
INSTANTIATE_TEST_SUITE_P(
    Records, MemberRanges,
    ::testing::Values(
        MemberCase{"ZeroBalance", [](Json& j) { j["RP"] = 0.0; }, nullptr, ""},
        MemberCase{"HugeBalance", [](Json& j) { j["Money"] = DBL_LARGEST; }, nullptr, ""},
        MemberCase{"NegativeBalance", [](Json& j) { j["RP"] = -1e-300; }, "RP", "-1e-300"},
        MemberCase{"NullBalance", [](Json& j) { j["Money"] = nullptr; }, "Money", "null"},
        MemberCase{"NegativeTotal", [](Json& j) { j["Stats"]["totalMoneySpent"] = -1; }, "Stats.totalMoneySpent", "-1"},
        MemberCase{"ResetBonusOne", [](Json& j) { j["resetBonus"] = 1.0; }, nullptr, ""},
        MemberCase{"ResetBonusBelowOne", [](Json& j) { j["resetBonus"] = 0.999; }, "resetBonus", "0.999"},
        MemberCase{"YearMultiplierZero", [](Json& j) { j["yearMultiplier"] = 0; }, "yearMultiplier", "0"},
        MemberCase{"SecondYear", [](Json& j) { j["year"] = 2017; }, nullptr, ""},
        MemberCase{"YearAfter", [](Json& j) { j["year"] = 2018; }, "year", "2018"},
        MemberCase{"YearBefore", [](Json& j) { j["year"] = 2015; }, "year", "2015"},
        MemberCase{"LevelAtTheBound", [](Json& j) { j["S20Lvl"] = RecordValidation::MAX_LEVEL; }, nullptr, ""},
        MemberCase{"LevelPastTheBound", [](Json& j) { j["S20Lvl"] = 10001; }, "S20Lvl", "10001"},
        MemberCase{"NegativeLevel", [](Json& j) { j["OfficeLvl"] = -1; }, "OfficeLvl", "-1"},
        MemberCase{"LevelAsWholeFloat", [](Json& j) { j["FTiresLvl"] = 25.0; }, nullptr, ""},
        MemberCase{"LevelWithAFraction", [](Json& j) { j["FTiresLvl"] = 25.5; }, "FTiresLvl", "25.5"},
        MemberCase{"LevelBeyondAnyInteger", [](Json& j) { j["DiffuserLvl"] = 18446744073709551615u; },
                   "DiffuserLvl", "18446744073709551615"},
        MemberCase{"LastPaintJob", [](Json& j) { j["PaintJobNumber"] = 9; }, nullptr, ""},
        MemberCase{"NoSuchPaintJob", [](Json& j) { j["PaintJobNumber"] = 10; }, "PaintJobNumber", "10"},
        MemberCase{"BulkBuyMax", [](Json& j) { j["bulkBuy"] = 3; }, nullptr, ""},
        MemberCase{"NoSuchBulkBuy", [](Json& j) { j["bulkBuy"] = 4; }, "bulkBuy", "4"},
        MemberCase{"NegativeBulkBuy", [](Json& j) { j["bulkBuy"] = -1; }, "bulkBuy", "-1"},
        MemberCase{"FullVolume", [](Json& j) { j["music"] = 1.0; }, nullptr, ""},
        MemberCase{"LouderThanFull", [](Json& j) { j["sounds"] = 1.01; }, "sounds", "1.01"},
        MemberCase{"LapRecordZero", [](Json& j) { j["trackRecord"] = 0; }, "trackRecord", "0"},
        MemberCase{"CountOfABillion", [](Json& j) { j["Stats"]["taps"] = 1000000000; }, nullptr, ""},
        MemberCase{"CountTooLargeToKeepCounting", [](Json& j) { j["Stats"]["taps"] = 2147483647; }, "Stats.taps",
                   "2147483647"},
        MemberCase{"NegativeCount", [](Json& j) { j["noOfDrives"] = -3; }, "noOfDrives", "-3"},
        MemberCase{"CameraBehind", [](Json& j) { j["cameraPos"]["z"] = -250.5; }, nullptr, ""},
        MemberCase{"CameraBeyondAFloat", [](Json& j) { j["cameraPos"]["x"] = 1e39; }, "cameraPos.x", "1e+39"},
        MemberCase{"LastSponsorOfAQuest", [](Json& j) { j["questData"]["currentQuest"]["sponsorNumber"] = 19; },
                   nullptr, ""},
        MemberCase{"NoSuchSponsor", [](Json& j) { j["questData"]["currentQuest"]["sponsorNumber"] = 20; },
                   "questData.currentQuest.sponsorNumber", "20"},
        MemberCase{"QuestTextAtTheBoundInCharacters",
                   [](Json& j) {
                       std::string text;
                       // The text is 160 characters but 480 bytes, and it passes, so the bound of
                       // 160 counts characters. The next row fails with 161 single-byte ones.
                       for (int i = 0; i < 160; ++i) text += "\u8D5B";  // three bytes each
                       j["questData"]["currentQuest"]["description"] = text;
                   },
                   nullptr, ""},
        MemberCase{"QuestTextFloodingThePanel",
                   [](Json& j) { j["questData"]["currentQuest"]["description"] = std::string(161, 'x'); },
                   "questData.currentQuest.description", "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
        MemberCase{"WaitingForQuest", [](Json& j) { j["questData"]["currentQuest"]["goalType"] = 9; }, nullptr, ""},
        MemberCase{"GoalThatNeverWas", [](Json& j) { j["questData"]["currentQuest"]["goalType"] = 8; },
                   "questData.currentQuest.goalType", "8"},
        MemberCase{"TutorialEnded", [](Json& j) { j["tutorialData"]["currentTutorialStep"] = 13; }, nullptr, ""},
        MemberCase{"TutorialPastItsEnd", [](Json& j) { j["tutorialData"]["currentTutorialStep"] = 14; },
                   "tutorialData.currentTutorialStep", "14"},
        MemberCase{"FlagAsNumber", [](Json& j) { j["FTires1ManBought"] = 1; }, "FTires1ManBought", "1"},
        MemberCase{"DateAsNumber", [](Json& j) { j["DateString"] = 5; }, "DateString", "5"},
        MemberCase{"StatsAsList", [](Json& j) { j["Stats"] = Json::array({1, 2}); }, "Stats", "[1,2]"},
        MemberCase{"NullQuestData", [](Json& j) { j["questData"] = nullptr; }, "questData", "null"},
        MemberCase{"UnknownMemberOfAnyKind", [](Json& j) { j["fromANewerVersion"] = Json::array({-1, "x"}); },
                   nullptr, ""},
        MemberCase{"AbsentMembersTakeDefaults", [](Json& j) {
                       // A missing member is accepted, unlike one that is present as null.
                       j.erase("Stats");
                       j.erase("year");
                   }, nullptr, ""},
        MemberCase{"RateADayOfWhichFits", [](Json& j) {
                       j["RP"] = 0.0;
                       // A day has 86,400 seconds, and 2e303 × 86,400 is about 1.73e308, just
                       // under the largest double of about 1.80e308. The balance is zero so that
                       // the rate alone decides.
                       j["RPps"] = 2e303;
                   }, nullptr, ""},
        MemberCase{"RateADayOfWhichOverflows", [](Json& j) {
                       j["RP"] = 0.0;
                       // Over a day this comes to about 2.59e308, which no double can hold.
                       j["RPps"] = 3e303;
                   }, "RPps", "3e+303"},
        MemberCase{"RateOnTopOfAHugeBalance", [](Json& j) {
                       j["Money"] = 1.79e308;
                       // The day's income of 8.64e307 would fit by itself, but not on top of
                       // 1.79e308. The rate is named as the problem, not the balance.
                       j["Moneyps"] = 1e303;
                   },
                   "Moneyps", "1e+303"},
        MemberCase{"GarageWhoseTapsOverflow", [](Json& j) { j["GarageLvl"] = 9000; }, "GarageLvl", "9000"},
        MemberCase{"ResetBonusThatOverflowsTheEarnings", [](Json& j) { j["resetBonus"] = 1e305; }, "resetBonus",
                   "1e+305"}),
    [](const auto& info) { return std::string(info.param.name); });

// These texts fail as a whole or before the range checks matter: text that is not JSON, a list, an
// object without RP, nesting that is too deep, a repeated member and a number beyond a double. The
// last is still shown as it was written, 1e999.
TEST(RecordValidation, TheWholeFileIsRefusedWhenItIsNoRecord) {
    const struct {
        std::string text;
        const char* problem;
    } cases[] = {
        {"not json", "is not a saved game record"},
        {"[1, 2]", "is not a saved game record"},
        {R"({"Money": 5})", "is not a saved game record"},
        {std::string(100000, '[') + std::string(100000, ']'), "nests deeper than 64 levels"},
        {R"({"RP": 1, "Money": 2, "RP": 3})", "RP is given twice: each member must appear once"},
        {R"({"RP": 1e999, "Money": 2})", "RP is 1e999: must be a finite number, not negative"},
    };
    for (const auto& [text, problem] : cases) {
        const auto checked = RecordValidation::CheckImport(text);
        // Cut to 40 characters, because one of the texts is 200,000 brackets long.
        ASSERT_TRUE(checked.problem) << text.substr(0, 40);
        EXPECT_EQ(checked.problem->text, problem);
    }
}

// Each entry is a time and a second number that may fall but not go below zero. Times must rise
// strictly, so two entries at time 0 are refused, as are an empty list, an incomplete pair and
// 1e39, which is finite as a double but too large for a float. A record without a lap is accepted
// and yields none.
TEST(RecordValidation, AGhostLapIsPairsOfFiniteNumbersInRisingTime) {
    Json json = Json::parse(PlayedRecord().ToJson());
    json["ghostLap"] = Json::parse("[[0, 0], [0.1, 1.5], [0.2, 0.25]]");
    const auto accepted = RecordValidation::CheckImport(TextOf(json));
    ASSERT_FALSE(accepted.problem) << accepted.problem->text;
    EXPECT_EQ(accepted.ghostLap, (vantrel::GhostLap{{0.0f, 0.0f}, {0.1f, 1.5f}, {0.2f, 0.25f}}));
    EXPECT_FALSE(RecordValidation::CheckImport(PlayedRecord().ToJson()).ghostLap);
    for (const char* lap : {"[]", "{}", "[[0, 0], [0.1]]", "[[0, 0], [0.1, -1]]", "[[0, 0], [0, 1]]",
                            "[[0, 0], [0.2, 1], [0.1, 2]]", "[[0, 0], [1e39, 1]]"}) {
        json["ghostLap"] = Json::parse(lap);
        const auto refused = RecordValidation::CheckImport(TextOf(json));
        ASSERT_TRUE(refused.problem) << lap;
        // Only the start of the name is compared, so the problem may point to a place inside the
        // lap.
        EXPECT_EQ(refused.problem->member.rfind("ghostLap", 0), 0u) << refused.problem->text;
    }
}

// The highest level of each item the game lets a player buy: the first whose price is beyond a
// double, counted with the game's own items in the first year (every later year is dearer).
SaveClass HighestReachableLevels() {
    SaveClass record = PlayedRecord();
    engine::World world;
    engine::GameObject& object = world.scene().CreateObject("Prices");
    object.AddComponent<vantrel::GameController>().resetBonus = 1;
    object.AddComponent<vantrel::MoneyController>();
    auto& registry = object.AddComponent<vantrel::StateController>();
    registry.CreateItems();
    const auto highest = [](auto& item) {
        // The search halves the gap until the two levels are neighbours, at most 15 rounds for
        // 20,000. It relies on the price staying infinite once it has become so.
        int low = 0, high = 20000;  // a price at `low` is finite, at `high` it is not
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            item.SetLevel(middle);
            (std::isfinite(item.CurrentCost()) ? low : high) = middle;
        }
        // Puts the item back at level 0 before the next one is measured.
        item.SetLevel(0);
        // Paying the price at one level leads to the next, so the level reached is one above the
        // last finite price: a finite price at 5029 and none at 5030 means that 5030 can be
        // reached.
        return high;  // the level bought with the last finite price
    };
    for (int type = 0; type < vantrel::Constants::PARTS_COUNT; ++type)
        record.partLevels[type] = highest(*registry.NamedPart(static_cast<vantrel::Parts>(type)));
    registry.CreateAllBuildigns();
    // Levels are stored by the building's type, not by its place in this list.
    for (vantrel::Building* building : registry.AllBuildings)
        record.buildingLevels[static_cast<size_t>(building->Type)] = highest(*building);
    for (int id = 0; id < vantrel::Constants::SPONSORS_COUNT; ++id)
        record.sponsorLevels[id] = highest(*registry.NamedSponsor(id));
    record.peopleBought.fill(true);
    return record;
}

TEST(RecordValidation, TheHighestLevelsTheGameReachesPassWithRoomToSpare) {
    const SaveClass highest = HighestReachableLevels();
    EXPECT_EQ(highest.buildingLevels[static_cast<size_t>(vantrel::Buildings::Garage)], 5030);
    for (int level : highest.partLevels) EXPECT_LT(level, RecordValidation::MAX_LEVEL / 3);
    for (int level : highest.sponsorLevels) EXPECT_LT(level, RecordValidation::MAX_LEVEL / 3);
    // Buildings get a looser margin than parts and sponsors because the garage reaches 5030. The
    // limit here is about 5263, against 3333 above.
    for (int level : highest.buildingLevels) EXPECT_LT(level, RecordValidation::MAX_LEVEL / 1.9);

    SaveClass record = highest;
    record.resetBonus = 1e12;  // a trillion-fold bonus: thousands of resets in one year
    const auto checked = RecordValidation::CheckImport(record.ToJson());
    EXPECT_FALSE(checked.problem) << checked.problem->text;
    // Level 6000 is still under MAX_LEVEL, so the refusal comes from the earnings this garage
    // would give with the large bonus, not from the level bound.
    record.buildingLevels[static_cast<size_t>(vantrel::Buildings::Garage)] = 6000;
    const auto beyond = RecordValidation::CheckImport(record.ToJson());
    ASSERT_TRUE(beyond.problem);
    EXPECT_EQ(beyond.problem->member, "GarageLvl") << beyond.problem->text;
}

// What a game writes, read back off its store.
std::string SavedBy(testsupport::GameWorld& game) {
    // Goes through the save controller's own writing and reading with its own key, so the text
    // checked is what a real load would get.
    vantrel::SaveController::Instance()->Save(false, false);
    return *vantrel::SaveController::ReadText(game.world.prefs(), vantrel::SaveController::KEY_MANUAL,
                                              vantrel::SaveController::Instance()->scrambleKey);
}

TEST(RecordValidation, EveryRecordTheGameWritesPasses) {
    // Declared outside the blocks because each game ends with its block. The first world is gone
    // before the second starts, so the Instance calls find the second.
    std::string fresh, played;
    {
        testsupport::GameWorld game;
        game.StartUp();
        fresh = SavedBy(game);
    }
    {
        testsupport::GameWorld game;
        game.StartUp();
        auto& registry = *vantrel::StateController::Instance();
        registry.NamedPart(vantrel::Parts::Diffuser)->SetLevel(40);
        registry.Garage->SetLevel(60);
        registry.NamedSponsor(19)->SetLevel(30);
        registry.NamedPerson(35)->bought = true;
        auto& controller = *vantrel::GameController::Instance();
        controller.year = 2017;
        controller.resetBonus = 10;
        controller.yearMultiplier = 5.5;
        // The levels were set directly, so the rates are recalculated before the save to match
        // them.
        vantrel::MoneyController::Instance()->RecalculateEverything();
        game.Run(2);
        played = SavedBy(game);
    }
    for (const std::string& text : {fresh, played}) {
        const auto checked = RecordValidation::CheckImport(text);
        EXPECT_FALSE(checked.problem) << checked.problem->text;
    }
}

// Seven members are broken in different ways: null, too large, a wrong type, negative, a list in
// place of an object and an unknown goal. The year, bonus and multiplier are also outside what an
// import accepts, but they must come through unchanged and unreported.
TEST(RecordValidation, RepairGivesWhatTheLoadCannotUseItsDefaultAndLeavesTheMigrationsAlone) {
    Json json = Json::parse(PlayedRecord().ToJson());
    json["RP"] = nullptr;
    // Finite as a double, but the lap record is a float and cannot hold it.
    json["trackRecord"] = 1e300;
    json["music"] = "loud";
    json["GarageLvl"] = 2147483647;
    json["PaintJobNumber"] = -1;
    json["Stats"] = Json::array();
    json["questData"]["currentQuest"]["goalType"] = 8;
    // The load migrates these three itself.
    json["year"] = 1999;
    json["resetBonus"] = 0;
    json["yearMultiplier"] = 0.5;
    const std::vector<RecordValidation::Problem> repaired = RecordValidation::Repair(json);
    std::vector<std::string> members;
    for (const auto& problem : repaired) members.push_back(problem.member);
    // The order is not the one in which the members were broken: GarageLvl comes before
    // trackRecord although it was changed later.
    EXPECT_EQ(members, (std::vector<std::string>{"RP", "GarageLvl", "PaintJobNumber", "Stats", "trackRecord",
                                                 "music", "questData.currentQuest.goalType"}));
    const SaveClass fresh;
    EXPECT_EQ(json["RP"], 0.0);
    // Read back as a float, because the default is a float and the JSON holds a double.
    EXPECT_EQ(json["trackRecord"].get<float>(), fresh.trackRecord);
    EXPECT_EQ(json["music"], 1.0);
    EXPECT_EQ(json["GarageLvl"], 0);
    EXPECT_EQ(json["PaintJobNumber"], 0);
    // A block of the wrong type is replaced whole, so it is compared with the block that a new
    // record writes.
    EXPECT_EQ(json["Stats"], Json::parse(SaveClass().ToJson())["Stats"]);
    EXPECT_EQ(json["questData"]["currentQuest"]["goalType"], 0);
    EXPECT_EQ(json["year"], 1999);
    EXPECT_EQ(json["resetBonus"], 0);
    EXPECT_EQ(json["yearMultiplier"], 0.5);
    // The second pass runs with the year at 1999 and the bonus at 0 still in place, so it also
    // shows that these are not counted as problems.
    EXPECT_TRUE(RecordValidation::Repair(json).empty()) << "a repaired record needs no more";
}

}  // namespace
