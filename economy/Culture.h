// The player's number culture: the digit-group and decimal separators every displayed amount uses.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// A small value; the game never changes the process's culture, so Current() is read once.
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
    // The process's culture, read from the environment on first use.
    static const Culture& Current();
};

}  // namespace vantrel
