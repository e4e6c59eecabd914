// The interface's own labels (options, statistics captions, consent, drive offer, notices) come
// from the language tables and change with the language, opened or not.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/AssetsFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/SaveController.h"
#include "flow/StatsController.h"
#include "scene/ConsentPanel.h"
#include "scene/GameScene.h"
#include "scene/Hud.h"
#include "scene/Offers.h"
#include "scene/OptionsPanel.h"
#include "services/LanguageController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "ui/UIController.h"

namespace {

// The game scene over English as shipped and a small second table, installed before the scene is
// built, as the game installs its own; what the second table lacks stays English.
class InterfaceTexts : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream english(engine::AssetsFolder() / "lang" / "en.json");
        std::stringstream table;
        table << english.rdbuf();
        assets.Write("lang/en.json", table.str());
        assets.Write("lang/de.json", R"({"Interface.Options": "Optionen", "Interface.Music": "Musik",
            "Interface.Snow": "Schnee", "Interface.Achievements": "Erfolge", "Stats.Taps": "Tipper",
            "Stats.RPFromPart": "RP aus {0}", "CarUpgradePanel.FrontTires": "Vorderreifen",
            "Stats.MoneyFromSponsor": "Geld von Sponsor {0}", "Interface.PrivacyTitle": "Datenschutz",
            "Interface.Accept": "Annehmen", "Interface.RaceDay": "Renntag", "Ingame.Drive": "Fahren",
            "Interface.NoVideo": "Kein Video", "Interface.TapTapTap": "Tipp!"})");
        world.SetClock(std::make_unique<engine::FakeClock>(*engine::DateTime::FromParts(2026, 12, 23, 10)));
        world.SetPreferenceStore(testsupport::StoreWithConsent());
        world.SetLocalization(std::make_unique<engine::Localization>(assets.path()));
        engine::Screen::Of(world).SetSize(540, 960);
        scene::BuildGameScene(world);
        fingers.Idle(1.2f);  // the headless locale names no language: English within a second
        ASSERT_EQ(vantrel::LanguageController::Instance()->CurrentLanguageCode(), "en");
    }
    std::string TextAt(const std::string& path) {
        const engine::GameObject* object = world.scene().Find(path);
        if (object == nullptr) return "<no " + path + ">";
        const auto* text = object->GetComponent<engine::Text>();
        return text != nullptr ? text->text : "<no text at " + path + ">";
    }
    // The caption beside the statistics screen's value of `line`.
    static std::string Caption(size_t line) {
        const engine::Transform* row =
            vantrel::StatsController::Instance()->screenValues.at(line)->transform().parent();
        for (const engine::Transform* child : row->children())
            if (child->gameObject().name() == "Caption")
                return child->gameObject().GetComponent<engine::Text>()->text;
        return "<no caption>";
    }
    std::string Label(const std::string& path) { return TextAt(path + "/Label"); }

    testsupport::TempFolder assets;
    engine::World world;
    testsupport::Fingers fingers{world};
};

constexpr size_t TAPS_LINE = 2, FRONT_TIRES_LINE = 18, FIRST_SPONSOR_LINE = 37;

TEST_F(InterfaceTexts, ALanguageChangeRewritesTheInterfaceLabelsAndBackAgain) {
    const std::string box = scene::kOptionsBox;
    const std::string consent = scene::kConsentBox;
    struct Case {
        std::string path;
        std::string english, german;
    };
    // The options and the consent were never opened, the drive offer neither: a change reaches
    // them all the same. A key the small table lacks stays English.
    const Case cases[] = {
        {box + "/Title", "OPTIONS", "OPTIONEN"},
        {box + "/Music/Label", "Music", "Musik"},
        {box + "/Sounds/Label", "Sounds", "Sounds"},
        {box + "/Graphics/Snow/Label", "Snow", "Schnee"},
        {box + "/Services/Achievements/Label", "Achievements", "Erfolge"},
        {consent + "/Title", "YOUR PRIVACY", "DATENSCHUTZ"},
        {consent + "/Accept/Label", "Accept", "Annehmen"},
        {std::string(scene::kDriveOfferPanel) + "/Box/Title", "RACE DAY", "RENNTAG"},
        {std::string(scene::kDriveOfferPanel) + "/Box/DriveOfferButton/Label", "DRIVE", "FAHREN"},
        {"HUD/NoAdPanel/Label", "No video is available right now. Try again later.", "Kein Video"},
        {"HUD/DrivingHands", "TAP! TAP! TAP!", "TIPP!"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextAt(c.path), c.english) << c.path;
    EXPECT_EQ(Caption(TAPS_LINE), "Taps");
    EXPECT_EQ(Caption(FRONT_TIRES_LINE), "RP from Front Tires");
    EXPECT_EQ(Caption(FIRST_SPONSOR_LINE + 19), "Money from sponsor 20");

    vantrel::LanguageController::Instance()->SetLanguage("de");
    for (const Case& c : cases) EXPECT_EQ(TextAt(c.path), c.german) << c.path;
    EXPECT_EQ(Caption(TAPS_LINE), "Tipper");
    EXPECT_EQ(Caption(FRONT_TIRES_LINE), "RP aus Vorderreifen") << "the part's name in the language too";
    EXPECT_EQ(Caption(FRONT_TIRES_LINE + 1), "RP aus Front Suspension");
    EXPECT_EQ(Caption(FIRST_SPONSOR_LINE), "Geld von Sponsor 1");
    EXPECT_EQ(Caption(FIRST_SPONSOR_LINE + 19), "Geld von Sponsor 20");

    vantrel::LanguageController::Instance()->SetLanguage("en");
    for (const Case& c : cases) EXPECT_EQ(TextAt(c.path), c.english) << c.path;
    EXPECT_EQ(Caption(FRONT_TIRES_LINE), "RP from Front Tires");
}

// A panel shown for the first time after the change shows the new language at once.
TEST_F(InterfaceTexts, APanelOpenedAfterTheChangeShowsTheNewLanguage) {
    vantrel::LanguageController::Instance()->SetLanguage("de");
    fingers.Tap(world.scene()
                    .Find(scene::kOptionsButton)
                    ->GetComponent<engine::RectTransform>()
                    ->screenRect()
                    .center());
    ASSERT_TRUE(world.scene().Find(scene::kOptionsPanel)->activeInHierarchy());
    EXPECT_EQ(TextAt(std::string(scene::kOptionsBox) + "/Title"), "OPTIONEN");
    EXPECT_EQ(TextAt(std::string(scene::kOptionsBox) + "/Music/Label"), "Musik");
}

}  // namespace
