#include "economy/Culture.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace vantrel {

Culture Culture::FromLocaleName(std::string_view name) {
    const std::string locale(name);
    // The C locale has no group separator at all; amounts still read better grouped.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return Invariant();
    locale_t numeric = newlocale(LC_NUMERIC_MASK, locale.c_str(), static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) return Invariant();
    Culture culture;
    culture.groupSeparator = nl_langinfo_l(THOUSEP, numeric);
    culture.decimalSeparator = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    if (culture.decimalSeparator.empty()) culture.decimalSeparator = ".";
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
    static const Culture current = FromLocaleName(LocaleNameFromEnvironment());
    return current;
}

}  // namespace vantrel
