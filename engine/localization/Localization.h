// The game's texts by key in the player's language, from one table per language.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/localization/DeviceLocale.h"
#include "engine/localization/TableCheck.h"

namespace engine {

// Reads <assets>/lang/<code>.json, each an object of key → text (UTF-8). A key missing from the
// current language's table gives the English text, and a key missing there too gives the key
// itself, so a gap in a translation never shows an empty label. So does a translated text whose
// placeholders are malformed or not English's. Tables are read once, when first needed; a table
// that is missing, not valid JSON or flawed is logged once, by its file name.
class Localization {
public:
    static constexpr std::string_view kFallbackLanguage = "en";

    explicit Localization(std::filesystem::path assetsFolder,
                          DeviceLocale device = DeviceLocale::FromEnvironment());

    // Switches to the table of `code` and raises OnLanguageChanged, even when `code` is already
    // the language: listeners refill their texts from it. A code that cannot name a table file
    // (letters, digits and inner hyphens only, as in "zh-TW") is refused: false, nothing changes.
    bool SetLanguage(std::string_view code);
    // Empty until the first SetLanguage.
    const std::string& language() const { return language_; }
    std::string Get(std::string_view key) const;
    // What the system locale says about the player's language.
    const DeviceLocale& device() const { return device_; }

    // Fills the numbered placeholders {0}, {1}, ... of a text. A text whose placeholders are
    // malformed, or that asks for more values than it gets, comes back as it is, and is logged
    // the first time it is seen.
    template <class... Args>
    std::string Format(std::string_view text, const Args&... args) const {
        try {
            return fmt::format(fmt::runtime(text), args...);
        } catch (const fmt::format_error&) {
            ReportMalformed(text);
            return std::string(text);
        }
    }

    Event<Localization&> OnLanguageChanged;

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Table = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    const Table& TableOf(const std::string& code) const;
    void ReportMalformed(std::string_view text) const;
    void ReportFlaws(const std::filesystem::path& file, size_t notTexts,
                     const TableCheck::Problems& problems) const;

    std::filesystem::path folder_;
    DeviceLocale device_;
    mutable std::map<std::string, Table, std::less<>> tables_;  // by code, once read
    std::string language_;
    const Table* current_ = nullptr;
    mutable const Table* english_ = nullptr;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
