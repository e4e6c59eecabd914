// The player's language as the system locale names it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DeviceLocale {
    // The language's English name, written as one word: "English", "Portuguese",
    // "ChineseTraditional" (Taiwan, Hong Kong, Macao), "ChineseSimplified" (mainland China,
    // Singapore), "Chinese" (no region); "Unknown" when the locale names no language we know.
    std::string systemLanguage = "Unknown";
    // The culture as language-REGION ("pt-BR", "en-GB", "zh-TW") or the bare language ("de");
    // none when the locale names no culture at all ("C", "POSIX", unset, malformed).
    std::optional<std::string> cultureCode;

    // From a POSIX locale name: language[_TERRITORY][.codeset][@modifier], such as "pt_BR.UTF-8".
    static DeviceLocale FromLocaleName(std::string_view name);
    // From the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, as the C library
    // chooses the language of messages.
    static DeviceLocale FromEnvironment();
};

}  // namespace engine
