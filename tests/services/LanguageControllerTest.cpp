/*
 * Tests how the game chooses a language, fills its interface texts from the tables and keeps the
 * English table in step with the keys the game reads. The controller tests build a Game, whose
 * Localization reads a temporary assets folder and a made-up device. A frame of no length starts
 * the controller, later frames run its timers, and SetLanguage or ChangeLanguage switches it. The
 * checks look at both the localization's language and the controller's own pair and shown name.
 * The EnglishTable tests read the real assets folder instead.
 */
#include "services/LanguageController.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/AssetsFolder.h"
#include "engine/core/World.h"
#include "engine/localization/DeviceLocale.h"
#include "engine/localization/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "flow/SaveController.h"
#include "flow/StatsController.h"
#include "scene/ConsentPanel.h"
#include "scene/GameScene.h"
#include "services/PredictiveNotificationController.h"
#include "ui/GameServicesScreenController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "ui/SavesPanelController.h"

namespace vantrel {
namespace {

using engine::DeviceLocale;
using testsupport::LogCapture;
using testsupport::TempFolder;

// CountOf compares whole lines, so this must match the logged message to the letter.
constexpr const char* kNotSupported = "Language not supported. Switching to english.";

// Sets the language name and the culture separately, so a case can make them disagree, such as
// ChineseTraditional with en-US, and show which one decides. nullopt stands for an unknown
// culture.
DeviceLocale Device(std::string systemLanguage, std::optional<std::string> culture) {
    DeviceLocale device;
    device.systemLanguage = std::move(systemLanguage);
    device.cultureCode = std::move(culture);
    return device;
}

size_t CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

// A world whose localization reads the given assets folder and reports the given device, with the
// controller placed in its scene. StartUp() runs both start-up phases.
struct Game {
    // Member initialisers run before this body, so the controller already exists when the
    // localization is replaced. No frame has run yet, though: the language is chosen in StartUp,
    // so a test can still set the controller's fields first.
    Game(const std::filesystem::path& assets, DeviceLocale device) {
        world.SetLocalization(std::make_unique<engine::Localization>(assets, std::move(device)));
    }
    // A frame of no length starts the components without spending time, so a wait begun here is
    // still whole when Advance is called.
    void StartUp() { world.Frame(0.0f); }
    // Runs whole frames until their sum reaches the wanted time: Advance(0.75f) gives three of
    // 0.25. Quarters add up exactly in binary, which the watchdog test depends on; a step such as
    // 0.1 gathers rounding errors and could run one frame too many.
    void Advance(float seconds, float step = 0.25f) {
        for (float done = 0.0f; done < seconds; done += step) world.Frame(step);
    }
    const std::string& language() { return world.localization().language(); }

    // Must stay above controller, whose initialiser uses it: members are built in the order they
    // are declared.
    engine::World world;
    LanguageController& controller =
        world.scene().CreateObject("LanguageController").AddComponent<LanguageController>();
};

// Every key's text padded with ASCII and Unicode white space, so filling shows trimming.
std::string PaddedTable(const std::string& suffix) {
    // Each text contains its own key, so a field filled from another's key gives itself away. A
    // trim that knew only ASCII would stop at the no-break space in front and at the ideographic
    // space behind.
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const LanguageController::TextField& text : LanguageController::TextFields())
        table[std::string(text.key)] = " \t\u00A0" + std::string(text.key) + suffix + "\n\u3000 ";
    return table.dump();
}

class LanguageControllerTest : public ::testing::Test {
protected:
    // Empty until a test writes a table into it, and new for each test. Tests that check only
    // codes and names write none, as a language can be chosen without its table.
    TempFolder assets;
};

// With startWithDefaultLanguage the device is ignored. Otherwise ChineseTraditional and
// ChineseSimplified decide by name alone, while plain Chinese needs a culture equal to a listed
// code: there zh-HK gives English, although the locale zh_HK gives zh-TW. Other languages lose
// their region, so pt_BR gives pt. What matches nothing gives English.
TEST_F(LanguageControllerTest, StartUpChoosesFromTheDeviceOrTheSceneDefault) {
    struct Case {
        const char* what;
        DeviceLocale device;
        bool startWithDefault;
        const char* defaultLanguage;
        const char* expected;
        // True where English is the fallback and not a match: sv_SE gives en with the message,
        // en_GB gives en without it.
        bool logged;
    };
    const Case cases[] = {
        {"traditional Chinese locale", DeviceLocale::FromLocaleName("zh_TW.UTF-8"), false, "en", "zh-TW",
         false},
        {"Hong Kong is traditional", DeviceLocale::FromLocaleName("zh_HK.Big5"), false, "en", "zh-TW", false},
        {"simplified Chinese locale", DeviceLocale::FromLocaleName("zh_CN.UTF-8"), false, "en", "zh-CN",
         false},
        {"Singapore is simplified", DeviceLocale::FromLocaleName("zh_SG"), false, "en", "zh-CN", false},
        {"traditional name, culture ignored", Device("ChineseTraditional", "en-US"), false, "en", "zh-TW",
         false},
        {"simplified name, culture ignored", Device("ChineseSimplified", "zh-TW"), false, "en", "zh-CN",
         false},
        {"no culture needed for Chinese", Device("ChineseTraditional", std::nullopt), false, "en", "zh-TW",
         false},
        {"plain Chinese, culture zh-TW", Device("Chinese", "zh-TW"), false, "en", "zh-TW", false},
        {"plain Chinese, culture zh-CN", Device("Chinese", "zh-CN"), false, "en", "zh-CN", false},
        {"plain Chinese matches only in full", Device("Chinese", "zh"), false, "en", "en", true},
        {"plain Chinese, culture zh-HK", Device("Chinese", "zh-HK"), false, "en", "en", true},
        {"Brazilian Portuguese", DeviceLocale::FromLocaleName("pt_BR.UTF-8"), false, "en", "pt", false},
        {"British English", DeviceLocale::FromLocaleName("en_GB.UTF-8"), false, "en", "en", false},
        {"Swedish", DeviceLocale::FromLocaleName("sv_SE.UTF-8"), false, "en", "en", true},
        {"German with a modifier", DeviceLocale::FromLocaleName("de_DE@euro"), false, "en", "de", false},
        {"Ukrainian", DeviceLocale::FromLocaleName("uk_UA.UTF-8"), false, "en", "uk", false},
        {"default over a Chinese device", DeviceLocale::FromLocaleName("zh_TW"), true, "fr", "fr", false},
        {"default with a region", DeviceLocale::FromLocaleName("sv_SE"), true, "pt-BR", "pt", false},
        {"default Chinese in full", DeviceLocale::FromLocaleName("en_US"), true, "zh-TW", "zh-TW", false},
        {"default without a culture", DeviceLocale::FromLocaleName("C"), true, "ko", "ko", false},
        {"unsupported default", DeviceLocale::FromLocaleName("de_DE"), true, "xx", "en", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the count starts at zero, and before the game, so that
        // start-up is captured whole.
        LogCapture log;
        Game game(assets.path(), c.device);
        game.controller.startWithDefaultLanguage = c.startWithDefault;
        game.controller.defaultLanguage = c.defaultLanguage;
        game.StartUp();

        EXPECT_EQ(game.language(), c.expected);
        EXPECT_EQ(game.controller.CurrentLanguageCode(), c.expected);
        const auto& languages = LanguageController::availableLanguages;
        const auto entry = std::find_if(languages.begin(), languages.end(),
                                        [&](const LanguagePair& pair) { return pair.code == c.expected; });
        // Has to end the test on failure, as the lines below dereference the entry.
        ASSERT_NE(entry, languages.end());
        EXPECT_EQ(game.controller.currentPair.displayName, entry->displayName);
        EXPECT_EQ(game.controller.shownLanguageName, entry->displayName);
        EXPECT_EQ(CountOf(log.lines, kNotSupported), c.logged ? 1u : 0u);
    }
}

// The locale C carries no culture, so start-up leaves the language, the pair and the texts empty.
// The watchdog routine waits a second, still finds no language and chooses English.
TEST_F(LanguageControllerTest, WatchdogSwitchesToEnglishWithinASecondWhenNoCultureIsKnown) {
    assets.Write("lang/en.json", R"({"Ingame.Thanks": "Thanks!"})");
    LogCapture log;
    Game game(assets.path(), DeviceLocale::FromLocaleName("C"));
    game.StartUp();
    EXPECT_EQ(game.language(), "");
    EXPECT_EQ(game.controller.currentPair, LanguagePair{});
    EXPECT_EQ(game.controller.shownLanguageName, "");
    EXPECT_EQ(game.controller.INGAME_THANKS, "");
    EXPECT_EQ(CountOf(log.lines, kNotSupported), 0u)
        << "no culture is a failure, not an unsupported language";

    // Three quarter-second frames fall short of the watchdog's second and the fourth reaches it,
    // so the two checks bracket the moment of the switch.
    game.Advance(0.75f);
    EXPECT_EQ(game.language(), "");
    game.Advance(0.25f);
    EXPECT_EQ(game.language(), "en");
    EXPECT_EQ(game.controller.currentPair, LanguageController::availableLanguages[0]);
    EXPECT_EQ(game.controller.shownLanguageName, "English");
    EXPECT_EQ(game.controller.INGAME_THANKS, "Thanks!");

    // Its work done, the watchdog is gone.
    EXPECT_EQ(game.controller.RunningRoutineCount(), 0u);
}

// The choice comes half a second in, before the watchdog would act, and the three seconds after it
// go well past that moment. It must not put English in place of German. Unlike in the test above,
// where it stepped in and ended, its routine is still running.
TEST_F(LanguageControllerTest, WatchdogLeavesAChosenLanguageAlone) {
    Game game(assets.path(), DeviceLocale::FromLocaleName("C"));
    game.StartUp();
    game.Advance(0.5f);
    game.controller.SetLanguage("de");  // as the load restores a saved choice
    game.Advance(3.0f);
    EXPECT_EQ(game.language(), "de");
    EXPECT_EQ(game.controller.CurrentLanguageCode(), "de");
    EXPECT_EQ(game.controller.RunningRoutineCount(), 1u) << "it keeps watching";
}

TEST_F(LanguageControllerTest, PickerStepsThroughEveryLanguageAndWrapsBothWays) {
    Game game(assets.path(), DeviceLocale::FromLocaleName("en_US"));
    game.StartUp();
    LanguageController& controller = game.controller;
    const auto& languages = LanguageController::availableLanguages;

    // From English at index 0, step n should land on index n modulo the size. The last step makes
    // that 0 again, which tests the forward wrap. A language added to the list needs no change in
    // this loop.
    for (size_t step = 1; step <= languages.size(); ++step) {
        controller.ChangeLanguage(true);
        const LanguagePair& expected = languages[step % languages.size()];
        EXPECT_EQ(game.language(), expected.code) << "step " << step;
        EXPECT_EQ(controller.currentPair, expected);
        EXPECT_EQ(controller.shownLanguageName, expected.displayName);
    }
    EXPECT_EQ(game.language(), "en") << "a full round ends where it began";

    struct Case {
        const char* from;  // "" for no language chosen yet
        bool next;
        const char* expected;
    };
    // English is first in the list and zh-TW last, so these rows test the wrap at both ends. With
    // no language chosen, going forward enters the list at its first entry and going backward at
    // its last.
    const Case cases[] = {
        {"zh-TW", true, "en"}, {"en", false, "zh-TW"}, {"de", true, "nl"},
        {"de", false, "pl"},   {"", true, "en"},       {"", false, "zh-TW"},
    };
    for (const Case& c : cases) {
        const auto entry = std::find_if(languages.begin(), languages.end(),
                                        [&](const LanguagePair& pair) { return pair.code == c.from; });
        // Sets the pair without SetLanguage, so the localization still holds the previous case's
        // language. The step must follow the pair: from de it gives nl while the localization is
        // still at zh-TW. The code "" is not in the list and gives an empty pair.
        controller.currentPair = entry == languages.end() ? LanguagePair{} : *entry;
        controller.ChangeLanguage(c.next);
        EXPECT_EQ(game.language(), c.expected) << c.from << (c.next ? " next" : " previous");
        EXPECT_EQ(controller.CurrentLanguageCode(), c.expected);
    }
}

TEST_F(LanguageControllerTest, SavedCodeIsRestoredAndAnythingElseGivesEnglish) {
    Game game(assets.path(), DeviceLocale::FromLocaleName("de_DE"));
    game.StartUp();
    struct Case {
        const char* saved;
        const char* expected;
        const char* shown;
    };
    // A saved code has to equal a listed one exactly, in case and in region. ZH-tw gives English
    // where zh-TW is restored, and so does pt-BR, although start-up shortens a default of pt-BR to
    // pt. An empty code and one shaped like a path are treated as unknown codes.
    const Case cases[] = {
        {"zh-TW", "zh-TW", "中文(繁體)"}, {"", "en", "English"},      {"pt", "pt", "Português"},
        {"xx", "en", "English"},          {"ru", "ru", "Pусский"},    {"pt-BR", "en", "English"},
        {"ZH-tw", "en", "English"},       {"../en", "en", "English"},
    };
    for (const Case& c : cases) {
        game.controller.SetLanguage(c.saved);
        EXPECT_EQ(game.language(), c.expected) << c.saved;
        EXPECT_EQ(game.controller.CurrentLanguageCode(), c.expected) << c.saved;
        EXPECT_EQ(game.controller.shownLanguageName, c.shown) << c.saved;
    }
}

TEST_F(LanguageControllerTest, EveryFieldIsFilledTrimmedAndRefilledOnEveryChange) {
    // English gives each key a padded text while German has three keys only. One switch can then
    // show a trimmed text, one kept as it is, one that trims to nothing and one taken from
    // English.
    assets.Write("lang/en.json", PaddedTable(" text"));
    assets.Write("lang/de.json", R"({"Ingame.Thanks": " Danke! ", "HelpUI.RTires": "\n Hinterreifen \n",
                                     "Ingame.Sure": "   "})");
    Game game(assets.path(), DeviceLocale::FromLocaleName("en_GB"));
    game.StartUp();
    LanguageController& controller = game.controller;

    // With the advert offer's two, bulk buying's eight, the quest skip and the counters' rate.
    const auto fields = LanguageController::TextFields();
    // A field added to or taken from TextFields needs this number changed with it.
    EXPECT_EQ(fields.size(), 181u);
    std::set<std::string_view> keys;
    for (const LanguageController::TextField& text : fields) {
        // insert tells whether the key is new, so a key listed twice fails here. A member listed
        // under two keys fails below instead, as it holds one text and cannot equal both.
        EXPECT_TRUE(keys.insert(text.key).second) << "key listed twice: " << text.key;
        const std::string trimmed = std::string(text.key) + " text";
        const std::string& value = controller.*text.field;
        // HELPUI_RTIRES keeps the white space around its text, so it is compared with the padded
        // text in full. The member pointer identifies it, not the key.
        if (text.field == &LanguageController::HELPUI_RTIRES)
            EXPECT_EQ(value, " \t\u00A0HelpUI.RTires text\n\u3000 ");
        else
            EXPECT_EQ(value, trimmed) << "a field shares another's key or is not trimmed: " << text.key;
    }
    // The names whose spelling differs from their keys.
    EXPECT_EQ(controller.INGAME_ITS_ANOHTER_DAY, "Ingame.ItsAnotherDay text");
    EXPECT_EQ(controller.INGAME_GIVE_ME_BONS, "Ingame.GiveMeBonus text");
    EXPECT_EQ(controller.CAR_UPGRADE_PANEL_CHASSIS, "CarUpgradePanel.Chasis text");
    EXPECT_EQ(controller.QUESTS_DRIVE, "Quests.DriveCar text");

    controller.SetLanguage("de");
    EXPECT_EQ(controller.INGAME_THANKS, "Danke!");
    EXPECT_EQ(controller.HELPUI_RTIRES, "\n Hinterreifen \n");
    EXPECT_EQ(controller.INGAME_SURE, "") << "a text of white space only trims to nothing";
    EXPECT_EQ(controller.INGAME_COST, "Ingame.Cost text") << "missing in German: the facility gives English";
    EXPECT_EQ(controller.shownLanguageName, "Deutsch");
}

TEST_F(LanguageControllerTest, PartsAndBuildingsAreNamedFromTheirFields) {
    // With no suffix each trimmed text is exactly its key, so comparing a name with a key shows
    // which field it came from.
    assets.Write("lang/en.json", PaddedTable(""));
    Game game(assets.path(), DeviceLocale::FromLocaleName("en_GB"));
    game.StartUp();
    // The position in this array is the numeric value of the part, as the loop casts the index
    // back to Parts, so the order must follow the enum. The static_assert catches a changed count,
    // and the loop reports two that are swapped.
    const char* partKeys[] = {
        "CarUpgradePanel.FrontTires",   "CarUpgradePanel.FrontSus", "CarUpgradePanel.Steering",
        "CarUpgradePanel.Exhaust",      "CarUpgradePanel.RearSus",  "CarUpgradePanel.Electronics",
        "CarUpgradePanel.RearTires",    "CarUpgradePanel.Cooling",  "CarUpgradePanel.Chasis",
        "CarUpgradePanel.FrontWing",    "CarUpgradePanel.Fluids",   "CarUpgradePanel.Brakes",
        "CarUpgradePanel.Gearbox",      "CarUpgradePanel.RearWing", "CarUpgradePanel.ERS",
        "CarUpgradePanel.Aerodynamics", "CarUpgradePanel.Engine",   "CarUpgradePanel.Turbo",
        "CarUpgradePanel.Diffuser",
    };
    static_assert(std::size(partKeys) == Constants::PARTS_COUNT);
    for (int part = 0; part < Constants::PARTS_COUNT; ++part)
        EXPECT_EQ(game.controller.GetPartString(static_cast<Parts>(part)), partKeys[part]) << part;
    // 19 is the number of parts and so the first value past the last one. Out of range gives an
    // empty text, not the nearest part.
    EXPECT_EQ(game.controller.GetPartString(static_cast<Parts>(19)), "");
    EXPECT_EQ(game.controller.GetPartString(static_cast<Parts>(-1)), "");

    const std::pair<Buildings, const char*> buildings[] = {
        {Buildings::Garage, "BuildingUpgrades.Garage"}, {Buildings::Paint, "BuildingUpgrades.PaintGarage"},
        {Buildings::Dyno, "BuildingUpgrades.Dyno"},     {Buildings::Aero, "BuildingUpgrades.WindTunnel"},
        {Buildings::Office, "BuildingUpgrades.Office"},
    };
    for (const auto& [building, key] : buildings)
        EXPECT_EQ(game.controller.GetBuildingString(building), key) << key;
    EXPECT_EQ(game.controller.GetBuildingString(static_cast<Buildings>(5)), "");
    EXPECT_EQ(game.controller.GetBuildingString(static_cast<Buildings>(-1)), "");
}

TEST_F(LanguageControllerTest, SponsorsAreNamedByTheirOwnNames) {
    Game game(assets.path(), DeviceLocale::FromLocaleName("en_GB"));
    EXPECT_EQ(game.controller.GetSponsorString(0), "SPONSOR") << "no registry in the scene";

    StateController& registry = game.world.scene().CreateObject("Registry").AddComponent<StateController>();
    registry.CreateItems();
    registry.CreateAllSponsors();
    game.controller.SetLanguage("de");  // names are not translated
    // The index counts from 0 and the members from 1: 0 is S1, 19 is S20, and 20 is the first
    // without a sponsor.
    EXPECT_EQ(game.controller.GetSponsorString(0), registry.S1->Name);
    EXPECT_EQ(game.controller.GetSponsorString(19), registry.S20->Name);
    // Two empty names would be equal as well, so this keeps the comparison with S1 from passing on
    // nothing.
    EXPECT_FALSE(registry.S1->Name.empty());
    for (int unknown : {20, -1, 1000})
        EXPECT_EQ(game.controller.GetSponsorString(unknown), "SPONSOR") << unknown;
}

// How many values the game passes to each text that takes any.
const std::map<std::string, int> kPlaceholders = {
    {"BulkBuy.Cost", 2},
    {"BulkBuy.NextBonusPerSec", 2},
    {"BulkBuy.NextBonusPerTap", 2},
    {"BulkBuy.AddBonus", 2},
    {"Hud.PerSecond", 1},
    {"UpgradePanels.CurrentPS", 1},
    {"UpgradePanels.CurrentPT", 1},
    {"UpgradePanels.NextBonusPerSec", 1},
    {"UpgradePanels.NextBonusPerTap", 1},
    {"UpgradePanels.CurrentBonus", 2},
    {"UpgradePanels.Lvl", 1},
    {"UpgradePanels.Add", 1},
    {"OfficeUpgradePanel.CurrentBonus", 1},
    {"OfficeUpgradePanel.AddBonus", 1},
    {"Ingame.Cost", 1},
    {"Ingame.ItsAnotherDay", 1},
    {"Ingame.YouScored", 1},
    {"Ingame.ResetBonus", 1},
    {"Prestige.Current", 1},
    {"Ingame.AreYouSureToReset", 1},
    {"HelpUI.Part", 5},
    {"Notify.MiddleRP", 1},
    {"Notify.MiddleMoney", 1},
    {"Notify.MiddleRPMoney", 2},
    {"Quests.TapCar", 1},
    {"Quests.Part", 2},
    {"Quests.Sponsor", 2},
    {"Quests.Building", 2},
    {"Quests.DriveCar", 1},
    {"Quests.WatchAd", 1},
    {"Stats.RPFromPart", 1},
    {"Stats.MoneyFromSponsor", 1},
    {"Drive.ScoreOfGoal", 2},
    {"GameServices.UnlockedAt", 1},
    {"GameServices.BestOn", 1},
    {"Saves.Copied", 1},
    {"Saves.ConfirmText", 2},
    {"Saves.RefusedRecord", 1},
    {"Display.Example", 1},
    {"Display.Percent", 1},
    {"Predict.AffordPart", 1},
    {"Predict.AffordBuilding", 1},
    {"Predict.AffordSponsor", 1},
    {"Predict.AffordSpecialist", 1},
};

// Gathers the keys from the places that declare them, then compares them with the table both ways:
// a key without a text fails, and so does a text without a reader. A new screen with its own key
// list must be added to the gathering, or its texts count as unread.
TEST(EnglishTable, HasATextForEveryKeyTheControllerReads) {
    std::ifstream in(engine::AssetsFolder() / "lang" / "en.json");
    ASSERT_TRUE(in) << "assets/lang/en.json is missing";
    // With exceptions off, a malformed file parses to a discarded value, which is no object, so
    // the next assertion reports it.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(table.is_object()) << "assets/lang/en.json is not a JSON object";

    std::set<std::string> read;
    for (const LanguageController::TextField& text : LanguageController::TextFields())
        read.insert(std::string(text.key));
    // The interface's own labels read their keys through the lookup: the ones the game scene binds
    // and the statistics screen's captions.
    {
        // The labels are found by building the scene and walking its objects, without running a
        // frame. Their keys go into the set as copies, so the world may end with this block.
        engine::World world;
        scene::BuildGameScene(world);
        scene::BuildConsentPanel(world, *SaveController::Instance());
        for (const auto& object : world.scene().objects())
            for (const engine::LocalizedText* label : object->GetComponents<engine::LocalizedText>())
                if (!label->key().empty()) read.insert(label->key());
    }
    for (std::string_view key : vantrel::GameServicesScreenController::TEXT_KEYS) read.insert(std::string(key));
    for (const StatsController::Line& line : StatsController::Lines(StatsController::ScreenTexts())) {
        read.insert(std::string(line.captionKey));
        if (!line.nameKey.empty()) read.insert(std::string(line.nameKey));
    }
    for (std::string_view key : SavesPanelController::TEXT_KEYS) read.insert(std::string(key));
    read.insert(std::string(SavesPanelController::REPLACE_FAILED_KEY));
    for (std::string_view key : PredictiveNotificationController::TEXT_KEYS) read.insert(std::string(key));
    for (const std::string& key : read) {
        const auto entry = table.find(key);
        // An assertion, since the next lines read the entry; the test stops at the first missing
        // key.
        ASSERT_NE(entry, table.end()) << "no English text for " << key;
        ASSERT_TRUE(entry->is_string()) << key;
        EXPECT_FALSE(entry->get<std::string>().empty()) << key;
    }
    for (const auto& [key, text] : table.items())
        EXPECT_TRUE(read.contains(key)) << "the game never reads " << key;
}

// Formats each English text with as many values as kPlaceholders lists for its key, or with none
// if it is not listed: Ingame.Cost gets "value0", BulkBuy.Cost gets "value0" and "value1".
TEST(EnglishTable, TextsTakeExactlyTheValuesTheGamePasses) {
    std::ifstream in(engine::AssetsFolder() / "lang" / "en.json");
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(table.is_object());
    for (const auto& [key, value] : table.items()) {
        const std::string text = value.get<std::string>();
        const auto expected = kPlaceholders.find(key);
        const int values = expected == kPlaceholders.end() ? 0 : expected->second;
        fmt::dynamic_format_arg_store<fmt::format_context> arguments;
        // The values are strings, so a numeric format such as {0:.2f} throws as well.
        for (int i = 0; i < values; ++i) arguments.push_back("value" + std::to_string(i));
        // A text asking for more values than it gets, or with a stray brace, does not format.
        EXPECT_NO_THROW((void)fmt::vformat(text, arguments)) << key << ": " << text;
        // vformat ignores arguments a text does not use, so a placeholder left out has to be
        // searched for. The doubled braces print single ones: for 1 the pattern is "{1}". The
        // number must stand bare, as {} or {1:>5} would not be found.
        for (int i = 0; i < values; ++i)
            EXPECT_NE(text.find(fmt::format("{{{}}}", i)), std::string::npos)
                << key << " does not show value " << i << ": " << text;
    }
}

TEST(EnglishTable, TheGameStartsWithEveryTextInPlace) {
    LogCapture log;
    engine::World world;
    world.SetLocalization(std::make_unique<engine::Localization>(
        engine::AssetsFolder(), DeviceLocale::FromLocaleName("en_GB.UTF-8")));
    LanguageController& controller =
        world.scene().CreateObject("LanguageController").AddComponent<LanguageController>();
    world.Frame(0.0f);
    for (const LanguageController::TextField& text : LanguageController::TextFields()) {
        // A text can be missing in two ways, as an empty field or as the bare key, and a check for
        // one would let the other through.
        EXPECT_FALSE((controller.*text.field).empty()) << text.key;
        EXPECT_NE(controller.*text.field, text.key) << "the key itself is shown";
    }
    EXPECT_EQ(controller.INGAME_THANKS, "Thanks!");
    // The message is built only when the check fails, and then there is a line, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

}  // namespace
}  // namespace vantrel
