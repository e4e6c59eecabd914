/*
 * Checks how saved text becomes JSON. Parse refuses text that is too large or too deeply nested
 * before parsing it, and reports refusals through a discarded json and a problem text. In text it
 * accepts, a number too large for a double stays readable through OverflowedNumber, and the first
 * repeated member is named in repeated.
 */
#include "flow/RecordText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vantrel::RecordText;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(RecordText, NestingUpToTheBoundParsesAndDeeperIsRefusedBeforeParsing) {
    EXPECT_FALSE(RecordText::Parse(Nested(RecordText::MAX_DEPTH)).json.is_discarded());
    for (int depth : {RecordText::MAX_DEPTH + 1, 100000}) {
        const auto parsed = RecordText::Parse(Nested(depth));
        EXPECT_TRUE(parsed.json.is_discarded()) << depth;
        EXPECT_EQ(parsed.problem, "nests deeper than 64 levels") << depth;
    }
    // Brackets inside texts are no nesting, an escaped quote does not end a text, and a closing
    // bracket frees its level for the next one.
    const std::string inText = R"({"a": "\")" + std::string(200, '[') + R"(", "b": [[1]], "c": [[2]]})";
    // The value of "a" is an escaped quote and 200 opening brackets, 201 characters in all. Had
    // the quote ended the text, the brackets would count as nesting and the whole would be
    // refused.
    const auto parsed = RecordText::Parse(inText);
    ASSERT_FALSE(parsed.json.is_discarded()) << parsed.problem;
    EXPECT_EQ(parsed.json["a"].get<std::string>().size(), 201u);
    const std::string mixed = "{\"a\":" + std::string(RecordText::MAX_DEPTH - 1, '[') +
                              std::string(RecordText::MAX_DEPTH - 1, ']') + "}";
    EXPECT_FALSE(RecordText::Parse(mixed).json.is_discarded()) << "an object and 63 lists make 64";
    // The object takes one level and the lists 64, which makes 65.
    EXPECT_TRUE(RecordText::Parse("{\"a\":" + Nested(RecordText::MAX_DEPTH) + "}").json.is_discarded());
}

TEST(RecordText, ANumberBeyondADoubleCostsOnlyItsOwnMember) {
    const std::string huge = "1" + std::string(400, '0');
    const auto parsed = RecordText::Parse(R"({"RP": 1e999, "Money": 5, "a": -1E+999, "b": )" + huge +
                                          R"(, "c": 1e-999, "d": 1.7976931348623157e308, "e": "1e999",
                                             "f": [0.00001e310, 0.5e309, 12.5e-2]})");
    ASSERT_FALSE(parsed.json.is_discarded()) << parsed.problem;
    const auto& json = parsed.json;
    EXPECT_EQ(RecordText::OverflowedNumber(json["RP"]), "1e999");
    EXPECT_EQ(json["Money"], 5);
    EXPECT_EQ(RecordText::OverflowedNumber(json["a"]), "-1E+999");
    EXPECT_EQ(RecordText::OverflowedNumber(json["b"]), huge);
    EXPECT_EQ(json["c"], 0.0) << "too small is 0, which the parser takes";
    EXPECT_EQ(json["d"], 1.7976931348623157e308) << "the largest double itself is no overflow";
    EXPECT_EQ(json["e"], "1e999") << "a text is left alone";
    EXPECT_FALSE(RecordText::OverflowedNumber(json["e"]));
    EXPECT_EQ(json["f"][0], 1e305) << "the digits after the point count too";
    // The value decides, not the exponent alone: 0.5e309 is 5e308, above the largest double, while
    // 0.00001e310 is only 1e305.
    EXPECT_EQ(RecordText::OverflowedNumber(json["f"][1]), "0.5e309");
    EXPECT_EQ(json["f"][2], 0.125);
}

// A repeat is named by its dotted path. In the second text both "taps" and "RP" repeat, and the
// one met first is reported.
TEST(RecordText, NamesTheFirstMemberGivenTwiceInOneObject) {
    EXPECT_EQ(RecordText::Parse(R"({"RP": 1, "Money": 2, "RP": 3})").repeated, "RP");
    EXPECT_EQ(
        RecordText::Parse(R"({"Stats": {"taps": 1, "maxRPs": 0, "taps": 2}, "RP": 1, "RP": 1})").repeated,
        "Stats.taps");
    EXPECT_EQ(RecordText::Parse(R"({"a": [{"b": 1}, {"b": 2}], "b": {"b": 3}})").repeated, "")
        << "the same name in different objects is no repeat";
}

TEST(RecordText, ATextLargerThanTheBoundIsRefusedUnparsed) {
    std::string text = "{}";
    // Trailing spaces are valid JSON, so only the length can decide. A text of exactly MAX_BYTES
    // still passes.
    text.resize(RecordText::MAX_BYTES, ' ');
    EXPECT_FALSE(RecordText::Parse(text).json.is_discarded());
    text += ' ';
    const auto parsed = RecordText::Parse(text);
    EXPECT_TRUE(parsed.json.is_discarded());
    EXPECT_EQ(parsed.problem, "is larger than 1 MiB");
    EXPECT_EQ(RecordText::Parse("{broken").problem, "is not JSON");
}

}  // namespace
