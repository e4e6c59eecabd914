// The languages the options panel offers, by code, for tests run once in each of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/LanguageController.h"

namespace testsupport {

// Every code of the picker, in its order, but `except` (when one is named).
inline std::vector<std::string> ShippedLanguages(std::string_view except = {}) {
    std::vector<std::string> codes;
    for (const vantrel::LanguagePair& language : vantrel::LanguageController::availableLanguages)
        if (language.code != except) codes.push_back(language.code);
    return codes;
}

}  // namespace testsupport
