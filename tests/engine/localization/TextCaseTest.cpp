#include "engine/localization/TextCase.h"

#include <gtest/gtest.h>

namespace {

using engine::TextCase;

TEST(TextCase, CapitalisesEveryScriptOfTheTranslations) {
    struct Case {
        const char* language;
        const char* text;
        const char* upper;
    };
    for (const Case c : {
             Case{"en", "welcome back, 2x!", "WELCOME BACK, 2X!"},
             Case{"de", "größe für ß", "GRÖßE FÜR ß"},  // ß has no one-letter capital: kept
             Case{"fr", "déjà vu, ÿ", "DÉJÀ VU, Ÿ"},
             Case{"pl", "zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
             Case{"ru", "ёлка и щука", "ЁЛКА И ЩУКА"},
             Case{"uk", "ґанок, їжак, є і", "ҐАНОК, ЇЖАК, Є І"},
             Case{"tr", "şişli ığdır", "ŞİŞLİ IĞDIR"},
             Case{"en", "şişli ığdır", "ŞIŞLI IĞDIR"},
             Case{"el", "ταχύς δρόμος", "ΤΑΧΎΣ ΔΡΌΜΟΣ"},
             Case{"ko", "환영합니다 ok", "환영합니다 OK"},
             Case{"zh-CN", "欢迎回来", "欢迎回来"},
         }) {
        EXPECT_EQ(TextCase::ToUpper(c.text, c.language), c.upper) << c.language << ": " << c.text;
    }
}

TEST(TextCase, ThePairBoundariesOfLatinExtendedA) {
    // Each small letter sits one above its capital, but from an even code point in the runs Ĺ…ň and
    // Ź…ž (ĺ is U+013A, ž U+017E) and from an odd one elsewhere (ā U+0101, ŵ U+0175).
    // ÷ is no letter and ŉ has no capital.
    EXPECT_EQ(TextCase::ToUpper("ĺ ň ź ž ā ŵ ÷ Ĺ Ž ŉ ŋ"), "Ĺ Ň Ź Ž Ā Ŵ ÷ Ĺ Ž ŉ Ŋ");
}

TEST(TextCase, MalformedBytesPassThroughAndNothingIsLost) {
    const std::string broken = std::string("a\xC3") + "b\xFF" + "\xE2\x82";
    EXPECT_EQ(TextCase::ToUpper(broken), std::string("A\xC3") + "B\xFF" + "\xE2\x82");
    EXPECT_EQ(TextCase::ToUpper(""), "");
}

}  // namespace
