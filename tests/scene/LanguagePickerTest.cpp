// Picking a language in the options panel, with the tables as shipped: the tap that picks it leaves
// no English on the screen, whatever was open or built before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/AssetsFolder.h"
#include "engine/core/GameObject.h"
#include "engine/localization/TextCase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/OptionsPanel.h"
#include "services/LanguageController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ObjectPath.h"
#include "tests/support/ShippedLanguages.h"
#include "tests/support/TestNames.h"
#include "tests/support/UpgradePanels.h"

namespace {

std::filesystem::path TableFile(const std::string& code) {
    return engine::AssetsFolder() / "lang" / (code + ".json");
}

nlohmann::json ReadTable(const std::string& code) {
    std::ifstream in(TableFile(code));
    return nlohmann::json::parse(in);
}

// A shown text made from `text`: its placeholders stand for any value.
std::regex PatternOf(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]*+?\\])");
    const std::string escaped = std::regex_replace(text, special, R"(\$&)");
    return std::regex(std::regex_replace(escaped, std::regex(R"(\{\d+\})"), R"([\s\S]*)"));
}

struct EnglishText {
    std::string key;
    std::regex pattern;
};

// Every English text, as written and in capitals, that the language writes differently.
std::vector<EnglishText> EnglishOnly(const nlohmann::json& english, const nlohmann::json& language) {
    std::vector<EnglishText> texts;
    for (const auto& [key, value] : english.items()) {
        const std::string text = value.get<std::string>();
        if (!language.contains(key) || language[key].get<std::string>() == text) continue;
        texts.push_back({key, PatternOf(text)});
        texts.push_back({key, PatternOf(engine::TextCase::ToUpper(text, "en"))});
    }
    return texts;
}

// The texts a player could see now, by the path of their object.
std::vector<std::pair<std::string, std::string>> ShownTexts(engine::World& world) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& object : world.scene().objects()) {
        if (!object->activeInHierarchy()) continue;
        const auto* text = object->GetComponent<engine::Text>();
        if (text != nullptr && text->enabled && !text->text.empty())
            shown.emplace_back(testsupport::PathOf(*object), text->text);
    }
    return shown;
}

// The shown texts still in English, each with the key it came from.
std::vector<std::string> StillEnglish(engine::World& world, const std::vector<EnglishText>& english) {
    std::vector<std::string> found;
    for (const auto& [path, text] : ShownTexts(world))
        for (const EnglishText& candidate : english)
            if (std::regex_match(text, candidate.pattern)) {
                found.push_back(path + " \"" + text + "\" (" + candidate.key + ")");
                break;
            }
    return found;
}

class LanguagePicker : public testing::TestWithParam<std::string> {};

TEST_P(LanguagePicker, OneTapOnTheLanguageRewritesEveryShownText) {
    const std::string code = GetParam();
    if (!std::filesystem::exists(TableFile(code))) GTEST_SKIP() << "no table for " << code << " yet";
    const std::vector<EnglishText> english = EnglishOnly(ReadTable("en"), ReadTable(code));

    testsupport::GameWorld game;
    testsupport::Fingers fingers(game.world, game.clock);
    game.StartUp();
    fingers.Idle(1.2f);  // the headless locale names no language: English within a second
    ASSERT_EQ(vantrel::LanguageController::Instance()->CurrentLanguageCode(), "en");
    const auto press = [&](const std::string& path) {
        const engine::GameObject* object = game.world.scene().Find(path);
        ASSERT_NE(object, nullptr) << path;
        fingers.Tap(object->GetComponent<engine::RectTransform>()->screenRect().center());
    };
    testsupport::PlayForAWhile();
    testsupport::OpenPanel(testsupport::kCarParts);  // a building's panel open beneath the options
    fingers.Idle(1.0f);
    press(scene::kOptionsButton);
    ASSERT_TRUE(game.world.scene().Find(scene::kOptionsPanel)->activeInHierarchy());
    // Enough English on the screen, the panel's own labels among it, for the change to show (texts
    // a language shares with English, as Dutch shares many, do not count).
    const std::vector<std::string> before = StillEnglish(game.world, english);
    ASSERT_GE(before.size(), 30u);

    press(std::string(scene::kLanguages) + "/" + code);

    EXPECT_EQ(vantrel::LanguageController::Instance()->CurrentLanguageCode(), code);
    const std::vector<std::string> after = StillEnglish(game.world, english);
    std::string listed;
    for (const std::string& line : after) listed += "\n  " + line;
    EXPECT_TRUE(after.empty()) << after.size() << " of " << before.size()
                               << " English texts are still shown:" << listed;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguagePicker, testing::ValuesIn(testsupport::ShippedLanguages("en")),
                         testsupport::TestNameOf);

}  // namespace
