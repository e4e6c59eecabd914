// The tutorial's hands and the modal dialogs: a dialog's dimming covers a hand that points outside
// the dialog, and never one that points into it.
#include "quests/TutorialHand.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "quests/QuestModalPanelController.h"
#include "quests/TutorialController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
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

struct Dialog {
    const char* name;
    std::function<void()> open;
    std::function<const engine::Component*()> inside;  // a button of the dialog
    std::function<void()> close;
};

TEST(TutorialHand, ADialogsDimmingCoversAHandThatPointsOutsideIt) {
    testsupport::GameWorld game;
    engine::Screen::Of(game.world).SetSize(540, 960);
    game.StartUp();
    testsupport::Fingers fingers(game.world, game.clock);
    auto& tutorial = *vantrel::TutorialController::Instance();
    tutorial.StopAllRoutines();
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

}  // namespace
