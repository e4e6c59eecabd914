// The shipped tables: every language's table has exactly English's keys, in English's order, and
// each text asks for the placeholders its English text fills.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/localization/TableCheck.h"
#include "services/LanguageController.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

const fs::path kTables = fs::path(VANTREL_ASSETS_DIR) / "lang";

// A table's keys in file order; a table that is not an object of texts fails the test.
std::vector<std::pair<std::string, std::string>> ReadTable(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(in, nullptr, false);
    std::vector<std::pair<std::string, std::string>> texts;
    if (json.is_discarded() || !json.is_object()) {
        ADD_FAILURE() << file << " is not a JSON object";
        return texts;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            ADD_FAILURE() << file << ": " << key << " is not a text";
        else
            texts.emplace_back(key, value.get<std::string>());
    }
    return texts;
}

std::vector<std::string> KeysOf(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<std::string> keys;
    for (const auto& entry : texts) keys.push_back(entry.first);
    return keys;
}

TEST(LanguageTablesTest, EveryTableHasEnglishsKeysInItsOrderWithItsPlaceholders) {
    const auto englishTexts = ReadTable(kTables / "en.json");
    ASSERT_GT(englishTexts.size(), 100u);
    const std::map<std::string, std::string> english(englishTexts.begin(), englishTexts.end());
    ASSERT_EQ(english.size(), englishTexts.size()) << "a key twice in English";

    int translations = 0;
    for (const auto& entry : fs::directory_iterator(kTables)) {
        const fs::path file = entry.path();
        if (file.extension() != ".json" || file.stem() == "en") continue;
        ++translations;
        const auto texts = ReadTable(file);
        const std::map<std::string, std::string> table(texts.begin(), texts.end());
        EXPECT_EQ(table.size(), texts.size()) << file << ": a key twice";
        const engine::TableCheck::Problems problems = engine::TableCheck::Compare(english, table);
        EXPECT_THAT(problems.missing, IsEmpty()) << file;
        EXPECT_THAT(problems.extra, IsEmpty()) << file;
        EXPECT_THAT(problems.malformed, IsEmpty()) << file;
        EXPECT_THAT(problems.unlikeEnglish, IsEmpty()) << file;
        // The same order keeps the tables side by side for a translator.
        if (problems.missing.empty() && problems.extra.empty()) {
            EXPECT_EQ(KeysOf(texts), KeysOf(englishTexts)) << file << ": keys in another order";
        }
        for (const auto& [key, text] : texts) EXPECT_FALSE(text.empty()) << file << ": " << key;
    }
    EXPECT_GE(translations, 6);
}

// A table the picker can never reach is wasted, and a language whose file is named otherwise
// ("pt-BR.json", "zh_TW.json") shows English: each file must be named by a picker code.
TEST(LanguageTablesTest, EveryTableIsNamedByALanguageOfThePicker) {
    const auto& languages = vantrel::LanguageController::availableLanguages;
    for (const auto& entry : fs::directory_iterator(kTables)) {
        if (entry.path().extension() != ".json") continue;
        const std::string code = entry.path().stem().string();
        EXPECT_TRUE(std::any_of(languages.begin(), languages.end(), [&](const vantrel::LanguagePair& pair) {
            return pair.code == code;
        })) << entry.path();
    }
    for (const char* code : {"pl", "de", "nl", "it", "pt", "es"})
        EXPECT_TRUE(fs::exists(kTables / (std::string(code) + ".json"))) << code;
}

}  // namespace
