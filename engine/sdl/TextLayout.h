// Line breaking for labels: between words, or between any two characters of CJK text, which has
// no spaces to break at. Pure code: the measuring is passed in.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

class TextLayout {
public:
    static std::u32string DecodeUtf8(std::string_view text);
    static std::string EncodeUtf8(std::u32string_view text);
    // Korean syllables, Chinese and Japanese characters and their punctuation.
    static bool IsCjk(char32_t c);

    using Measure = std::function<int(std::u32string_view)>;
    // Lines no wider than maxWidth (0: no limit) except where one word alone is wider. Newlines
    // always break; the spaces at a break are dropped.
    static std::vector<std::u32string> BreakLines(std::u32string_view text, int maxWidth,
                                                  const Measure& measure);
};

}  // namespace engine::sdl
