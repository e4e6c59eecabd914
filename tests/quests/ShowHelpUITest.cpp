// The help overlays through the player's fingers: the counters' help buttons, the 3D help spots,
// the year sign (which also offers the next year) and the part help that the part rows attach.
#include "quests/ShowHelpUI.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/localization/TextCase.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameController.h"
#include "quests/TutorialPanelController.h"
#include "scene/HelpControls.h"
#include "scene/Hud.h"
#include "scene/SceneNames.h"
#include "services/LanguageController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TouchTargets.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace {

using vantrel::HelpUIs;
using vantrel::ShowHelpUI;

std::string Upper(const std::string& text) { return engine::TextCase::ToUpper(text, "en"); }

// The game scene on the phone screen, loaded, in English, the camera up in the overview.
class HelpOverlay : public testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Of(game.world).SetSize(540, 960);
        game.StartUp();
        fingers.Idle(1.2f);
        language = vantrel::LanguageController::Instance();
        dialog = vantrel::ModalPanelController::Instance();
        controller = vantrel::GameController::Instance();
        registry = vantrel::StateController::Instance();
        ASSERT_FALSE(language->HELPUI_PART.empty()) << "English is loaded";
        // A new game greets the player in the tutorial's panel, over the top of the scene; it is
        // put away first, as a player would.
        auto* tutorial = vantrel::TutorialPanelController::Instance();
        for (int i = 0; i < 10 && tutorial->IsShowing(); ++i) {
            Press(*tutorial->tutorialPanel);
            fingers.Idle(0.6f);
        }
        ASSERT_FALSE(tutorial->IsShowing());
    }

    void Press(const engine::GameObject& widget) {
        fingers.Tap(widget.GetComponent<engine::RectTransform>()->screenRect().center());
    }
    void Press(const char* path) {
        const engine::GameObject* widget = game.world.scene().Find(path);
        ASSERT_NE(widget, nullptr) << path;
        Press(*widget);
    }
    // The dialog shows exactly this title and text (as the dialog writes them, in capitals).
    void ExpectDialog(const std::string& title, const std::string& text) {
        fingers.Idle(0.6f);  // the box rises into place
        ASSERT_TRUE(dialog->IsShowing());
        EXPECT_EQ(dialog->title->text, Upper(title));
        EXPECT_EQ(dialog->question->text, Upper(text));
        EXPECT_TRUE(dialog->OKButton->gameObject().activeInHierarchy());
        EXPECT_FALSE(dialog->yesButton->gameObject().activeInHierarchy()) << "help has no yes";
        EXPECT_FALSE(dialog->RPPlace->activeInHierarchy());
        EXPECT_FALSE(dialog->MoneyPlace->activeInHierarchy());
    }
    void CloseWithOK() {
        Press(dialog->OKButton->gameObject());
        ASSERT_FALSE(dialog->IsShowing());
    }

    testsupport::GameWorld game;
    testsupport::Fingers fingers{game.world, game.clock};
    vantrel::LanguageController* language = nullptr;
    vantrel::ModalPanelController* dialog = nullptr;
    vantrel::GameController* controller = nullptr;
    vantrel::StateController* registry = nullptr;
};

TEST_F(HelpOverlay, TheCountersHelpButtonsOpenTheirCurrencysHelp) {
    struct Case {
        const char* button;
        std::string title, text;
    };
    const Case cases[] = {
        {scene::kResearchPointsHelp, language->INGAME_RESEARCH_POINTS, language->HELPUI_RESEARCH_POINTS},
        {scene::kMoneyHelp, language->INGAME_MONEY, language->HELPUI_MONEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const engine::GameObject* button = game.world.scene().Find(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(testsupport::IsTouchTarget(*button->GetComponent<engine::RectTransform>()));
        Press(c.button);
        ExpectDialog(c.title, c.text);
        CloseWithOK();
    }
}

// Each spot opens its own help and no other: the title names the spot's subject.
TEST_F(HelpOverlay, ATouchOnAHelpSpotOpensOnlyThatSpotsHelp) {
    const std::pair<const char*, std::string> expected[] = {
        {scene::names::kHelpSpots[0], language->BUILDING_UPGRADES_GARAGE},
        {scene::names::kHelpSpots[1], language->BUILDING_UPGRADES_OFFICE},
        {scene::names::kHelpSpots[2], language->INGAME_DRIVE},
        {scene::names::kHelpSpots[3], language->BUILDING_UPGRADES_WIND_TUNNEL},
        {scene::names::kYearSign, "2020"},
    };
    ASSERT_EQ(std::size(expected), scene::kHelpSpotsHelp.size());
    const std::string texts[] = {language->HELPUI_GARAGE, language->HELPUI_OFFICE, language->HELPUI_DRIVE,
                                 language->HELPUI_WIND_TUNNEL, language->HELPUI_YEAR2016NO};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].first);
        fingers.Tap(*game.world.scene().Find(expected[i].first));
        ExpectDialog(expected[i].second, texts[i]);
        CloseWithOK();
    }
    // A tap on open grass opens nothing.
    fingers.Tap(engine::Vector2(500.0f, 700.0f));
    EXPECT_FALSE(dialog->IsShowing());
}

// The part rows attach their help buttons with one call; every part's help names the part and
// the five levels at which its look changes.
TEST_F(HelpOverlay, APartHelpButtonNamesThePartAndTheLevelsItsLookChanges) {
    auto& hud = *game.world.scene().Find(scene::kHudCanvas)->GetComponent<engine::RectTransform>();
    engine::Button& button = engine::UiFactory::CreateButton(hud, "HelpButton", "?");
    button.gameObject().GetComponent<engine::RectTransform>()->Place(
        engine::Vector2(0.5f), engine::Vector2(0.0f), engine::Vector2(200.0f));
    ShowHelpUI& help = ShowHelpUI::Attach(button, HelpUIs::FTires);
    for (int p = 0; p < vantrel::Constants::PARTS_COUNT; ++p) {
        const auto part = static_cast<vantrel::Parts>(p);
        SCOPED_TRACE(language->GetPartString(part));
        help.helpUI = static_cast<HelpUIs>(static_cast<int>(HelpUIs::FTires) + p);
        Press(button.gameObject());
        const vantrel::ModelThresholds& t = registry->NamedPart(part)->Thresholds();
        const std::string text =
            game.world.localization().Format(language->HELPUI_PART, t[0], t[1], t[2], t[3], t[4]);
        ExpectDialog(language->GetPartString(part), text);
        EXPECT_NE(text.find(std::to_string(t[4])), std::string::npos) << "the last threshold is in the text";
        EXPECT_EQ(text.find('{'), std::string::npos);
        CloseWithOK();
    }
    // Attaching again retargets the same behaviour and keeps the button's one listener.
    const size_t listeners = button.onClick.listenerCount();
    EXPECT_EQ(&ShowHelpUI::Attach(button, HelpUIs::Drive), &help);
    EXPECT_EQ(button.onClick.listenerCount(), listeners);
    Press(button.gameObject());
    ExpectDialog(language->INGAME_DRIVE, language->HELPUI_DRIVE);
}

// Each part row's "?" opens that part's help, not its neighbour's.
TEST_F(HelpOverlay, EveryPartRowsHelpButtonOpensItsOwnPartsHelp) {
    const vantrel::UIController* ui = vantrel::UIController::Instance();
    for (int p = 0; p < vantrel::Constants::PARTS_COUNT; ++p) {
        const engine::GameObject* row = ui->PartRows[static_cast<size_t>(p)].row;
        ASSERT_NE(row, nullptr) << p;
        const engine::GameObject* button = nullptr;
        for (const engine::Transform* child : row->transform().children())
            if (child->gameObject().name() == "HelpButton") button = &child->gameObject();
        ASSERT_NE(button, nullptr) << p;
        const auto* help = button->GetComponent<ShowHelpUI>();
        ASSERT_NE(help, nullptr) << p;
        EXPECT_EQ(help->helpUI, static_cast<HelpUIs>(static_cast<int>(HelpUIs::FTires) + p));
    }
}

TEST_F(HelpOverlay, AValueOutsideTheTableOrADialogAlreadyShowingOpensNothing) {
    auto& stray = game.world.scene().CreateObject("Stray").AddComponent<ShowHelpUI>();
    stray.helpUI = static_cast<HelpUIs>(26);
    stray.ShowUI();
    EXPECT_FALSE(dialog->IsShowing());

    dialog->Choice(
        "Busy", "Another question", nullptr, [] {}, [] {});
    Press(scene::kMoneyHelp);
    EXPECT_EQ(dialog->title->text, "BUSY") << "the help request is dropped";
}

// The year help by year and gearbox; only the first year's offer (gearbox bought) confirms the
// next year with its OK, and its no button only closes.
TEST_F(HelpOverlay, TheYearSignExplainsTheYearAndOffersTheNextOnceTheGearboxIsBought) {
    struct Case {
        int year, gearbox;
        std::string title, text;
        bool offers;
    };
    const Case cases[] = {
        {2016, 0, "2020", language->HELPUI_YEAR2016NO, false},
        {2016, 1, "2020", language->HELPUI_YEAR2016YES, true},
        {2017, 0, "2021", language->HELPUI_YEAR2017, false},
        {2017, 5, "2021", language->HELPUI_YEAR2017, false},
        {2018, 1, "2020", "", false},  // a year the game never reaches: an empty text
    };
    int confirmed = 0;
    auto listening = ShowHelpUI::OnYearResetConfirmed.Subscribe([&] { ++confirmed; });
    engine::GameObject& sign = *game.world.scene().Find(scene::names::kYearSign);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " gearbox " << c.gearbox);
        controller->year = c.year;
        registry->Gearbox->SetLevel(c.gearbox);
        fingers.Tap(sign);
        ExpectDialog(c.title, c.text);
        fingers.Back();  // the no answer
        EXPECT_FALSE(dialog->IsShowing());
        EXPECT_EQ(confirmed, 0) << "no only closes";
        fingers.Tap(sign);
        fingers.Idle(0.6f);
        CloseWithOK();
        EXPECT_EQ(confirmed, c.offers ? 1 : 0);
        confirmed = 0;
    }
}

TEST_F(HelpOverlay, DuringARaceOrTheDriveToItTheYearHelpStaysShutAndUnmarked) {
    engine::GameObject& sign = *game.world.scene().Find(scene::names::kYearSign);
    auto& help = *sign.GetComponent<ShowHelpUI>();
    for (const vantrel::GameState state : {vantrel::GameState::Race, vantrel::GameState::DriveToRace}) {
        controller->SetGameState(state);
        help.ShowUI();
        EXPECT_FALSE(dialog->IsShowing());
        EXPECT_FALSE(controller->ClickedYear());
    }
    controller->SetGameState(vantrel::GameState::DriveFromRace);
    help.ShowUI();
    EXPECT_TRUE(dialog->IsShowing()) << "on the way back it opens";
    EXPECT_TRUE(controller->ClickedYear());
}

}  // namespace
