/*
 * Holds the JSON form of a saved game to its rules: which members are written and in what order,
 * which values survive a round trip, and what becomes of text that does not fit. Records go out
 * through ToJson and come back through FromJson, and the text between them is inspected with a
 * parser that keeps member order. A bad member falls back to its default, whereas text that is no
 * object, or is nested too deeply, yields no record.
 */
#include "flow/SaveClass.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using vantrel::SaveClass;
using Json = nlohmann::ordered_json;

// ordered_json lists members as they stand in the text. The plain json type sorts them by name,
// and the index checks below would then say nothing about the written order.
std::vector<std::string> MemberNames(const std::string& text) {
    std::vector<std::string> names;
    const Json json = Json::parse(text);
    for (const auto& [name, value] : json.items()) names.push_back(name);
    return names;
}

TEST(SaveClass, NewRecordWritesEveryMemberInOrderEvenWhenZero) {
    const std::vector<std::string> names = MemberNames(SaveClass().ToJson());
    // The groups add up to 123, and their sizes give the indices below: 13 members first, parts
    // from 13, buildings from 13 + 19 = 32, people from 37, sponsors from 73 and the rest from 93.
    // ASSERT stops the test on a wrong count, before an index could reach past the end.
    ASSERT_EQ(names.size(), 13u + 19 + 5 + 36 + 20 + 29u + 1);  // + the bulk-buy count
    EXPECT_EQ(names[0], "RP");
    EXPECT_EQ(names[12], "lastTimeAdShowed");
    EXPECT_EQ(names[13], "FTiresLvl");
    EXPECT_EQ(names[31], "DiffuserLvl");
    EXPECT_EQ(names[32], "GarageLvl");
    EXPECT_EQ(names[36], "OfficeLvl");
    EXPECT_EQ(names[37], "FTires1ManBought");
    EXPECT_EQ(names[55], "FTires2ManBought");
    EXPECT_EQ(names[72], "Turbo2ManBought");
    EXPECT_EQ(names[73], "S1Lvl");
    EXPECT_EQ(names[92], "S20Lvl");
    EXPECT_EQ(names[93], "PaintJobNumber");
    EXPECT_EQ(names[names.size() - 2], "tutorialData");
    EXPECT_EQ(names.back(), "bulkBuy");

    const Json json = Json::parse(SaveClass().ToJson());
    EXPECT_EQ(json["ERSLvl"], 0);
    EXPECT_EQ(json["Aerodynamics2ManBought"], false);
    EXPECT_EQ(json["cameraPos"], Json::parse(R"({"x":0.0,"y":0.0,"z":0.0})"));
    EXPECT_EQ(json["Stats"].size(), 14u + 19 + 20 + 1);
    EXPECT_EQ(json["Stats"].back(), vantrel::StatsHistory::ToJson(vantrel::StatsHistory())) << "the empty history";
    EXPECT_TRUE(json["Stats"].contains("FSuspensionTotalRPn"));
    EXPECT_EQ(json["questData"]["currentQuest"]["goalType"], 0);
    EXPECT_EQ(json["tutorialStep"], 37);
}

TEST(SaveClass, RoundTripKeepsEveryValueExactly) {
    SaveClass record;
    record.RP = 0.1;
    // Seventeen significant digits, as many as a double can need to come back from decimal text
    // bit for bit.
    record.Money = 1.2345678901234567e300;
    record.trackRecord = 61.337f;
    record.music = 0.3f;
    record.partLevels[18] = 401;
    record.buildingLevels[4] = 7;
    record.peopleBought[35] = true;
    record.sponsorLevels[0] = 3;
    record.stats.partTotalRP[1] = 1e20;
    record.stats.timeSpentInGame = 3600.25f;
    record.cameraPos = {1.5f, -2.25f, 3.0f};
    record.currCulture = "zh-TW";
    record.questData.emplace();
    record.questData->currentQuest.emplace().goalType = vantrel::QuestGoalType::WaitingForQuest;
    record.questData->currentQuest->description = "Tap the car 50 times — \"quickly\"";
    record.tutorialData.emplace();
    record.tutorialData->currentTutorialStep = vantrel::NewTutorialSteps::LetsDrive;

    const auto back = SaveClass::FromJson(record.ToJson());
    ASSERT_TRUE(back);
    // Equal texts cover the members not checked one by one. The direct checks that follow catch a
    // value lost while writing, which both texts would lack alike.
    EXPECT_EQ(back->ToJson(), record.ToJson());
    EXPECT_EQ(back->RP, 0.1);
    EXPECT_EQ(back->Money, 1.2345678901234567e300);
    EXPECT_EQ(back->trackRecord, 61.337f);
    EXPECT_EQ(back->partLevels[18], 401);
    EXPECT_TRUE(back->peopleBought[35]);
    EXPECT_EQ(back->questData->currentQuest->goalType, vantrel::QuestGoalType::WaitingForQuest);
    EXPECT_EQ(back->tutorialData->currentTutorialStep, vantrel::NewTutorialSteps::LetsDrive);
}

TEST(SaveClass, ReadingKeepsDefaultsForWhatIsAbsentOrMistyped) {
    const auto old = SaveClass::FromJson(
        R"({"RP": 5, "year": "2016", "FTiresLvl": 3.0, "GarageLvl": 1e12, "unknownMember": [1, 2], "Stats": {"taps": 9}})");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->RP, 5.0);
    EXPECT_EQ(old->year, 0);              // a text where a number belongs is ignored
    EXPECT_EQ(old->partLevels[0], 3);     // 3.0 is read as 3
    EXPECT_EQ(old->buildingLevels[0], 0); // beyond an int: ignored
    EXPECT_EQ(old->stats.taps, 9);
    // Absent members keep the defaults of a fresh record, several of which are not zero.
    EXPECT_EQ(old->trackRecord, 9999.999f);
    EXPECT_EQ(old->tutorialStep, 37);
    EXPECT_EQ(old->music, 1.0f);
    EXPECT_TRUE(old->fps30);
    EXPECT_TRUE(old->snow);
    // Nested records missing from the text read as empty ones.
    ASSERT_TRUE(old->questData && old->tutorialData);
    EXPECT_EQ(old->questData->currentQuestCounter, 0);
    EXPECT_EQ(old->tutorialData->currentTutorialStep, vantrel::NewTutorialSteps::Greetings);
}

TEST(SaveClass, TextThatIsNotAnObjectIsNoRecord) {
    for (const char* text : {"", "[1,2]", "{\"RP\": 1", "null", "42"}) EXPECT_FALSE(SaveClass::FromJson(text)) << text;
}

}  // namespace

namespace {

// JSON has no infinity or NaN, and the library prints null for them, so such values have to be
// replaced before the text is made.
TEST(SaveClass, ANumberThatIsNotFiniteIsWrittenAsItsDefaultNeverAsNull) {
    SaveClass record;
    record.RP = std::numeric_limits<double>::infinity();
    record.Money = std::nan("");
    record.trackRecord = -std::numeric_limits<float>::infinity();
    record.music = std::nanf("");
    record.stats.sponsorTotalMoney[19] = std::numeric_limits<double>::infinity();
    record.questData.emplace().currentQuest.emplace().rpReward = std::nan("");
    record.cameraPos.y = std::numeric_limits<float>::infinity();
    const std::string text = record.ToJson();
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    const Json json = Json::parse(text);
    EXPECT_EQ(json["RP"], 0.0);
    EXPECT_EQ(json["Money"], 0.0);
    EXPECT_EQ(json["trackRecord"].get<float>(), 9999.999f);
    EXPECT_EQ(json["music"], 1.0);
    EXPECT_EQ(json["Stats"]["S20TotalMoney"], 0.0);
    EXPECT_EQ(json["questData"]["currentQuest"]["rpReward"], 0.0);
    EXPECT_EQ(json["cameraPos"]["y"], 0.0);
}

TEST(SaveClass, ReadingNeverNarrowsAValueItsFieldCannotHold) {
    std::vector<std::string> repaired;
    // 1e300 and -3.5e38 lie beyond the float limit of about 3.4e38, and 18446744073709551615 is
    // 2^64 - 1, beyond an int.
    const auto read = SaveClass::FromJson(
        R"({"trackRecord": 1e300, "cameraPos": {"x": -3.5e38, "y": 2}, "FTiresLvl": 18446744073709551615, "RP": 1e999})",
        &repaired);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->trackRecord, 9999.999f);
    EXPECT_EQ(read->cameraPos.x, 0.0f);
    EXPECT_EQ(read->cameraPos.y, 2.0f);
    EXPECT_EQ(read->partLevels[0], 0) << "not the -1 the largest unsigned wraps to";
    EXPECT_EQ(read->RP, 0.0) << "a number beyond a double costs its member, not the record";
    // trackRecord, cameraPos.x, FTiresLvl and RP are reported; cameraPos.y fits its field, and
    // absent members do not count as repairs.
    EXPECT_EQ(repaired.size(), 4u);
    EXPECT_FALSE(SaveClass::FromJson("{\"RP\": 1, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}"))
        << "too deep to be a record";
}

}  // namespace
