// The autoplayer's tutorial guide follows only a hand a player can see: not one a dialog's
// dimming hides.
#include "app/BotTutorialGuide.h"

#include <gtest/gtest.h>

#include <optional>

#include "economy/Constants.h"
#include "engine/render/Screen.h"
#include "quests/Quest.h"
#include "quests/QuestController.h"
#include "quests/TutorialController.h"
#include "quests/TutorialHand.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "ui/ModalPanelController.h"

namespace {

TEST(BotTutorialGuide, ItDoesNotTapAHandThatADialogsDimmingHides) {
    testsupport::GameWorld game;
    engine::Screen::Of(game.world).SetSize(540, 960);
    game.StartUp();
    testsupport::Fingers fingers(game.world, game.clock);
    fingers.Idle(2.0f);  // the camera's flight in settled
    auto& tutorial = *vantrel::TutorialController::Instance();
    tutorial.StopAllRoutines();
    // A quest the hand shows the way to: a part to buy.
    vantrel::Quest& quest = *vantrel::QuestController::Instance()->currentQuest();
    quest.goalType = vantrel::QuestGoalType::Part;
    quest.seen = true;
    quest.done = false;
    tutorial.ClickHand->SetActive(true);
    const engine::Vector2 outside(270.0f, 930.0f);  // by the counters
    tutorial.ClickHand->GetComponent<vantrel::TutorialHand>()->PointAt(outside);
    fingers.Frame();

    const auto tapsAtTheHand = [&](app::BotTutorialGuide& guide, double time) {
        const auto action = guide.Decide(game.world, time, false, false);
        return action && action->kind == app::BotTutorialGuide::Action::Kind::Tap &&
               glm::distance(action->at, outside) < 2.0f;
    };
    app::BotTutorialGuide shown;
    EXPECT_TRUE(tapsAtTheHand(shown, 10.0)) << "no dialog: the hand is followed";

    vantrel::ModalPanelController::Instance()->Choice(
        "Title", "Question", [] {}, [] {}, nullptr);
    fingers.Idle(0.6f);
    app::BotTutorialGuide dimmed;
    EXPECT_FALSE(tapsAtTheHand(dimmed, 10.0)) << "under the dimming";
}

}  // namespace
