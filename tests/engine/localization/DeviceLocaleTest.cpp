/*
 * Checks how a locale name becomes a language name and a culture code, and which environment
 * variable supplies that name. The first test feeds names in directly, while the second sets the
 * variables for its own duration and reads them through FromEnvironment.
 */
#include "engine/localization/DeviceLocale.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "tests/support/ScopedEnv.h"

namespace {

using engine::DeviceLocale;
using testsupport::ScopedEnv;

TEST(DeviceLocale, ReadsLanguageAndCultureFromALocaleName) {
    struct Case {
        const char* locale;
        const char* language;
        std::optional<std::string> culture;
    };
    // The encoding after a dot and the modifier after an @ are dropped, and the underscore becomes
    // a hyphen: pt_BR.UTF-8 gives pt-BR. Chinese is split by region, and a bare zh stays plain
    // Chinese. Names without a usable language give no culture at all.
    const Case cases[] = {
        {"pt_BR.UTF-8", "Portuguese", "pt-BR"},
        {"en_GB.utf8", "English", "en-GB"},
        {"sv_SE.UTF-8", "Swedish", "sv-SE"},
        {"de_DE@euro", "German", "de-DE"},
        {"fr", "French", "fr"},
        {"es_419.UTF-8", "Spanish", "es-419"},
        {"nb_NO.UTF-8", "Norwegian", "nb-NO"},
        {"zh_TW.UTF-8", "ChineseTraditional", "zh-TW"},
        {"zh_HK.Big5", "ChineseTraditional", "zh-HK"},
        {"zh_CN.GB2312", "ChineseSimplified", "zh-CN"},
        {"zh_SG", "ChineseSimplified", "zh-SG"},
        {"zh", "Chinese", "zh"},
        {"ko_KR.EUC-KR", "Korean", "ko-KR"},
        {"xh_ZA.UTF-8", "Unknown", "xh-ZA"},  // a culture, but no language name we know
        {"C", "Unknown", std::nullopt},
        {"C.UTF-8", "Unknown", std::nullopt},
        {"POSIX", "Unknown", std::nullopt},
        {"", "Unknown", std::nullopt},
        {"../../etc", "Unknown", std::nullopt},
    };
    for (const Case& c : cases) {
        const DeviceLocale locale = DeviceLocale::FromLocaleName(c.locale);
        EXPECT_EQ(locale.systemLanguage, c.language) << c.locale;
        EXPECT_EQ(locale.cultureCode, c.culture) << c.locale;
    }
}

TEST(DeviceLocale, TakesTheFirstSetVariableAsTheCLibraryDoes) {
    ScopedEnv all("LC_ALL", "");  // empty counts as unset
    ScopedEnv messages("LC_MESSAGES", "it_IT.UTF-8");
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(DeviceLocale::FromEnvironment().cultureCode, "it-IT");
    {
        // Lasts only for this block; afterwards LC_ALL is empty again and the checks below depend
        // on the other two.
        ScopedEnv override("LC_ALL", "pl_PL.UTF-8");
        EXPECT_EQ(DeviceLocale::FromEnvironment().cultureCode, "pl-PL");
    }
    ScopedEnv noMessages("LC_MESSAGES", nullptr);
    EXPECT_EQ(DeviceLocale::FromEnvironment().systemLanguage, "German");
    ScopedEnv noLang("LANG", nullptr);
    EXPECT_EQ(DeviceLocale::FromEnvironment().cultureCode, std::nullopt);
}

}  // namespace
