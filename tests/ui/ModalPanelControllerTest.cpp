/*
 * Plays the dialog of the real game scene the way a player would, with simulated taps, back keys
 * and frames, and checks which answers run and what is left on the screen. A typical test passes
 * counting callbacks to Choice, idles until the box has risen, taps a widget at the centre of its
 * current screen rectangle and then compares the counters. The dialog and the money ledger are
 * shared instances belonging to the running world, so tests reach them through Instance() once
 * that world exists. A request made while the dialog shows is dropped, which is why loops close it
 * before the next round.
 */
#include "ui/ModalPanelController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/MoneyController.h"
#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interaction/CameraMoveController.h"
#include "services/LanguageController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"

namespace {

using vantrel::ModalPanelController;

// The game scene on a phone-sized screen, loaded, with the camera up in the overview.
class ModalPanel : public testing::Test {
protected:
    void SetUp() override {
        // Set before the scene starts, because the tap positions in these tests, such as the
        // corner at (20, 20), count on this screen size.
        engine::Screen::Of(game.world).SetSize(540, 960);
        game.StartUp();
        fingers.Idle(1.2f);  // the language is chosen within the first second
        // A filled label proves that the language texts have arrived. A fatal failure here makes
        // gtest skip the test body, so a text that did not load is not mistaken for a fault of the
        // dialog.
        ASSERT_FALSE(vantrel::LanguageController::Instance()->MODAL_PANEL_OK.empty());
        dialog = ModalPanelController::Instance();
        ASSERT_NE(dialog, nullptr);
        ledger = vantrel::MoneyController::Instance();
    }

    // A counter per answer, and the answer that bumps it.
    struct Answers {
        // The callbacks capture the address of this object, so it must stay in place and alive for
        // as long as the dialog may still run them.
        int yes = 0, no = 0, ok = 0;
        ModalPanelController::Action Yes() {
            return [this] { ++yes; };
        }
        ModalPanelController::Action No() {
            return [this] { ++no; };
        }
        ModalPanelController::Action Ok() {
            return [this] { ++ok; };
        }
    };

    // A finger on the middle of a widget, as the player's thumb lands on it.
    void Press(const engine::Component& widget) {
        // The rectangle is read at the moment of the tap, so a box still rising would be hit where
        // it is then. Whether the widget is active is not checked, which lets tests tap the place
        // of a button that has gone.
        fingers.Tap(widget.gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    }
    // Opens the dialog and waits until its box has risen into place.
    void Open(Answers& answers, bool yes, bool no, bool ok, double rp = 0.0, double money = 0.0) {
        // A false flag passes nullptr, which means the answer is not offered, and not that it is
        // offered and ignored.
        dialog->Choice("Title", "Question", yes ? answers.Yes() : nullptr, no ? answers.No() : nullptr,
                       ok ? answers.Ok() : nullptr, rp, money);
        // Long enough for the whole rise: after the same wait other tests find the box at exactly
        // y = 0.
        fingers.Idle(0.6f);
    }
    // Looks at the parents too, so a button whose own flag is on still counts as hidden once the
    // dialog around it is closed. A null widget counts as hidden.
    static bool Shown(const engine::Component* widget) {
        return widget != nullptr && widget->gameObject().activeInHierarchy();
    }
    static bool Shown(const engine::GameObject* object) {
        return object != nullptr && object->activeInHierarchy();
    }

    testsupport::GameWorld game;
    // Built from the world and clock of `game`, so it has to be declared after it: members are
    // initialised in the order of declaration.
    testsupport::Fingers fingers{game.world, game.clock};
    ModalPanelController* dialog = nullptr;
    vantrel::MoneyController* ledger = nullptr;
};

// All three answers are offered in each round, so a button wired to the wrong action would bump
// another counter and not merely leave its own at 0. The close cross counts as a no.
TEST_F(ModalPanel, ATapOnEachButtonRunsExactlyItsActionOnceAndCloses) {
    struct Case {
        const char* name;
        // Called only after the dialog has opened, so each row names a button without holding a
        // pointer to one.
        std::function<engine::Component*(ModalPanelController&)> button;
        int yes, no, ok;
    };
    const Case cases[] = {
        {"yes", [](ModalPanelController& d) { return d.yesButton; }, 1, 0, 0},
        {"OK", [](ModalPanelController& d) { return d.OKButton; }, 0, 0, 1},
        {"close cross", [](ModalPanelController& d) { return d.noButtonCross; }, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers answers;
        Open(answers, true, true, true);
        ASSERT_TRUE(dialog->IsShowing());
        engine::Component* button = c.button(*dialog);
        ASSERT_TRUE(Shown(button));
        Press(*button);
        EXPECT_FALSE(dialog->IsShowing());
        // A second tap on the same spot finds the dialog gone.
        Press(*button);
        EXPECT_EQ(answers.yes, c.yes);
        EXPECT_EQ(answers.no, c.no);
        EXPECT_EQ(answers.ok, c.ok);
    }
}

TEST_F(ModalPanel, ATapBesideTheBoxAnswersNoAndATapOnTheBoxNothing) {
    Answers answers;
    Open(answers, true, true, false);
    Press(*dialog->question);  // the message is part of the box: no answer
    EXPECT_TRUE(dialog->IsShowing());
    // Far outside the box on a 540 by 960 screen, and still answered with the no action, exactly
    // like the close cross.
    fingers.Tap(engine::Vector2(20.0f, 20.0f));  // the dimmed corner of the screen
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_EQ(answers.no, 1);
    EXPECT_EQ(answers.yes, 0);
}

// The two requests differ in title, amounts, threshold and advert button, so anything of the
// second that leaked into the first would show in one of the checks.
TEST_F(ModalPanel, ARequestWhileOneShowsIsDroppedAndItsActionsNeverRun) {
    Answers first, second;
    // Both in one frame: the second never shows, whatever the first is answered with.
    dialog->Choice("First", "One", first.Yes(), first.No(), first.Ok(), 10.0);
    dialog->Choice("Second", "Two", second.Yes(), second.No(), second.Ok(), 0.0, 20.0, "Sure", 5.0, true);
    fingers.Idle(0.6f);
    EXPECT_EQ(dialog->title->text, "FIRST");
    EXPECT_TRUE(Shown(dialog->RPPlace));
    EXPECT_FALSE(Shown(dialog->MoneyPlace));
    EXPECT_FALSE(Shown(dialog->AdButton));
    // The value for no threshold. A leak from the second request would leave 5.0 here.
    EXPECT_EQ(dialog->YesButtonThreshold, -1.0);
    Press(*dialog->OKButton);
    EXPECT_EQ(first.ok, 1);
    // Nothing of the dropped request is left to answer: the next back key and taps do nothing.
    fingers.Back();
    Press(*dialog->yesButton);
    // The counters only ever go up, so a sum of 0 proves that none of the three ran.
    EXPECT_EQ(second.yes + second.no + second.ok, 0);
    EXPECT_EQ(first.yes + first.no, 0);
}

TEST_F(ModalPanel, TheBackKeyRunsTheNoActionOnceAndTheGameStays) {
    Answers answers;
    Open(answers, false, true, true);
    // In the overview the back key leaves the game. Without this precondition the check that no
    // quit was requested would prove nothing about the dialog taking the key.
    ASSERT_TRUE(vantrel::CameraMoveController::Instance()->IsCameraUp);
    fingers.Back();
    EXPECT_EQ(answers.no, 1);
    EXPECT_EQ(answers.ok, 0);
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_FALSE(engine::Application::Of(game.world).quitRequested())
        << "the key that closed the dialog must not also leave the game";
    // With the dialog closed, the back key in the overview leaves as before.
    fingers.Back();
    EXPECT_EQ(answers.no, 1);
    EXPECT_TRUE(engine::Application::Of(game.world).quitRequested());
}

// The first dialog has a no action but is answered with OK, so that action is never used up. Had
// it been kept, the back key on the second dialog, which has none, would run it and raise
// earlier.no to 1.
TEST_F(ModalPanel, WithoutANoActionTheBackKeyOnlyClosesAndNeverReplaysAnEarlierAnswer) {
    Answers earlier, later;
    Open(earlier, false, true, true);
    Press(*dialog->OKButton);
    Open(later, false, false, true);
    EXPECT_FALSE(Shown(dialog->noButtonCross));
    fingers.Back();
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_EQ(earlier.no, 0);
    // Going back does not fall through to the one answer that is on offer.
    EXPECT_EQ(later.ok, 0);
}

TEST_F(ModalPanel, TheYesThresholdEnablesTheButtonOnTheFirstTenthFrameTheMoneyReachesIt) {
    constexpr double COST = 5000.0;
    // One short of the cost, 4999 against 5000, so the button has no reason to be enabled yet.
    ledger->SetMoney(COST - 1.0);
    Answers answers;
    // COST is passed twice: first as the amount shown in the money line, last as the threshold
    // that enables the yes button.
    dialog->Choice("Buy", "Build it?", answers.Yes(), answers.No(), nullptr, 0.0, COST, "", COST);
    dialog->yesButton->SetInteractable(false);  // its opener: not affordable yet
    fingers.Idle(0.6f);
    Press(*dialog->yesButton);
    EXPECT_EQ(answers.yes, 0) << "a tap on the disabled button does nothing";
    EXPECT_TRUE(dialog->IsShowing());
    EXPECT_FALSE(dialog->yesButton->interactable());

    // Money reaches the cost exactly, just after a tenth frame: it waits for the next one.
    while (game.world.time().frameCount % 10 != 1) fingers.Frame();
    ledger->SetMoney(COST);
    int enabledAt = -1;
    // The count now ends in 1, so the next multiple of ten is nine frames away, for example from
    // 61 to 70. Twelve tries reach that one but not the one after it, so a hit on a tenth frame
    // must be the first possible.
    for (int i = 0; i < 12 && enabledAt < 0; ++i) {
        fingers.Frame();
        if (dialog->yesButton->interactable()) enabledAt = game.world.time().frameCount;
    }
    // Still -1 if the button was never enabled within those frames.
    ASSERT_GT(enabledAt, 0);
    EXPECT_EQ(enabledAt % 10, 0);
    // Less money again never disables it.
    ledger->SetMoney(0.0);
    fingers.Idle(0.5f);
    EXPECT_TRUE(dialog->yesButton->interactable());
    Press(*dialog->yesButton);
    EXPECT_EQ(answers.yes, 1);
}

// A threshold of 0 or below means none. With a billion in the ledger a plain comparison would pass
// for both values and enable the button, so the check for a positive threshold is what is tested.
TEST_F(ModalPanel, NoThresholdNeverEnablesTheYesButton) {
    for (const double threshold : {0.0, -1.0}) {
        ledger->SetMoney(1e9);
        Answers answers;
        dialog->Choice("Buy", "Build it?", answers.Yes(), answers.No(), nullptr, 0.0, 0.0, "", threshold);
        dialog->yesButton->SetInteractable(false);
        fingers.Idle(0.5f);
        EXPECT_FALSE(dialog->yesButton->interactable()) << threshold;
        // Closes the dialog, since the request of the next round would be dropped while this one
        // shows.
        fingers.Back();
    }
}

// Both texts are written even when their line stays hidden, as with -5 RP. Visibility goes by the
// raw amount and not by the text: 0.5 money is positive, so its line shows although it reads "0".
TEST_F(ModalPanel, AmountLinesShowOnlyPositiveAmountsAndALoneOneSitsInTheMiddle) {
    struct Case {
        double rp, money;
        bool rpShown, moneyShown;
        const char* rpText;
        const char* moneyText;
    };
    for (const Case c :
         {Case{0.0, 0.0, false, false, "0", "0"}, Case{1234567.0, 0.0, true, false, "1.23M", "0"},
          Case{0.0, 999.0, false, true, "0", "999"}, Case{-5.0, 0.5, false, true, "-5", "0"},
          Case{12.0, 3.0, true, true, "12", "3"}}) {
        SCOPED_TRACE(testing::Message() << c.rp << " RP, " << c.money << " money");
        Answers answers;
        Open(answers, false, true, true, c.rp, c.money);
        EXPECT_EQ(Shown(dialog->RPPlace), c.rpShown);
        EXPECT_EQ(Shown(dialog->MoneyPlace), c.moneyShown);
        EXPECT_EQ(dialog->RPText->text, c.rpText);
        EXPECT_EQ(dialog->MoneyText->text, c.moneyText);
        // Taken from the box itself, so the test does not depend on where the box sits on the
        // screen.
        const float middle = dialog->modalPanelContent->screenRect().center().x;
        for (engine::GameObject* place : {dialog->RPPlace, dialog->MoneyPlace}) {
            if (!place->activeSelf()) continue;
            const float x = place->GetComponent<engine::RectTransform>()->screenRect().center().x;
            // Two amounts must each lie more than 50 pixels from the middle, while a lone one may
            // be off by at most one pixel.
            if (c.rpShown && c.moneyShown)
                EXPECT_GT(std::abs(x - middle), 50.0f) << "side by side";
            else
                EXPECT_NEAR(x, middle, 1.0f);
        }
        fingers.Back();
    }
}

TEST_F(ModalPanel, TextsAreUpperCaseAndTheOKLabelReturnsToOKOnClosing) {
    Answers answers;
    dialog->Choice("Welcome back!", "Your team kept working.", nullptr, answers.No(), answers.Ok(), 5.0, 0.0,
                   "Thanks!");
    fingers.Idle(0.6f);
    EXPECT_EQ(dialog->title->text, "WELCOME BACK!");
    EXPECT_EQ(dialog->question->text, "YOUR TEAM KEPT WORKING.");
    // Unlike the title and the question, the label keeps the letters it was given.
    EXPECT_EQ(dialog->OKButtonText->text, "Thanks!");
    Press(*dialog->OKButton);
    EXPECT_EQ(dialog->OKButtonText->text, "OK");
    // A label without an OK action is not used.
    dialog->Choice("Buy", "Build it?", answers.Yes(), answers.No(), nullptr, 0.0, 0.0, "Thanks!");
    EXPECT_EQ(dialog->OKButtonText->text, "OK");
}

// The separators appear once at least two of the yes, OK and advert buttons share the row: yes
// with OK, OK with advert, or yes with advert. The no answer does not count, since it has its
// cross and the background instead of a place in the row.
TEST_F(ModalPanel, ButtonsAndSeparatorsFollowTheActionsGiven) {
    struct Case {
        bool yes, no, ok, ad, separators;
    };
    for (const Case c : {Case{true, true, false, false, false}, Case{false, true, true, false, false},
                         Case{true, true, true, false, true}, Case{false, true, true, true, true},
                         Case{true, false, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.yes << c.no << c.ok << c.ad);
        Answers answers;
        // The empty label and the threshold of -1 are the neutral values, spelled out only to
        // reach the advert flag at the end.
        dialog->Choice("T", "Q", c.yes ? answers.Yes() : nullptr, c.no ? answers.No() : nullptr,
                       c.ok ? answers.Ok() : nullptr, 0.0, 0.0, "", -1.0, c.ad);
        fingers.Idle(0.6f);
        EXPECT_EQ(Shown(dialog->yesButton), c.yes);
        EXPECT_EQ(dialog->noButtonBackground->activeInHierarchy(), c.no);
        EXPECT_EQ(Shown(dialog->noButtonCross), c.no);
        EXPECT_EQ(Shown(dialog->OKButton), c.ok);
        EXPECT_EQ(Shown(dialog->AdButton), c.ad);
        for (const engine::GameObject* separator : dialog->separators)
            EXPECT_EQ(separator->activeInHierarchy(), c.separators);
        // The shown buttons share the row without touching.
        float lastRight = -1.0f;
        // Listed from left to right. Each left edge must lie beyond the right edge of the last
        // shown button; starting from -1 lets the first one begin at the very edge of the screen.
        for (engine::Button* button : {dialog->yesButton, dialog->OKButton, dialog->AdButton}) {
            if (!Shown(button)) continue;
            const engine::Rect r = button->gameObject().GetComponent<engine::RectTransform>()->screenRect();
            EXPECT_GT(r.xMin(), lastRight);
            lastRight = r.xMax();
        }
        // Needed between rounds, because a request made while the dialog shows is dropped.
        dialog->ClosePanel();
    }
}

TEST_F(ModalPanel, ClosingResetsTheDialogForTheNextRequest) {
    Answers answers;
    // Moves everything that closing must put back away from its resting value: a threshold, the
    // advert button and, with three buttons in the row, the separators.
    dialog->Choice("T", "Q", answers.Yes(), answers.No(), answers.Ok(), 0.0, 0.0, "", 100.0, true);
    dialog->yesButton->SetInteractable(false);
    dialog->OKButton->SetInteractable(false);
    fingers.Idle(0.6f);
    EXPECT_EQ(dialog->modalPanelContent->anchoredPosition.y, 0.0f) << "risen into place";
    dialog->ClosePanel();
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_TRUE(dialog->yesButton->interactable());
    EXPECT_TRUE(dialog->OKButton->interactable());
    // Reads the button's own flag. With the dialog closed activeInHierarchy would be false in any
    // case and would not show that the button itself was switched off.
    EXPECT_FALSE(dialog->AdButton->gameObject().activeSelf());
    EXPECT_EQ(dialog->YesButtonThreshold, -1.0);
    // Back below its place, ready for the next rise.
    EXPECT_EQ(dialog->modalPanelContent->anchoredPosition.y, ModalPanelController::CLOSED_CONTENT_HEIGHT);
    for (const engine::GameObject* separator : dialog->separators) EXPECT_FALSE(separator->activeSelf());
}

// The box rises from below each time the dialog opens, however it was last put away.
TEST_F(ModalPanel, TheBoxRisesOnEveryOpeningEvenAfterTheDialogWasHiddenDirectly) {
    Answers answers;
    // The second round is the real test: the box was left at y = 0 when its dialog was hidden, so
    // only the opening itself can put it back below.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        dialog->Choice("T", "Q", nullptr, answers.No(), answers.Ok());
        fingers.Frame();
        const float y = dialog->modalPanelContent->anchoredPosition.y;
        EXPECT_LT(y, -100.0f) << "below its place after one frame";
        fingers.Idle(0.6f);
        EXPECT_EQ(dialog->modalPanelContent->anchoredPosition.y, 0.0f);
        // Put away without ClosePanel, as a scene change or a reset of the screen may do.
        dialog->modalPanelObject->SetActive(false);
    }
}

// A request made before the game's first frame (from another behaviour's start-up) survives the
// dialog's own start-up, rises into place and answers as usual.
TEST(ModalPanelAtStartUp, ARequestBeforeTheDialogsStartUpIsKeptAndRises) {
    // A plain test without the fixture, whose SetUp would already have started the game. Building
    // the world is enough for Instance() to return the dialog.
    testsupport::GameWorld game;
    testsupport::Fingers fingers{game.world, game.clock};
    engine::Screen::Of(game.world).SetSize(540, 960);
    ModalPanelController& dialog = *ModalPanelController::Instance();
    int ok = 0;
    // The empty no action only makes that answer available; the OK action is the one counted.
    dialog.Choice(
        "Title", "Question", nullptr, [] {}, [&ok] { ++ok; }, 250.0, 0.0);
    game.StartUp();
    ASSERT_TRUE(dialog.IsShowing());
    // Checked straight after the start-up, before any further time has run, so the box must still
    // be on its way up.
    EXPECT_LT(dialog.modalPanelContent->anchoredPosition.y, -100.0f);
    EXPECT_TRUE(dialog.RPPlace->activeSelf());
    EXPECT_FALSE(dialog.MoneyPlace->activeSelf());
    EXPECT_NEAR(dialog.RPPlace->GetComponent<engine::RectTransform>()->anchoredPosition.x, 0.0f, 0.01f)
        << "a lone amount in the middle of its line";
    fingers.Idle(0.6f);
    EXPECT_EQ(dialog.modalPanelContent->anchoredPosition.y, 0.0f);
    fingers.Tap(dialog.OKButton->gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(dialog.IsShowing());
}

}  // namespace
