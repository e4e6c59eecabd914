#include "engine/localization/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Language codes become file names, so only the shape of a code gets through: "en", "zh-TW".
// Nothing with a slash, a dot or a leading hyphen can reach the file system.
bool IsLanguageCode(std::string_view code) {
    if (code.empty() || code.size() > 16 || code.front() == '-' || code.back() == '-') return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

}  // namespace

Localization::Localization(std::filesystem::path assetsFolder, DeviceLocale device)
    : folder_(std::move(assetsFolder) / "lang"), device_(std::move(device)) {}

bool Localization::SetLanguage(std::string_view code) {
    if (!IsLanguageCode(code)) {
        Log::Line("Localization: refused a language code that cannot name a table");
        return false;
    }
    language_.assign(code);
    current_ = &TableOf(language_);
    OnLanguageChanged.Invoke(*this);
    return true;
}

std::string Localization::Get(std::string_view key) const {
    // English is read on the first lookup, not at construction: most worlds (tests, tools) never
    // show a text.
    if (english_ == nullptr) english_ = &TableOf(std::string(kFallbackLanguage));
    for (const Table* table : {current_, english_}) {
        if (table == nullptr) continue;
        if (const auto it = table->find(key); it != table->end()) return it->second;
    }
    return std::string(key);
}

const Localization::Table& Localization::TableOf(const std::string& code) const {
    if (const auto it = tables_.find(code); it != tables_.end()) return it->second;
    Table& table = tables_[code];
    const std::filesystem::path file = folder_ / (code + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Line("Localization: no language table " + file.string());
        return table;
    }
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        Log::Line("Localization: language table " + file.string() + " is not valid JSON; ignored");
        return table;
    }
    if (!json.is_object()) {
        Log::Line("Localization: language table " + file.string() +
                  " is not a JSON object of texts; ignored");
        return table;
    }
    size_t notTexts = 0;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            table.emplace(key, value.get<std::string>());
        else
            ++notTexts;
    }
    TableCheck::Problems problems;
    if (code != kFallbackLanguage) {
        problems = TableCheck::Compare(TableOf(std::string(kFallbackLanguage)), table);
        // A text whose placeholders English would not fill shows English instead: formatting it
        // would drop an amount, show a stray brace or repeat the wrong value.
        for (const std::string& key : problems.malformed) table.erase(key);
        for (const std::string& key : problems.unlikeEnglish) table.erase(key);
    }
    if (notTexts > 0 || !problems.Unusable().empty()) ReportFlaws(file, notTexts, problems);
    return table;
}

// One line per table, however many of its texts are flawed: the table's name is what a
// translator needs, and a few keys of each kind show what to look for.
void Localization::ReportFlaws(const std::filesystem::path& file, size_t notTexts,
                               const TableCheck::Problems& problems) const {
    const auto some = [](std::vector<std::string> keys) {
        std::sort(keys.begin(), keys.end());
        constexpr size_t kShown = 5;
        std::string list;
        for (size_t i = 0; i < std::min(keys.size(), kShown); ++i) list += (i == 0 ? "" : ", ") + keys[i];
        if (keys.size() > kShown) list += ", ... (" + std::to_string(keys.size()) + " in all)";
        return list;
    };
    std::string line =
        "Localization: language table " + file.string() + " is incomplete; English is shown for";
    if (notTexts > 0) line += " " + std::to_string(notTexts) + " entries that are not texts;";
    if (!problems.missing.empty()) line += " missing texts: " + some(problems.missing) + ";";
    if (!problems.malformed.empty()) line += " malformed placeholders: " + some(problems.malformed) + ";";
    if (!problems.unlikeEnglish.empty())
        line += " placeholders unlike English: " + some(problems.unlikeEnglish) + ";";
    line.pop_back();
    Log::Line(line);
}

void Localization::ReportMalformed(std::string_view text) const {
    if (reported_.contains(text)) return;
    reported_.emplace(text);
    Log::Line("Localization: malformed placeholders, shown unformatted: " + std::string(text));
}

}  // namespace engine
