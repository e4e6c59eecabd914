// The player's number culture: the digit-group and decimal separators every displayed amount uses.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// A small value. The device's numeric locale is read once; which culture amounts are shown in
// follows the game's language.
struct Culture {
    std::string groupSeparator = ",";  // every three integer digits
    std::string decimalSeparator = ".";

    // "1,234.50": what the C and POSIX locales and unknown names give.
    static Culture Invariant() { return {}; }
    // From the numeric conventions of an installed locale ("de_DE.UTF-8" gives "." and ",");
    // Invariant() for C, POSIX, an empty name or a locale the system does not have.
    static Culture FromLocaleName(std::string_view name);
    // The numeric locale a desktop program is given: LC_ALL, else LC_NUMERIC, else LANG, the first
    // that is set and not empty; "" when none is.
    static std::string LocaleNameFromEnvironment();
    // The separators players of a game language ("de", "zh-TW") expect: "1.234,5" in German,
    // "1 234,5" (no-break spaces) in Polish, Russian, Ukrainian and French; Invariant() for the
    // rest and for codes the game does not have.
    static Culture ForLanguage(std::string_view code);
    // The culture amounts are shown in for a game language on a device of that locale: the
    // device's where the locale is installed and of that language (a Swiss German desktop keeps
    // its apostrophes), the language's own otherwise (German picked on an English desktop).
    static Culture Shown(std::string_view code, std::string_view deviceLocale);
    // The device's own culture, read from the environment on first use.
    static const Culture& Device();
    // What amounts are shown in: Shown() for the current world's language and the device's locale;
    // the device's culture when there is no world or no language is chosen yet.
    static const Culture& Current();
};

}  // namespace vantrel
