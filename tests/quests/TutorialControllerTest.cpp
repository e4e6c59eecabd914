// The tutorial's step machine and its speech panel in the real scene: the greeting, the steps any
// moment can bring, the first drive's results, old and damaged saves, and the typewriter's taps.
#include "quests/TutorialController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/localization/TextCase.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "quests/QuestController.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialPanelController.h"
#include "services/LanguageController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Step = vantrel::NewTutorialSteps;
using testsupport::GameWorld;

// Each test gets its own game, started and run just far enough for the greeting to be in
// mid-typing, then drives it by direct calls on the singletons, by raising events and by tapping
// the speech panel. Game time moves only through Run, so the pauses between taps and checks are
// exact parts of each scenario. Tests that need a silent panel call ReadAll first, since a text
// offered while another is being typed is dropped.
struct Tutorial : testing::Test {
    GameWorld game;
    void SetUp() override {
        game.StartUp();
        game.Run(1.2);  // the language is chosen, and the greeting begins
        // A fatal failure in SetUp keeps the test's body from running, so no test compares texts
        // before a language is there.
        ASSERT_FALSE(vantrel::LanguageController::Instance()->CurrentLanguageCode().empty());
    }
    vantrel::TutorialController& tutorial() { return *vantrel::TutorialController::Instance(); }
    vantrel::TutorialPanelController& panel() { return *vantrel::TutorialPanelController::Instance(); }
    // Takes the member and not its value, so the text is read at the time of the call: after
    // SetLanguage the same argument gives the new language's words.
    const std::string& language(std::string vantrel::LanguageController::*text) {
        return vantrel::LanguageController::Instance()->*text;
    }
    // Taps the panel until it is put away, half a second apart.
    void ReadAll() {
        // A text can need two taps, one to type it out and one to move on. The 0.6 seconds outlast
        // the half second in which a tap after the finishing one is ignored. Twenty taps bound the
        // loop at 12 seconds, and running out of them is not reported here.
        for (int i = 0; i < 20 && panel().IsShowing(); ++i) {
            panel().SpeedUp();
            game.Run(0.6);
        }
    }
};

TEST_F(Tutorial, TheGreetingIsSpokenUntilTheFirstQuestIsOpenedEvenMidText) {
    EXPECT_EQ(tutorial().step(), Step::Greetings);
    ASSERT_TRUE(panel().IsShowing());
    EXPECT_TRUE(panel().showingText) << "still typing the greeting";
    vantrel::QuestUIController::Instance()->SeeQuest();
    EXPECT_EQ(tutorial().step(), Step::FollowFirstQuest);
    EXPECT_TRUE(panel().showingText) << "the greeting goes on; the next text was dropped";
}

TEST_F(Tutorial, TheGarageAtTwentyAlwaysSaysSoAndASponsorThenMovesOn) {
    // Both passes share one game, so the second begins with the garage at 20 and the first pass's
    // speech possibly still up, which ReadAll clears.
    for (bool after : {false, true}) {
        SCOPED_TRACE(after ? "after the tutorial" : "during it");
        ReadAll();
        if (after) {
            vantrel::QuestController::Instance()->questSaveData.currentQuestCounter = 999;
            tutorial().tutorialSaveData.currentTutorialStep = Step::TutorialEnded;
        }
        auto& garage = *vantrel::StateController::Instance()->Garage;
        garage.SetLevel(19);
        // SetLevel going from 19 to 21 does not count as reaching 20, whereas BuyLevels over the
        // same gap does, as the next test shows.
        garage.SetLevel(21);
        EXPECT_NE(tutorial().step(), Step::UpgradedGarageToLevel20) << "exactly 20, not past it";
        garage.SetLevel(20);
        EXPECT_EQ(tutorial().step(), Step::UpgradedGarageToLevel20);
        // 1.9 and then 0.2 seconds bracket the two-second wait: nothing at 1.9, the text by 2.1.
        game.Run(1.9);
        EXPECT_FALSE(panel().IsShowing()) << "its text waits two seconds";
        game.Run(0.2);
        EXPECT_TRUE(panel().IsShowing());
        vantrel::Sponsor::OnSponsorBought.Invoke(0);
        EXPECT_EQ(tutorial().step(), Step::UpgradedFirstSponsor);
        EXPECT_TRUE(tutorial().ShowHand->activeSelf()) << "the hand on the money per second";
    }
}

// A bulk purchase raises the garage in one level change: one that passes level 20 brings the
// second car as surely as a purchase that ends on it, and says so once.
TEST_F(Tutorial, ABulkPurchaseOfTheGarageThatPassesTwentySaysSoOnce) {
    struct Case {
        int from;
        int levels;
        bool says;
    };
    // The step is due when the purchase starts below 20 and ends at 20 or above: 15 + 10 passes
    // it, 10 + 10 lands on it, 5 + 10 stops at 15, and 20 + 10 had already reached it.
    const Case cases[] = {{15, 10, true},  {10, 10, true}, {0, 64, true}, {19, 2, true},
                          {20, 10, false}, {21, 5, false}, {5, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " + " << c.levels);
        ReadAll();
        auto& garage = *vantrel::StateController::Instance()->Garage;
        garage.SetLevel(c.from);
        // Must follow SetLevel: in the case that starts from 20, SetLevel itself brings the garage
        // step, which would then be mistaken for the purchase's doing. The log capture starts
        // later still for the same reason.
        tutorial().tutorialSaveData.currentTutorialStep = Step::FrontTiresUpgradedToLevel10;
        vantrel::MoneyController::Instance()->SetResearchPoints(1e12);
        testsupport::LogCapture log;
        garage.BuyLevels(c.levels);
        // If the purchase fell short, the expectation below would be judged against the wrong
        // final level.
        ASSERT_EQ(garage.Level(), c.from + c.levels);
        EXPECT_EQ(tutorial().step() == Step::UpgradedGarageToLevel20, c.says);
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "TUTORIAL - NT_7_GARAGE_LEVEL_20"),
                  c.says ? 1 : 0);
    }
}

TEST_F(Tutorial, TheFirstLostDrivePaysOnceWhenItsTextLands) {
    ReadAll();
    auto& game_ = *vantrel::GameController::Instance();
    auto& ledger = *vantrel::MoneyController::Instance();
    const double before = ledger.researchPoints();
    game_.OnDriveEnded.Invoke(false);
    // The flag is set as soon as the drive ends, while the payment waits for the text to be put
    // away.
    EXPECT_TRUE(tutorial().tutorialSaveData.driveFailedOnce);
    EXPECT_EQ(ledger.researchPoints(), before) << "not before the text is put away";
    ReadAll();
    game.Run(1.0);
    // Nearly exact equality although game time has passed: it also requires that nothing else
    // earned research points meanwhile.
    EXPECT_DOUBLE_EQ(ledger.researchPoints(), before + 100000.0);
    game_.OnDriveEnded.Invoke(false);
    ReadAll();
    game.Run(1.0);
    EXPECT_DOUBLE_EQ(ledger.researchPoints(), before + 100000.0) << "once per save";
    game_.OnDriveEnded.Invoke(true);
    EXPECT_TRUE(tutorial().tutorialSaveData.driveSucceededOnce);
}

TEST_F(Tutorial, OldSavesAndStepsNoVersionHadEndTheTutorial) {
    tutorial().LoadTutorialData(std::nullopt, false);
    EXPECT_EQ(tutorial().step(), Step::TutorialEnded);
    vantrel::TutorialData damaged;
    // A number outside the known steps, as a damaged save could hold; loading it must end the
    // tutorial and not keep the value.
    damaged.currentTutorialStep = static_cast<Step>(57);
    tutorial().LoadTutorialData(damaged, true);
    EXPECT_EQ(tutorial().step(), Step::TutorialEnded);
    // A quest counter from an old save puts the player past the tutorial quests.
    auto& quests = *vantrel::QuestController::Instance();
    quests.LoadQuestData(std::nullopt, false);
    EXPECT_FALSE(tutorial().IsTutorialOn());
    EXPECT_TRUE(quests.currentQuest()->skippable) << "a random quest";
}

TEST_F(Tutorial, ADoubleTapFinishesTheTextAndCannotAlsoCloseThePanel) {
    ReadAll();
    int ended = 0;
    panel().ShowTexts([&] { ++ended; }, {"Hello there, team"});
    game.Run(0.1);
    panel().SpeedUp();
    EXPECT_FALSE(panel().showingText);
    // The finishing tap is at 0.1 seconds. The next comes 0.3 later and is ignored, the last 0.55
    // after the finishing one and closes the panel, which runs the callback once.
    game.Run(0.3);
    panel().SpeedUp();
    EXPECT_TRUE(panel().IsShowing()) << "within half a second of the finishing tap";
    EXPECT_EQ(ended, 0);
    game.Run(0.25);
    panel().SpeedUp();
    EXPECT_FALSE(panel().IsShowing());
    EXPECT_EQ(ended, 1);
}

// A language picked while the character speaks: the text being typed starts over in it, the one
// waiting comes in it, and a text typed out whole is rewritten in place.
TEST_F(Tutorial, APickedLanguageRewritesTheSpeechAtOnceAndTheTextWaiting) {
    using Controller = vantrel::LanguageController;
    // The code must name the language in use at the call, because the text is read from the
    // current language and only the capitals follow the code.
    const auto upper = [&](std::string Controller::*text, const char* code) {
        return engine::TextCase::ToUpper(language(text), code);
    };
    ASSERT_TRUE(panel().showingText) << "the greeting's first text is being typed";
    vantrel::LanguageController::Instance()->SetLanguage("de");
    const std::string first = upper(&Controller::NEW_TUTORIAL_STEP_1_1, "de");
    EXPECT_EQ(panel().currentTextToShow, first);
    // No time runs between SetLanguage and these checks, so the rewrite has to be immediate. An
    // empty field would pass as a prefix of anything, hence the check that it is not empty.
    EXPECT_TRUE(first.starts_with(panel().textField->text)) << panel().textField->text;
    EXPECT_FALSE(panel().textField->text.empty());
    panel().SpeedUp();
    EXPECT_EQ(panel().textField->text, first);

    // Lets the half second after the finishing tap pass, so that the next tap moves on to the
    // second text.
    game.Run(0.6);
    panel().SpeedUp();  // the greeting's second text, asked for in English
    game.Run(0.1);
    EXPECT_EQ(panel().currentTextToShow, upper(&Controller::NEW_TUTORIAL_STEP_1_2, "de"));
    panel().SpeedUp();
    vantrel::LanguageController::Instance()->SetLanguage("ru");
    EXPECT_FALSE(panel().showingText) << "a whole text is not typed again";
    EXPECT_EQ(panel().textField->text, upper(&Controller::NEW_TUTORIAL_STEP_1_2, "ru"));

    // Texts given as they are have nothing to be read again from: they stay.
    ReadAll();
    // A null callback is accepted, and the panel still puts the literal text in capitals.
    panel().ShowTexts(nullptr, {"Hello there, team"});
    panel().SpeedUp();
    vantrel::LanguageController::Instance()->SetLanguage("de");
    EXPECT_EQ(panel().textField->text, "HELLO THERE, TEAM");
}

TEST_F(Tutorial, TheCountdownTextCutsInAndIsNeverReplacedBeforeItIsRead) {
    ReadAll();
    int ordinary = 0, countdown = 0;
    panel().ShowTexts([&] { ++ordinary; }, {"A long text that is still being typed when the car arrives"});
    game.Run(0.2);
    ASSERT_TRUE(panel().showingText);
    panel().ShowTexts([&] { ++ordinary; }, {"dropped"});
    // The last argument lets this text cut in on one still being typed; the call before it,
    // without that argument, is dropped.
    panel().ShowTexts([&] { ++countdown; }, {"Get ready"}, true);
    game.Run(1.0);
    EXPECT_EQ(panel().currentTextToShow, "GET READY");
    panel().ShowTexts([&] { ++ordinary; }, {"Not over the countdown"});
    EXPECT_EQ(panel().currentTextToShow, "GET READY") << "typed out, yet kept";
    ReadAll();
    EXPECT_EQ(countdown, 1);
    // Covers all three ordinary texts: the interrupted, the dropped and the refused one each lose
    // their callback for good.
    EXPECT_EQ(ordinary, 0);
}

}  // namespace
