// Line breaking for labels: between words (Korean ones too, which are spaced like Latin ones), or
// between any two Chinese or Japanese characters, which have no spaces to break at; closing
// punctuation never begins a line and an opening bracket never ends one. Pure code: the measuring
// is passed in.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

class TextLayout {
public:
    static std::u32string DecodeUtf8(std::string_view text);
    // The same into `out`, reusing its room: a label that changes every frame allocates nothing.
    static void DecodeUtf8(std::string_view text, std::u32string& out);
    static std::string EncodeUtf8(std::u32string_view text);
    // Korean syllables, Chinese and Japanese characters and their punctuation.
    static bool IsCjk(char32_t c);
    // Korean letters: syllables and jamo.
    static bool IsHangul(char32_t c);

    // One line of a text: characters [begin, end) of it, the spaces at a break left out.
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0.0f;
    };
    using Advance = std::function<float(char32_t)>;
    // The same rule as BreakLines for a text measured by adding the advances of its characters,
    // into `lines` (cleared first; nothing is allocated once it has room).
    static void BreakLines(std::u32string_view text, float maxWidth, const Advance& advance,
                           std::vector<Line>& lines);

    using Measure = std::function<int(std::u32string_view)>;
    // Lines no wider than maxWidth (0: no limit) except where one word alone is wider; a Korean word
    // wider than a whole line starts a line and is parted between its syllables. Newlines always
    // break; the spaces at a break are dropped.
    static std::vector<std::u32string> BreakLines(std::u32string_view text, int maxWidth,
                                                  const Measure& measure);
};

}  // namespace engine::sdl
