#include "services/LanguageController.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "economy/ItemLookup.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

namespace vantrel {

// The names are written as each language's players know them; the Russian and Ukrainian ones
// begin with a Latin "P" and "Y", and only the simplified Chinese name has a space before its
// parenthesis. Saves and tables refer to the codes only.
const std::array<LanguagePair, 15> LanguageController::availableLanguages = {
    LanguagePair{"en", "English"},          LanguagePair{"pl", "Polski"},
    LanguagePair{"de", "Deutsch"},          LanguagePair{"nl", "Nederlands"},
    LanguagePair{"it", "Italiano"},         LanguagePair{"pt", "Português"},
    LanguagePair{"es", "Español"},          LanguagePair{"ru", "Pусский"},
    LanguagePair{"tr", "Türkçe"},           LanguagePair{"fr", "Français"},
    LanguagePair{"uk", "Yкраїнський"},      LanguagePair{"ko", "한국어"},
    LanguagePair{"id", "bahasa Indonesia"}, LanguagePair{"zh-CN", "中文 (简体)"},
    LanguagePair{"zh-TW", "中文(繁體)"},
};

namespace {

const LanguagePair* FindLanguage(std::string_view code) {
    const auto& languages = LanguageController::availableLanguages;
    const auto it = std::find_if(languages.begin(), languages.end(),
                                 [&](const LanguagePair& pair) { return pair.code == code; });
    return it == languages.end() ? nullptr : &*it;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

}  // namespace

void LanguageController::Start() {
    // Subscribed before the first switch, so the fields are filled by the start-up choice itself.
    Listen(world().localization().OnLanguageChanged,
           [this](engine::Localization& manager) { OnLanguageChange(manager); });
    ChooseStartLanguage();
}

void LanguageController::LateStart() {
    shownLanguageName = currentPair.displayName;
    StartRoutine(CheckIfLanguageLoaded());
}

void LanguageController::ChooseStartLanguage() {
    const engine::DeviceLocale& device = world().localization().device();
    if (!startWithDefaultLanguage) {
        // The two Chinese scripts are told apart by the system language: the culture's region
        // alone would leave Hong Kong and Singapore players in English.
        const std::string system = ToLower(device.systemLanguage);
        const char* script = system.find("chinesetraditional") != std::string::npos  ? "zh-TW"
                             : system.find("chinesesimplified") != std::string::npos ? "zh-CN"
                                                                                     : nullptr;
        if (script != nullptr) {
            UseLanguage(*FindLanguage(script));
            return;
        }
    }

    const std::optional<std::string> culture =
        startWithDefaultLanguage ? std::optional<std::string>(defaultLanguage) : device.cultureCode;
    // A locale that names no culture leaves the language unchosen; the watchdog settles it.
    if (!culture) return;

    // Regional variants share their language's table (pt-BR reads "pt"), except Chinese, whose
    // two tables are whole culture codes.
    const std::string head = culture->substr(0, culture->find('-'));
    const LanguagePair* chosen = FindLanguage(head == "zh" ? *culture : head);
    if (chosen == nullptr) {
        engine::Log::Line("Language not supported. Switching to english.");
        chosen = &availableLanguages[0];
    }
    UseLanguage(*chosen);
}

void LanguageController::UseLanguage(const LanguagePair& pair) {
    // The pair is set before the switch: the change notification shows its name.
    currentPair = pair;
    shownLanguageName = pair.displayName;
    world().localization().SetLanguage(pair.code);
}

void LanguageController::ChangeLanguage(bool next) {
    const auto count = static_cast<std::ptrdiff_t>(availableLanguages.size());
    const auto position = std::find(availableLanguages.begin(), availableLanguages.end(), currentPair) -
                          availableLanguages.begin();
    std::ptrdiff_t index = 0;
    if (position == count)
        index = next ? 0 : count - 1;  // no language in use yet
    else
        index = (position + (next ? 1 : count - 1)) % count;
    UseLanguage(availableLanguages[static_cast<size_t>(index)]);
}

void LanguageController::SetLanguage(std::string_view custom) {
    const LanguagePair* saved = FindLanguage(custom);
    UseLanguage(saved != nullptr ? *saved : availableLanguages[0]);
}

// A locale that names no culture leaves no language chosen at start-up; rather than show keys,
// the game falls back to English within a second.
engine::Routine LanguageController::CheckIfLanguageLoaded() {
    for (;;) {
        co_await engine::WaitSeconds(1.0);
        if (currentPair.displayName.empty()) {
            UseLanguage(availableLanguages[0]);
            co_return;
        }
    }
}

std::string LanguageController::GetSponsorString(int sponsorNo) const {
    const StateController* registry = StateController::Instance();
    const Sponsor* sponsor = registry ? FirstWith(registry->AllSponsors, &Sponsor::ID, sponsorNo) : nullptr;
    return sponsor != nullptr ? sponsor->Name : "SPONSOR";
}

}  // namespace vantrel
