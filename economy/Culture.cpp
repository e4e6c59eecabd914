/*
 * Turns the locale named in the environment into number separators, querying a temporary locale
 * object so the process's own locale stays untouched.
 */
#include "economy/Culture.h"

#include <langinfo.h>
#include <locale.h>
#include <clocale>
#include <cstdlib>
#include <utility>

namespace vantrel {

Culture Culture::FromLocaleName(std::string_view name) {
    const std::string locale(name);
    // The C locale has no group separator at all; amounts still read better grouped.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return Invariant();
    locale_t numeric = newlocale(LC_NUMERIC_MASK, locale.c_str(), static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) return Invariant();
    // Both strings are copied before freelocale, which may invalidate the pointers nl_langinfo_l
    // returns.
    std::string group = nl_langinfo_l(THOUSEP, numeric);
    std::string radix = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    Culture culture;
    culture.groupSeparator = std::move(group);
    // An empty radix keeps the default "."; an empty group separator is taken as is, leaving
    // digits ungrouped.
    if (!radix.empty()) culture.decimalSeparator = std::move(radix);
    return culture;
}

std::string Culture::LocaleNameFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return {};
}

const Culture& Culture::Current() {
    // Initialised once, even with concurrent first callers; later environment changes go unseen.
    static const Culture current = FromLocaleName(LocaleNameFromEnvironment());
    return current;
}

}  // namespace vantrel
