#include "engine/sdl/TextLayout.h"

#include <algorithm>

namespace engine::sdl {

std::u32string TextLayout::DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    DecodeUtf8(text, out);
    return out;
}

void TextLayout::DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            // A broken sequence shows as the replacement character instead of cutting the text.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t c = extra == 0   ? lead
                     : extra == 1 ? (lead & 0x1F)
                     : extra == 2 ? (lead & 0x0F)
                                  : (lead & 0x07);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
}

std::string TextLayout::EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool TextLayout::IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool TextLayout::IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

namespace {

// Chinese and Japanese characters, which may be parted anywhere; Korean words, spaced like Latin
// ones, may not.
bool BreaksAnywhere(char32_t c) { return TextLayout::IsCjk(c) && !TextLayout::IsHangul(c); }

bool EndsWord(char32_t c) { return c == U' ' || c == U'\n' || BreaksAnywhere(c); }

// Closing punctuation, and the marks and small kana that belong to the character before them:
// never the first of a line.
bool ClosesLine(char32_t c) {
    constexpr std::u32string_view kClosing =
        U"、。，．・：；？！）］｝〕〉》」』】〙〗〛〞〟｠｡｣､ー…‥々〻ゝゞヽヾ"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"’”»›),.:;?!]}%％";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Opening brackets and quotation marks: never the last of a line.
bool OpensLine(char32_t c) {
    constexpr std::u32string_view kOpening = U"（［｛〔〈《「『【〘〖〚〝｟｢‘“«‹([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// The end of the piece that begins at `i` (not a space or a newline) and may not be split: a word,
// or one Chinese or Japanese character, with the opening brackets before it and the closing
// punctuation after it.
size_t PieceEnd(std::u32string_view text, size_t i) {
    size_t end = i;
    while (end + 1 < text.size() && OpensLine(text[end]) && text[end + 1] != U' ' && text[end + 1] != U'\n')
        ++end;
    ++end;
    if (!BreaksAnywhere(text[end - 1]))
        while (end < text.size() && !EndsWord(text[end])) ++end;
    while (end < text.size() && ClosesLine(text[end])) ++end;
    return end;
}

// The end of the character at `k` of a word [.., word) that must be parted, with its brackets and
// punctuation as above.
size_t SyllableEnd(std::u32string_view text, size_t k, size_t word) {
    size_t end = k;
    while (end + 1 < word && OpensLine(text[end])) ++end;
    ++end;
    while (end < word && ClosesLine(text[end])) ++end;
    return end;
}

bool HasHangul(std::u32string_view word) {
    return std::any_of(word.begin(), word.end(), [](char32_t c) { return TextLayout::IsHangul(c); });
}

}  // namespace

std::vector<std::u32string> TextLayout::BreakLines(std::u32string_view text, int maxWidth,
                                                   const Measure& measure) {
    std::vector<std::u32string> lines;
    std::u32string line;
    bool wrapped = false;  // the current line began at a wrap, not at a newline
    auto flush = [&] {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        lines.push_back(line);
        line.clear();
    };
    // One piece that may not be split, with the spaces after it: on the next line if it overflows.
    const auto add = [&](std::u32string_view piece) {
        if (maxWidth > 0 && !line.empty()) {
            std::u32string candidate = line + std::u32string(piece);
            while (!candidate.empty() && candidate.back() == U' ') candidate.pop_back();
            if (measure(candidate) > maxWidth) {
                flush();
                wrapped = true;
            }
        }
        if (line.empty()) {
            size_t skip = 0;
            while (wrapped && skip < piece.size() && piece[skip] == U' ')
                ++skip;  // no leading spaces after a wrap
            line.append(piece.substr(skip));
        } else {
            line.append(piece);
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'\n') {
            flush();
            wrapped = false;
            ++i;
            continue;
        }
        const size_t word = text[i] == U' ' ? i : PieceEnd(text, i);
        size_t end = word;
        while (end < text.size() && text[end] == U' ') ++end;
        const std::u32string_view inked = text.substr(i, word - i);
        if (maxWidth > 0 && HasHangul(inked) && measure(inked) > maxWidth) {
            // A Korean word wider than the whole line: from the start of a line, parted between
            // its syllables only where it must be.
            if (!line.empty()) {
                flush();
                wrapped = true;
            }
            for (size_t k = i; k < word;) {
                const size_t next = SyllableEnd(text, k, word);
                add(text.substr(k, (next == word ? end : next) - k));
                k = next;
            }
        } else {
            add(text.substr(i, end - i));
        }
        i = end;
    }
    if (!line.empty() || lines.empty() || (!text.empty() && text.back() == U'\n')) flush();
    return lines;
}

void TextLayout::BreakLines(std::u32string_view text, float maxWidth, const Advance& advance,
                            std::vector<Line>& lines) {
    lines.clear();
    size_t begin = 0, end = 0;
    bool hasContent = false;
    bool wrapped = false;                 // the current line began at a wrap, not at a newline
    float width = 0.0f, trailing = 0.0f;  // trailing: the spaces at the end, dropped at a break
    auto flush = [&] {
        Line line{begin, end, width - trailing};
        while (line.end > line.begin && text[line.end - 1] == U' ') --line.end;
        lines.push_back(line);
        hasContent = false;
        width = trailing = 0.0f;
    };
    const auto measure = [&](size_t from, size_t to) {
        float sum = 0.0f;
        for (size_t k = from; k < to; ++k) sum += advance(text[k]);
        return sum;
    };
    // Characters [from, word) that may not be split and the spaces [word, to) after them: on the
    // next line if they overflow.
    const auto add = [&](size_t from, size_t word, size_t to) {
        const float inked = measure(from, word), spaces = measure(word, to);
        if (maxWidth > 0.0f && hasContent) {
            const float candidate = word > from ? width + inked : width - trailing;
            if (candidate > maxWidth) {
                flush();
                wrapped = true;
            }
        }
        if (!hasContent) {
            if (wrapped && word == from) {  // no leading spaces after a wrap
                begin = end = to;
                return;
            }
            begin = from;
            width = 0.0f;
            trailing = 0.0f;
            hasContent = true;
        }
        width += inked + spaces;
        trailing = word > from ? spaces : trailing + spaces;
        end = to;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'\n') {
            flush();
            wrapped = false;
            begin = end = ++i;
            continue;
        }
        const size_t word = text[i] == U' ' ? i : PieceEnd(text, i);
        size_t pieceEnd = word;
        while (pieceEnd < text.size() && text[pieceEnd] == U' ') ++pieceEnd;
        if (maxWidth > 0.0f && HasHangul(text.substr(i, word - i)) && measure(i, word) > maxWidth) {
            // A Korean word wider than the whole line: as the rule above.
            if (hasContent) {
                flush();
                wrapped = true;
            }
            for (size_t k = i; k < word;) {
                const size_t next = SyllableEnd(text, k, word);
                add(k, next, next == word ? pieceEnd : next);
                k = next;
            }
        } else {
            add(i, word, pieceEnd);
        }
        i = pieceEnd;
    }
    if (hasContent || lines.empty() || (!text.empty() && text.back() == U'\n')) flush();
}

}  // namespace engine::sdl
