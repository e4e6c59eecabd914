#include "economy/Culture.h"

#include <langinfo.h>
#include <locale.h>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/World.h"

namespace vantrel {

namespace {

// The language part of a locale name or a language code: "de" of "de_CH.UTF-8" and of "de".
std::string_view LanguageOf(std::string_view name) { return name.substr(0, name.find_first_of("_-.@")); }

// The numeric conventions of an installed locale; nothing for C, POSIX and the locales the system
// does not have.
std::optional<Culture> Installed(std::string_view name) {
    const std::string locale(name);
    // The C locale has no group separator at all; amounts still read better grouped.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return std::nullopt;
    locale_t numeric = newlocale(LC_NUMERIC_MASK, locale.c_str(), static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) return std::nullopt;
    std::string group = nl_langinfo_l(THOUSEP, numeric);
    std::string radix = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    Culture culture;
    culture.groupSeparator = std::move(group);
    if (!radix.empty()) culture.decimalSeparator = std::move(radix);
    return culture;
}

}  // namespace

Culture Culture::FromLocaleName(std::string_view name) { return Installed(name).value_or(Invariant()); }

std::string Culture::LocaleNameFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return {};
}

Culture Culture::ForLanguage(std::string_view code) {
    // Spaces that never break, so a line never ends inside an amount.
    static constexpr std::string_view kNoBreakSpace = "\u00A0";
    static constexpr std::string_view kNarrowNoBreakSpace = "\u202F";  // the French habit
    const std::string_view language = LanguageOf(code);
    for (std::string_view dots : {"de", "nl", "it", "pt", "es", "tr", "id"})
        if (language == dots) return {".", ","};
    for (std::string_view spaces : {"pl", "ru", "uk"})
        if (language == spaces) return {std::string(kNoBreakSpace), ","};
    if (language == "fr") return {std::string(kNarrowNoBreakSpace), ","};
    return Invariant();
}

Culture Culture::Shown(std::string_view code, std::string_view deviceLocale) {
    if (LanguageOf(deviceLocale) == LanguageOf(code))
        if (std::optional<Culture> device = Installed(deviceLocale)) return *device;
    return ForLanguage(code);
}

const Culture& Culture::Device() {
    static const Culture device = FromLocaleName(LocaleNameFromEnvironment());
    return device;
}

const Culture& Culture::Current() {
    engine::World* world = engine::World::Current();
    if (world == nullptr) return Device();
    const std::string& code = world->localization().language();
    if (code.empty()) return Device();
    // Amounts are formatted many times a frame: the culture is worked out once per language.
    static std::string shownFor;
    static Culture shown;
    if (code != shownFor) {
        shown = Shown(code, LocaleNameFromEnvironment());
        shownFor = code;
    }
    return shown;
}

}  // namespace vantrel
