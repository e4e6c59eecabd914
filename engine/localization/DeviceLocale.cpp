/*
 * Works out the player's language and culture from a POSIX locale name. FromEnvironment picks the
 * variable and FromLocaleName does the parsing: it cuts the name into language and territory,
 * checks the shape of each, normalises their case and looks up the language's name. A part that
 * does not fit is dropped rather than reported, so the caller always gets a usable value, at worst
 * the defaults.
 */
#include "engine/localization/DeviceLocale.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// ISO 639 language codes and the names the game's language choice looks for.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},     {"hi", "Hindi"},         {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
    {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

// These four handle ASCII only and do not depend on the C locale, unlike their <cctype>
// counterparts, which are also undefined for negative char values.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Expects the territory in upper case; an empty or unlisted one gives the plain name.
std::string ChineseName(std::string_view territory) {
    if (territory == "TW" || territory == "HK" || territory == "MO") return "ChineseTraditional";
    if (territory == "CN" || territory == "SG") return "ChineseSimplified";
    return "Chinese";
}

}  // namespace

DeviceLocale DeviceLocale::FromLocaleName(std::string_view name) {
    // "pt_BR.UTF-8" becomes "pt_BR" here, then splits into "pt" and "BR", giving "pt-BR" and
    // "Portuguese". Without a separator, find_first_of returns npos and substr takes the whole
    // name as the language.
    name = name.substr(0, name.find_first_of(".@"));
    const size_t separator = name.find_first_of("_-");
    const std::string_view languagePart = name.substr(0, separator);
    const std::string_view territoryPart =
        separator == std::string_view::npos ? std::string_view{} : name.substr(separator + 1);

    DeviceLocale locale;
    if (languagePart.size() < 2 || languagePart.size() > 3 ||
        !std::all_of(languagePart.begin(), languagePart.end(), IsLetter))
        return locale;  // "C", "POSIX", empty or malformed
    std::string language(languagePart);
    std::transform(language.begin(), language.end(), language.begin(), Lower);

    std::string territory;
    // A territory is two letters or three digits, as in "es-419". Anything else is ignored while
    // the language is kept: "zh_Hans_CN" leaves "Hans_CN", which fits neither, so the culture is
    // "zh" and the name "Chinese".
    const bool letters =
        territoryPart.size() == 2 && std::all_of(territoryPart.begin(), territoryPart.end(), IsLetter);
    const bool digits =
        territoryPart.size() == 3 && std::all_of(territoryPart.begin(), territoryPart.end(), IsDigit);
    if (letters || digits) {
        territory.assign(territoryPart);
        std::transform(territory.begin(), territory.end(), territory.begin(), Upper);
    }

    locale.cultureCode = territory.empty() ? language : language + "-" + territory;
    if (language == "zh") {
        locale.systemLanguage = ChineseName(territory);
    } else {
        // A well-formed code that is not in the table, such as "fil", keeps "Unknown" as its name
        // but still has its culture code.
        for (const auto& [code, languageName] : kLanguageNames)
            if (code == language) locale.systemLanguage = std::string(languageName);
    }
    return locale;
}

DeviceLocale DeviceLocale::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides even if it names no language: LC_ALL=C with
        // LANG=de_DE gives the defaults, not German.
        if (value != nullptr && value[0] != '\0') return FromLocaleName(value);
    }
    return {};
}

}  // namespace engine
