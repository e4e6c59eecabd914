// Every screen of the game in every language at the phone size, measured with the real fonts: no
// text is wider or taller than its rectangle once it has shrunk as far as it may, and no character
// lacks a glyph. Headless: the fonts lay the texts out, no window is needed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/BulkBuyMode.h"
#include "economy/MoneyController.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialPanelController.h"
#include "scene/Adverts.h"
#include "scene/DisplayPanel.h"
#include "scene/GameServicesScreens.h"
#include "scene/OptionsPanel.h"
#include "services/AdController.h"
#include "services/GameServicesController.h"
#include "services/LanguageController.h"
#include "services/SponsorClip.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ShippedLanguages.h"
#include "tests/support/TestNames.h"
#include "tests/support/TextOverflow.h"
#include "tests/support/Tutorial.h"
#include "tests/support/UpgradePanels.h"
#include "tests/support/WelcomeBack.h"
#include "ui/UIController.h"

namespace {

using testsupport::GameWorld;

void Click(engine::World& world, const char* path) {
    engine::GameObject* object = world.scene().Find(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<engine::Button>()->onClick.Invoke();
}

// Unlocked achievements and a lap record, so that every kind of row shows.
void Unlock(engine::World& world) {
    const auto& ids = vantrel::GameServicesController::Instance()->ids;
    auto& client = engine::GameServices::Of(world).client();
    client.ReportProgress(ids.AchievementId("achievement_poke_it"), 100, {});
    client.ReportProgress(ids.AchievementId("achievement_millionaire"), 100, {});
    client.ReportScore(ids.LeaderboardId(vantrel::GameServicesController::LEADERBOARD_TIME), 61234, {});
}

struct Screen {
    const char* name;
    std::function<void(engine::World&)> open;
    bool consentGiven = true;
    bool everyTutorialText = false;  // the speech panel, measured with each of its texts in turn
};

std::function<void(engine::World&)> Panel(const testsupport::PanelToOpen& panel,
                                          vantrel::BulkBuyMode mode = vantrel::BulkBuyMode::One) {
    return [&panel, mode](engine::World&) {
        vantrel::UIController::Instance()->SetBulkBuyMode(mode);
        testsupport::OpenPanel(panel);
    };
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"overview", [](engine::World&) {}},
        {"car-parts", Panel(testsupport::kCarParts)},
        {"garage", Panel(testsupport::kGarage)},
        {"office", Panel(testsupport::kOffice)},
        {"hire", Panel(testsupport::kHire)},
        {"sponsors", Panel(testsupport::kSponsors)},
        {"paint-jobs", Panel(testsupport::kPaintJobs)},
        {"paint-garage", Panel(testsupport::kPaintGarage)},
        {"dyno", Panel(testsupport::kDyno)},
        {"statistics and graphs", Panel(testsupport::kStats)},
        {"aero", Panel(testsupport::kAero)},
        {"car-parts bought ten at a time", Panel(testsupport::kCarParts, vantrel::BulkBuyMode::Ten)},
        {"sponsors bought as many as the money pays",
         Panel(testsupport::kSponsors, vantrel::BulkBuyMode::Max)},
        {"welcome-back dialog", testsupport::OpenWelcomeBack},
        {"drive offer", [](engine::World&) { vantrel::UIController::Instance()->ShowDriveOffer(); }},
        {"options", [](engine::World& world) { Click(world, scene::kOptionsButton); }},
        {"display",
         [](engine::World& world) {
             Click(world, scene::kOptionsButton);
             Click(world, scene::kDisplayButton);
         }},
        {"quest", [](engine::World&) { vantrel::QuestUIController::Instance()->SeeQuest(); }},
        {"tutorial", [](engine::World&) {}, true, true},
        {"saves",
         [](engine::World& world) {
             Click(world, scene::kOptionsButton);
             Click(world, scene::kSavesButton);
         }},
        {"achievements",
         [](engine::World& world) {
             Unlock(world);
             Click(world, scene::kOptionsButton);
             Click(world, scene::kAchievementsButton);
         }},
        {"leaderboards",
         [](engine::World& world) {
             Unlock(world);
             Click(world, scene::kOptionsButton);
             Click(world, scene::kLeaderboardsButton);
         }},
        {"sponsor clip", [](engine::World&) { vantrel::AdController::Instance()->ShowVideoAd(); }},
        {"consent", [](engine::World&) {}, false},
    };
    return screens;
}

// The measure itself, on labels made to fit or not: what the audit below relies on.
TEST(TextOverflowMeasure, ReportsTheTextsThatOverflowAndOnlyThose) {
    engine::sdl::FontLibrary fonts;
    if (!fonts.ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    engine::sdl::TextRasterizer rasterizer(fonts);
    engine::World world;  // headless: 540x960, half the canvas's reference size
    engine::RectTransform& canvas =
        *engine::UiFactory::CreateCanvas(world, "Canvas").gameObject().GetComponent<engine::RectTransform>();
    // One label a row, so that no two of them meet.
    float row = 0.05f;
    const auto label = [&](const char* name, const char* words, float width, float minFontScale, bool wrap) {
        engine::Text& text = engine::UiFactory::CreateText(canvas, name, words, 40.0f);
        text.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, row}, {0.0f, 0.0f},
                                                                       {width, 60.0f});
        text.minFontScale = minFontScale;
        text.wrap = wrap;
        row += 0.07f;
    };
    label("Fits", "Kaufen", 400.0f, 1.0f, false);
    label("ShrinksIn", "Forschungspunkte", 200.0f, 0.5f, false);
    label("KeepsItsSize", "Forschungspunkte", 200.0f, 1.0f, false);
    label("TooLongEvenSmall", "Rennstallforschungspunkteverwaltung", 200.0f, 0.5f, false);
    label("WrapsOneLongWord", "Rennstallforschungspunkteverwaltung", 200.0f, 1.0f, true);
    label("WrapsTooManyLines", "Ein Text mit sehr vielen kurzen Worten in zwei Zeilen", 200.0f, 1.0f, true);
    label("NoGlyph", "\xCD\xB8", 400.0f, 1.0f, false);  // U+0378, unassigned: in no font
    // Title rows with a close cross at their right end, and rows with a sign there: a long title
    // runs under the cross and a long text into the sign, a short one not.
    const auto beside = [&](const char* name, const char* words, bool cross) {
        engine::RectTransform& box =
            engine::RectTransform::Create(world.scene(), std::string(name) + "Box", &canvas);
        box.Place({0.5f, row}, {0.0f, 0.0f}, {600.0f, 100.0f});
        row += 0.07f;
        if (cross)
            engine::UiFactory::CreateButton(box, "Cross", "X")
                .gameObject()
                .GetComponent<engine::RectTransform>()
                ->Place({1.0f, 0.5f}, {-50.0f, 0.0f}, {100.0f, 100.0f});
        else
            engine::UiFactory::CreateText(box, "Sign", "\u25BC", 80.0f)
                .gameObject()
                .GetComponent<engine::RectTransform>()
                ->Place({1.0f, 0.5f}, {-100.0f, 0.0f}, {200.0f, 100.0f});
        engine::Text& text = engine::UiFactory::CreateText(box, name, words, 40.0f);
        text.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {600.0f, 100.0f};
        text.alignment = engine::TextAnchor::MiddleLeft;
    };
    beside("UnderTheCross", "Rennstallverwaltungszentrale", true);
    beside("Short", "Ja", true);
    beside("IntoTheSign", "Rennstallverwaltungszentrale", false);
    beside("ClearOfTheSign", "Ja", false);

    std::vector<std::string> reported;
    for (const testsupport::TextOverflow& overflow : testsupport::OverflowingTexts(world, rasterizer))
        reported.push_back(overflow.path.substr(overflow.path.rfind('/') + 1));
    // The sign's letter runs into the long text's as much as theirs into it.
    EXPECT_EQ(reported, (std::vector<std::string>{"KeepsItsSize", "TooLongEvenSmall", "WrapsOneLongWord",
                                                  "WrapsTooManyLines", "NoGlyph", "UnderTheCross", "Sign",
                                                  "IntoTheSign"}));
}

class TranslationFit : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { fonts_ = std::make_unique<engine::sdl::FontLibrary>(); }
    static void TearDownTestSuite() { fonts_.reset(); }
    static std::unique_ptr<engine::sdl::FontLibrary> fonts_;
};
std::unique_ptr<engine::sdl::FontLibrary> TranslationFit::fonts_;

// Each text the character speaks, typed out whole on the speech panel (in upper case, as it is
// spoken): inside its rectangle and clear of the sign that a tap goes on.
void ExpectEveryTutorialTextFits(GameWorld& game, engine::sdl::TextRasterizer& text) {
    vantrel::LanguageController* language = vantrel::LanguageController::Instance();
    vantrel::TutorialPanelController* panel = vantrel::TutorialPanelController::Instance();
    ASSERT_NE(panel, nullptr);
    int spoken = 0;
    for (const vantrel::LanguageController::TextField& field : vantrel::LanguageController::TextFields()) {
        if (!field.key.starts_with("Tutorial.") && !field.key.starts_with("NewTutorial.")) continue;
        panel->ShowTexts(nullptr, {language->*field.field}, true);
        panel->SpeedUp();  // the whole text at once
        game.Run(0.1);
        ASSERT_TRUE(panel->IsShowing()) << field.key;
        ++spoken;
        const std::vector<testsupport::TextOverflow> overflows =
            testsupport::OverflowingTexts(game.world, text);
        EXPECT_TRUE(overflows.empty()) << field.key << ":" << testsupport::Describe(overflows);
    }
    EXPECT_GT(spoken, 40) << "the tutorial's texts were found";
}

TEST_P(TranslationFit, EveryScreenFitsItsTextsAtThePhoneSize) {
    if (!fonts_->ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    const std::string code = GetParam();
    engine::sdl::TextRasterizer text(*fonts_);
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        GameWorld game(*engine::DateTime::FromParts(2026, 12, 23, 10),
                       screen.consentGiven ? testsupport::StoreWithConsent()
                                           : std::make_unique<engine::MemoryPreferenceStore>());
        game.StartUp();
        game.Run(1.2);  // the headless locale names no language: English within a second
        vantrel::LanguageController::Instance()->SetLanguage(code);
        ASSERT_EQ(vantrel::LanguageController::Instance()->CurrentLanguageCode(), code);
        if (screen.consentGiven) {
            // The greeting's speech panel would sit over every screen: it has a screen of its own.
            testsupport::EndTutorial(game.world);
            testsupport::PlayForAWhile();
        }
        screen.open(game.world);
        game.Run(1.5);  // slides and fades to their end
        if (screen.everyTutorialText) {
            ExpectEveryTutorialTextFits(game, text);
            continue;
        }
        int measured = 0;
        const std::vector<testsupport::TextOverflow> overflows =
            testsupport::OverflowingTexts(game.world, text, &measured);
        EXPECT_GT(measured, 10) << "the screen's texts were laid out";
        EXPECT_TRUE(overflows.empty())
            << overflows.size() << " texts do not fit:" << testsupport::Describe(overflows);
    }
}

// The banner names one sponsor after another; each name, the longest too, fits beside the tag in
// every language.
TEST_P(TranslationFit, TheSponsorBannerFitsEverySponsorsNameBesideItsTag) {
    if (!fonts_->ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    engine::sdl::TextRasterizer text(*fonts_);
    GameWorld game;
    game.StartUp();
    game.Run(1.2);
    vantrel::LanguageController::Instance()->SetLanguage(GetParam());
    testsupport::EndTutorial(game.world);
    engine::GameObject* banner = game.world.scene().Find(scene::kSponsorBanner);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->activeInHierarchy()) << "the banner shows from the start";
    const auto* clip = game.world.scene().Find(scene::kAdvertCanvas)->GetComponent<vantrel::SponsorClip>();
    std::set<std::string> named;
    for (int turn = 0; turn < 20; ++turn) {
        named.insert(clip->bannerText->text);
        const std::vector<testsupport::TextOverflow> overflows =
            testsupport::OverflowingTexts(game.world, text);
        EXPECT_TRUE(overflows.empty()) << clip->bannerText->text << ":" << testsupport::Describe(overflows);
        game.Run(clip->bannerSeconds);
    }
    EXPECT_EQ(named.size(), 20u) << "every sponsor had its turn";
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslationFit, testing::ValuesIn(testsupport::ShippedLanguages()),
                         testsupport::TestNameOf);

}  // namespace
