#include "engine/localization/TextCase.h"

namespace engine {

namespace {

// The capital of one code point, or the code point itself when it has none.
char32_t Upper(char32_t c, bool turkic) {
    if (c >= U'a' && c <= U'z') return turkic && c == U'i' ? U'\u0130' : c - 0x20;
    if (c < 0x80) return c;
    if (c == U'\u00FF') return U'\u0178';                         // ÿ
    if (c >= 0xE0 && c <= 0xFE) return c == 0xF7 ? c : c - 0x20;  // à…þ but ÷
    if (c == U'\u0131') return U'I';                              // dotless ı
    // Latin Extended-A pairs its letters capital first, except in the two runs where the pairs
    // start at an odd code point (Ĺ…ň and Ź…ž).
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 0 ? c - 1 : c;
    if (c == U'\u0149') return c;  // ŉ has no one-letter capital
    if (c >= 0x100 && c <= 0x177) return c % 2 == 1 ? c - 1 : c;
    if (c == U'\u03C2') return U'\u03A3';           // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;  // α…ϋ
    if (c == U'\u03AC') return U'\u0386';
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;  // έ ή ί
    if (c == U'\u03CC') return U'\u038C';
    if (c == U'\u03CD' || c == U'\u03CE') return c - 0x3F;  // ύ ώ
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;          // а…я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;          // ѐ…џ (і, ї, є)
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) return c % 2 == 1 ? c - 1 : c;  // ґ
    return c;
}

// Decodes the code point at `i` and moves past it. A malformed byte gives 0xFFFFFFFF and moves
// on by that one byte only.
char32_t Decode(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + length > s.size()) {
        ++i;
        return 0xFFFFFFFF;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFFFFFF;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string TextCase::ToUpper(std::string_view utf8, std::string_view languageCode) {
    const bool turkic = languageCode == "tr" || languageCode == "az";
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        const char32_t c = Decode(utf8, i);
        if (c == 0xFFFFFFFF)
            out += utf8[start];
        else
            Encode(Upper(c, turkic), out);
    }
    return out;
}

}  // namespace engine
