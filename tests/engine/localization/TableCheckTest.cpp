/*
 * Checks the comparison of a translation table with the English one. Placeholders reduces a text
 * to the set of argument numbers it uses, or to nothing when its braces are malformed. Compare
 * sorts the differing keys into separate lists, and Unusable joins the lists of keys whose
 * translation cannot be shown.
 */
#include "engine/localization/TableCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

using engine::TableCheck;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::map<std::string, std::string>;

TEST(TableCheckTest, ReadsNumberedPlaceholdersAndRefusesMalformedOnes) {
    const struct {
        const char* text;
        // An empty set means a well-formed text without placeholders, while nullopt means a
        // malformed text, so the two must not be merged. Being a set, it ignores order and
        // repeats: "{0} and {0} again" gives just 0. Doubled braces are literal and add no number.
        std::optional<std::set<int>> numbers;
    } cases[] = {
        {"no placeholder", std::set<int>{}},
        {"{0} per sec", std::set<int>{0}},
        {"{1} wartet, {0}!", std::set<int>{0, 1}},
        {"{0} and {0} again", std::set<int>{0}},
        {"{10} RP", std::set<int>{10}},
        {"{{literal}} {0}", std::set<int>{0}},
        {"Cost: {0", std::nullopt},
        {"Cost: 0}", std::nullopt},
        {"Cost: {}", std::nullopt},
        {"Cost: {x}", std::nullopt},
        {"Cost: {0:%}", std::nullopt},
        {"Cost: { 0}", std::nullopt},
        {"{", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TableCheck::Placeholders(c.text), c.numbers) << c.text;
}

TEST(TableCheckTest, NamesEachKeyThatIsMissingExtraMalformedOrUnlikeEnglish) {
    const Texts english = {{"Ingame.Cost", "Cost: {0}"},
                           {"Ingame.Thanks", "Thanks!"},
                           {"Notify.MiddleRPMoney", "{0} RP and {1} in cash"},
                           {"Quests.Part", "Upgrade the {0} to level {1}"},
                           {"UpgradePanels.Lvl", "Lvl {0}"}};
    const Texts table = {{"Ingame.Cost", "Kosten: {1}"},                     // the wrong amount
                         {"Ingame.Thanks", "Danke!"},                        // fine
                         {"Notify.MiddleRPMoney", "{1} in bar und {0} FP"},  // reordered: fine
                         {"Quests.Part", "{0} auf Stufe {1"},                // cut short
                         {"Old.Key", "Alt"}};
    // ElementsAre wants the exact list, so the checks below also show that a key lands in one list
    // only: "Quests.Part" is malformed and is not reported again as unlike English.
    const TableCheck::Problems problems = TableCheck::Compare(english, table);
    EXPECT_THAT(problems.missing, ElementsAre("UpgradePanels.Lvl"));
    EXPECT_THAT(problems.extra, ElementsAre("Old.Key"));
    EXPECT_THAT(problems.malformed, ElementsAre("Quests.Part"));
    EXPECT_THAT(problems.unlikeEnglish, ElementsAre("Ingame.Cost"));
    EXPECT_FALSE(problems.empty());
    // The order is missing, malformed, then unlike English. "Old.Key" stays out: a key that
    // English lacks does no harm to the texts that English has.
    EXPECT_THAT(problems.Unusable(), ElementsAre("UpgradePanels.Lvl", "Quests.Part", "Ingame.Cost"));

    // A text that drops an amount English fills is as wrong as one that adds one.
    EXPECT_THAT(TableCheck::Compare(english, Texts{{"Notify.MiddleRPMoney", "{0} FP"}}).unlikeEnglish,
                ElementsAre("Notify.MiddleRPMoney"));
    EXPECT_TRUE(TableCheck::Compare(english, english).empty());
}

}  // namespace
