/*
 * Checks which text a lookup gives as languages change and tables go bad. The fixture writes small
 * JSON tables into a temporary folder, and a Localization built on that folder searches the chosen
 * table first, then English, then gives back the key itself. Format fills in the text that Get
 * returned. Where log lines are counted, the LogCapture is created before the step that may log,
 * so that the reading of a bad table falls inside the count.
 */
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Localization;
using testsupport::LogCapture;
using testsupport::TempFolder;

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // The tables differ on purpose: German lacks "Ingame.Cost", so a lookup there must fall
        // back to English, and its "Notify.Back" uses the two placeholders in the opposite order.
        assets.Write("lang/en.json", R"({"Ingame.Cost": "Cost: {0}", "Ingame.Thanks": "Thanks!",
                                         "Notify.Back": "Come back, {0}! {1} is waiting."})");
        assets.Write("lang/de.json", R"({"Ingame.Thanks": "Danke!", "Notify.Back": "{1} wartet, {0}!"})");
        assets.Write("lang/zh-TW.json", R"({"Ingame.Thanks": "謝謝！"})");
    }

    TempFolder assets;
};

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheKey) {
    Localization texts(assets.path());
    EXPECT_EQ(texts.language(), "");
    EXPECT_EQ(texts.Get("Ingame.Thanks"), "Thanks!") << "English before any language is chosen";

    ASSERT_TRUE(texts.SetLanguage("de"));
    EXPECT_EQ(texts.language(), "de");
    EXPECT_EQ(texts.Get("Ingame.Thanks"), "Danke!");
    EXPECT_EQ(texts.Get("Ingame.Cost"), "Cost: {0}") << "missing in German";
    EXPECT_EQ(texts.Get("Ingame.Nothing"), "Ingame.Nothing") << "missing everywhere";

    ASSERT_TRUE(texts.SetLanguage("zh-TW"));
    EXPECT_EQ(texts.Get("Ingame.Thanks"), "謝謝！");
}

TEST_F(LocalizationTest, EverySwitchIsAnnouncedEvenToTheSameLanguage) {
    Localization texts(assets.path());
    std::vector<std::string> heard;
    // The callback looks the text up through the object it is handed, so the heard texts also show
    // that the new language is already in effect when the announcement goes out.
    const engine::Subscription subscription = texts.OnLanguageChanged.Subscribe(
        [&](Localization& changed) { heard.push_back(changed.Get("Ingame.Thanks")); });
    texts.SetLanguage("de");
    texts.SetLanguage("de");
    texts.SetLanguage("en");
    EXPECT_EQ(heard, (std::vector<std::string>{"Danke!", "Danke!", "Thanks!"}));
}

TEST_F(LocalizationTest, RefusesCodesThatCannotNameATable) {
    Localization texts(assets.path());
    texts.SetLanguage("de");
    // Counting starts only after the switch to German, so a count above zero could come only from
    // one of the refused codes.
    int announced = 0;
    const engine::Subscription subscription =
        texts.OnLanguageChanged.Subscribe([&](Localization&) { ++announced; });
    LogCapture log;
    // Path parts, dots, a hyphen at either end, an underscore and a space are all refused, while a
    // hyphen between two parts is fine, as "zh-TW" shows in the first test.
    for (const char* code : {"", "../lang/en", "de/../en", ".", "en.json", "-en", "en-", "zh_TW", "a b"}) {
        EXPECT_FALSE(texts.SetLanguage(code)) << code;
    }
    EXPECT_EQ(texts.language(), "de");
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(LocalizationTest, ABrokenOrMissingTableCountsAsEmptyWithOneLogLine) {
    assets.Write("lang/pl.json", R"({"Ingame.Thanks": "Dzięki!", )");  // cut short
    assets.Write("lang/it.json", R"(["Grazie"])");
    assets.Write("lang/nl.json", R"({"Ingame.Thanks": 3, "Ingame.Cost": "Kosten: {0}"})");
    Localization texts(assets.path());
    // Not JSON, not an object, a text that is a number, no file at all.
    for (const char* code : {"pl", "it", "nl", "fr"}) {
        LogCapture log;
        // Switching succeeds even when the table is broken or absent; the lookups then fall
        // through to English.
        ASSERT_TRUE(texts.SetLanguage(code));
        EXPECT_EQ(texts.Get("Ingame.Thanks"), "Thanks!") << code;
        EXPECT_EQ(log.lines.size(), 1u) << code;
        // Going away and back would read the table again if it were not remembered, and the count
        // would rise to 2.
        texts.SetLanguage("en");
        texts.SetLanguage(code);
        EXPECT_EQ(log.lines.size(), 1u) << code << ": read and reported once";
    }
    // The loop ends on "fr", which has no file, so this text is the English one.
    EXPECT_EQ(texts.Get("Ingame.Cost"), "Cost: {0}");
    texts.SetLanguage("nl");
    EXPECT_EQ(texts.Get("Ingame.Cost"), "Kosten: {0}") << "the texts beside a bad entry still count";

    TempFolder empty;
    // The capture starts before the object is built, so the one line is counted whether the table
    // is read on construction or on the first lookup.
    LogCapture log;
    Localization none(empty.path());
    EXPECT_EQ(none.Get("Ingame.Thanks"), "Ingame.Thanks");
    EXPECT_EQ(log.lines.size(), 1u) << "no English table";
}

TEST_F(LocalizationTest, AFlawedTableShowsEnglishForItsFlawedTextsAndIsNamedOnce) {
    // Missing "Ingame.Thanks", the wrong amount in "Ingame.Cost", "Notify.Back" cut short.
    assets.Write("lang/es.json", R"({"Ingame.Cost": "Coste: {1}", "Notify.Back": "{1} espera, {0",
                                     "Ingame.Nothing": "Nada"})");
    Localization texts(assets.path());
    LogCapture log;
    ASSERT_TRUE(texts.SetLanguage("es"));
    EXPECT_EQ(texts.Get("Ingame.Thanks"), "Thanks!");
    EXPECT_EQ(texts.Get("Ingame.Cost"), "Cost: {0}");
    EXPECT_EQ(texts.Get("Notify.Back"), "Come back, {0}! {1} is waiting.");
    // Get has already replaced the flawed "Coste: {1}" by the English text, so the single argument
    // fits placeholder 0.
    EXPECT_EQ(texts.Format(texts.Get("Ingame.Cost"), "12"), "Cost: 12") << "English is filled";
    EXPECT_EQ(texts.Get("Ingame.Nothing"), "Nada") << "a text English lacks is still the table's";
    // Stops the test here if the count is wrong, since the next line reads the first element.
    ASSERT_EQ(log.lines.size(), 1u);
    const std::string& line = log.lines[0];
    EXPECT_NE(line.find("es.json"), std::string::npos) << line;
    for (const char* key : {"Ingame.Thanks", "Ingame.Cost", "Notify.Back"})
        EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;

    texts.SetLanguage("en");
    texts.SetLanguage("es");
    EXPECT_EQ(log.lines.size(), 1u) << "read and reported once";
}

TEST_F(LocalizationTest, FormatsNumberedPlaceholdersAndShowsMalformedTextsAsTheyAre) {
    Localization texts(assets.path());
    texts.SetLanguage("de");
    // The number picks the argument, not its position in the text: {1} comes first and takes "Das
    // Auto", {0} takes "Ana".
    EXPECT_EQ(texts.Format(texts.Get("Notify.Back"), "Ana", "Das Auto"), "Das Auto wartet, Ana!");
    EXPECT_EQ(texts.Format("{0} RP", 1.5), "1.5 RP");
    EXPECT_EQ(texts.Format("no placeholder", "unused"), "no placeholder");

    LogCapture log;
    // In turn: a brace never closed, a number beyond the single argument, a name instead of a
    // number, a stray closing brace, and a format that does not suit a string.
    for (const char* malformed : {"Cost: {0", "Cost: {1}", "Cost: {x}", "Cost: }", "{0:%}"}) {
        EXPECT_EQ(texts.Format(malformed, "12"), malformed);
        EXPECT_EQ(texts.Format(malformed, "12"), malformed);
    }
    // Ten calls, two for each of five texts, leave five lines.
    EXPECT_EQ(log.lines.size(), 5u) << "each malformed text is logged once";
}

}  // namespace
