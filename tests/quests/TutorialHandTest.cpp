// The tutorial's hands and the modal dialogs: a dialog's dimming covers a hand that points outside
// the dialog, and never one that points into it.
#include "quests/TutorialHand.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "economy/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "quests/QuestModalPanelController.h"
#include "quests/TutorialController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/UpgradePanels.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace {

// How opaque the hand's picture is drawn: 0 when it is not drawn at all.
float DrawnAlpha(engine::World& world, const vantrel::TutorialHand& hand) {
    std::vector<engine::UiNode> nodes;
    engine::UiLayout::Build(world, nodes);
    for (const engine::UiNode& node : nodes)
        if (node.rect == hand.art) return node.alpha;
    return 0.0f;
}

engine::Vector2 CentreOf(const engine::Component& widget) {
    return widget.gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
}

// A started game in a phone-sized window whose tutorial runs none of its own steps, so each test
// places the hands itself.
vantrel::TutorialController& StartWithTheTutorialHeld(testsupport::GameWorld& game) {
    engine::Screen::Of(game.world).SetSize(540, 960);
    game.StartUp();
    auto& tutorial = *vantrel::TutorialController::Instance();
    tutorial.StopAllRoutines();
    return tutorial;
}

struct Dialog {
    const char* name;
    std::function<void()> open;
    std::function<const engine::Component*()> inside;  // a button of the dialog
    std::function<void()> close;
};

TEST(TutorialHand, ADialogsDimmingCoversAHandThatPointsOutsideIt) {
    testsupport::GameWorld game;
    auto& tutorial = StartWithTheTutorialHeld(game);
    testsupport::Fingers fingers(game.world, game.clock);
    vantrel::UIController& ui = *vantrel::UIController::Instance();
    vantrel::ModalPanelController& modal = *vantrel::ModalPanelController::Instance();
    vantrel::QuestModalPanelController& quest = *vantrel::QuestModalPanelController::Instance();
    const Dialog dialogs[] = {
        {"drive offer", [&] { ui.ShowDriveOffer(); }, [&] { return ui.DriveOfferButton; },
         [&] { ui.DriveOfferPanel->SetActive(false); }},
        {"dialog",
         [&] {
             modal.Choice(
                 "Title", "Question", [] {}, [] {}, nullptr);
         },
         [&] { return modal.yesButton; }, [&] { modal.ClosePanel(); }},
        {"quest panel",
         [&] {
             quest.Show(
                 "Quest", [] {}, 100.0, 0.0, "OK", false, 0, 1, nullptr, nullptr, nullptr);
         },
         [&] { return quest.OKButton; }, [&] { quest.ClosePanel(); }},
    };
    // Beside the counters at the top: outside every dialog's box.
    const engine::Vector2 outside(270.0f, 930.0f);
    auto& hand = *tutorial.ClickHand->GetComponent<vantrel::TutorialHand>();
    tutorial.ClickHand->SetActive(true);
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        hand.PointAt(outside);
        fingers.Frame();
        EXPECT_EQ(DrawnAlpha(game.world, hand), 1.0f) << "no dialog yet";

        dialog.open();
        fingers.Idle(0.6f);  // the box rises into place
        EXPECT_EQ(DrawnAlpha(game.world, hand), 0.0f) << "under the dimming";
        EXPECT_FALSE(hand.visible());
        hand.PointAt(CentreOf(*dialog.inside()));
        fingers.Frame();
        EXPECT_EQ(DrawnAlpha(game.world, hand), 1.0f) << "into the dialog";

        hand.PointAt(outside);
        dialog.close();
        fingers.Idle(0.6f);
        EXPECT_EQ(DrawnAlpha(game.world, hand), 1.0f) << "the dialog has gone";
    }
}

// Whether `object` is `root` or lies under it.
bool Within(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::Transform* up = object != nullptr ? &object->transform() : nullptr; up != nullptr;
         up = up->parent())
        if (&up->gameObject() == root) return true;
    return false;
}

// A hint's hand presents a control of the screen beneath; the quest dialog is opened over it (a
// tap on the notification is no touch of the scene, so the hint stays). Where the dialog's box
// covers the control, the hand points at the box but not into the dialog: it is not drawn on top
// of the dialog, and comes back when the dialog goes.
TEST(TutorialHand, AHandWhoseControlTheDialogsBoxCoversIsNotDrawnOverTheDialog) {
    testsupport::GameWorld game;
    auto& tutorial = StartWithTheTutorialHeld(game);
    testsupport::Fingers fingers(game.world, game.clock);
    tutorial.DisableHands();
    vantrel::UIController& ui = *vantrel::UIController::Instance();
    vantrel::QuestModalPanelController& quest = *vantrel::QuestModalPanelController::Instance();
    const struct {
        const char* name;
        std::function<const engine::GameObject*()> stage;  // shows the screen, returns the target
    } hints[] = {
        {"the garage in the compound", [&] { return tutorial.firstGarageModel; }},
        {"the front tires' buy button in the car parts panel",
         [&] {
             testsupport::OpenPanel(testsupport::kCarParts);
             fingers.Idle(0.6f);  // slid out
             return &ui.PartRows[static_cast<size_t>(vantrel::Parts::FrontTires)].button->gameObject();
         }},
    };
    auto& hand = *tutorial.ClickHand->GetComponent<vantrel::TutorialHand>();
    for (const auto& hint : hints) {
        SCOPED_TRACE(hint.name);
        const engine::GameObject* target = hint.stage();
        tutorial.SetHandAt(target);
        ASSERT_TRUE(tutorial.ClickHand->activeSelf());
        fingers.Frame();
        EXPECT_EQ(DrawnAlpha(game.world, hand), 1.0f) << "no dialog yet";

        quest.Show(
            "Quest", [] {}, 100.0, 0.0, "OK", false, 0, 1, nullptr, nullptr, nullptr);
        fingers.Idle(0.6f);  // the box rises into place
        ASSERT_TRUE(Within(engine::UiLayout::Raycast(game.world, hand.target()), quest.modalPanelObject))
            << "the box covers the control: by the point alone the hand would seem to point into it";
        EXPECT_EQ(DrawnAlpha(game.world, hand), 0.0f) << "over the dialog";
        EXPECT_FALSE(hand.visible());

        quest.ClosePanel();
        fingers.Idle(0.6f);
        EXPECT_EQ(DrawnAlpha(game.world, hand), 1.0f) << "the dialog has gone, the hint stands";
        tutorial.DisableHands();
    }
}

// The rates under the counters are short labels set against one side of a wide rectangle: the
// pointing hand that presents them aims at their first characters, not at the rectangle's middle.
TEST(TutorialHand, TheRatesArePointedAtWhereTheirTextIsDrawn) {
    testsupport::GameWorld game;
    auto& tutorial = StartWithTheTutorialHeld(game);
    const vantrel::UIController& ui = *vantrel::UIController::Instance();
    const struct {
        vantrel::NewTutorialSteps step;
        const engine::Text* rate;
    } cases[] = {
        {vantrel::NewTutorialSteps::FrontTiresUpgradedToLevel1, ui.ResearchPointsPerSecondText},
        {vantrel::NewTutorialSteps::UpgradedFirstSponsor, ui.MoneyPerSecondText},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.step));
        ASSERT_NE(test.rate, nullptr);
        tutorial.tutorialSaveData.currentTutorialStep = test.step;
        tutorial.ShowTutorialStep();
        ASSERT_TRUE(tutorial.ShowHand->activeSelf());
        const engine::Vector2 aim = tutorial.ShowHand->GetComponent<vantrel::TutorialHand>()->target();
        const engine::Rect box = test.rate->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        const bool left = test.rate->alignment == engine::TextAnchor::MiddleLeft;
        ASSERT_TRUE(left || test.rate->alignment == engine::TextAnchor::MiddleRight);
        // "0/S" is about one and a half lines' heights wide; a line's height is the box's here.
        const float fromSide = left ? aim.x - box.xMin() : box.xMax() - aim.x;
        EXPECT_GT(fromSide, 0.0f);
        EXPECT_LT(fromSide, box.height * 1.5f) << "the box is " << box.width << " wide";
        EXPECT_NEAR(aim.y, box.center().y, 1.0f);
    }
}

}  // namespace
