#include "engine/sdl/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using engine::sdl::TextLayout;

// Every character 10 pixels wide.
int Fixed(std::u32string_view text) { return static_cast<int>(text.size()) * 10; }

struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

// The lines of both breakers, the one that measures whole lines and the one that adds advances.
void ExpectLines(const Case& c) {
    std::vector<std::string> got;
    for (const auto& line : TextLayout::BreakLines(TextLayout::DecodeUtf8(c.text), c.width, Fixed))
        got.push_back(TextLayout::EncodeUtf8(line));
    EXPECT_EQ(got, c.lines) << c.text << " at " << c.width;
    // The same lines from added advances, as the glyph layout breaks them.
    const std::u32string text = TextLayout::DecodeUtf8(c.text);
    std::vector<TextLayout::Line> spans;
    TextLayout::BreakLines(
        text, static_cast<float>(c.width), [](char32_t) { return 10.0f; }, spans);
    got.clear();
    for (const TextLayout::Line& line : spans) {
        const std::u32string_view piece = std::u32string_view(text).substr(line.begin, line.end - line.begin);
        got.push_back(TextLayout::EncodeUtf8(piece));
        EXPECT_EQ(line.width, static_cast<float>(Fixed(piece))) << c.text << " at " << c.width;
    }
    EXPECT_EQ(got, c.lines) << c.text << " at " << c.width << ", from advances";
}

TEST(TextLayout, BreaksBetweenWordsOrAnywhereInCjk) {
    const Case cases[] = {
        {"Tap the car", 0, {"Tap the car"}},
        {"Tap the car", 80, {"Tap the", "car"}},
        {"Tap the car", 110, {"Tap the car"}},
        {"Research points", 50, {"Research", "points"}},  // a word wider than the line stays whole
        {"one\ntwo", 0, {"one", "two"}},
        {"  indented\n  too", 0, {"  indented", "  too"}},
        {"차를 누르세요", 40, {"차를", "누르세요"}},
        {"你好世界", 20, {"你好", "世界"}},
        {"RP 你好", 40, {"RP 你", "好"}},
        {"", 100, {""}},
        {"Tap   the car", 70, {"Tap", "the car"}},  // the spaces at a break are dropped
        {"end\n", 0, {"end", ""}},
    };
    for (const Case& c : cases) ExpectLines(c);
}

// Korean is spaced like Latin text: its lines break between words, and inside one only where the
// word alone is wider than the line. Ten pixels a character.
TEST(TextLayout, BreaksKoreanBetweenWords) {
    const Case cases[] = {
        {"계약하고 싶어요", 60, {"계약하고", "싶어요"}},
        {"수익이 가득 차면 알림", 80, {"수익이 가득", "차면 알림"}},  // room for one more syllable
        {"가나다 라마바", 30, {"가나다", "라마바"}},                  // exactly the line's width: whole
        {"가 나다라마", 30, {"가", "나다라", "마"}},                  // too wide: a line of its own, parted
        {"나다라마바사아 가", 30, {"나다라", "마바사", "아 가"}},
        {"RP를 얻었습니다", 60, {"RP를", "얻었습니다"}},
        {"점수 你好", 40, {"점수 你", "好"}},  // Chinese characters beside it still break anywhere
    };
    for (const Case& c : cases) ExpectLines(c);
}

// Closing punctuation goes with the character before it and an opening bracket with the one after
// it, so no line begins with "、" or ends with "「".
TEST(TextLayout, PunctuationStaysWithItsNeighbour) {
    const Case cases[] = {
        {"你好。", 20, {"你", "好。"}},
        {"是嗎？對，", 20, {"是", "嗎？", "對，"}},
        {"他說「你好」", 30, {"他說", "「你", "好」"}},
        {"他說“好”", 30, {"他說", "“好”"}},
        {"你好」。", 20, {"你", "好」。"}},  // however wide the marks make it
        {"（好）你", 20, {"（好）", "你"}},
        {"RP、你好", 20, {"RP、", "你好"}},
        {"零件，", 30, {"零件，"}},        // exactly the line's width
        {"가나다!", 30, {"가나", "다!"}},  // a Korean word parted keeps its mark
        {"「가나다라」", 30, {"「가나", "다라」"}},
    };
    for (const Case& c : cases) ExpectLines(c);
}

TEST(TextLayout, Utf8RoundTripsAndBrokenBytesBecomeReplacements) {
    const std::string mixed = "Добро 안녕 你好 €";
    EXPECT_EQ(TextLayout::EncodeUtf8(TextLayout::DecodeUtf8(mixed)), mixed);
    EXPECT_EQ(TextLayout::DecodeUtf8("a\xE2\x82"), std::u32string(U"a\uFFFD\uFFFD"));
    EXPECT_EQ(TextLayout::DecodeUtf8("\xFF"
                                     "b"),
              std::u32string(U"\uFFFDb"));
}

}  // namespace
