#include "interaction/ClickToShowUI.h"

#include <gtest/gtest.h>

#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "scene/SceneNames.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "ui/ModalPanelController.h"

namespace {

engine::Vector2 Centre(const engine::Component& widget) {
    return widget.gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
}

// Taken with OK or dismissed with the back key, the welcome-again dialog grants the reward once.
TEST(ClickToShowUI, TheDailyRewardDialogGrantsTheRewardHoweverItCloses) {
    for (const bool withOK : {true, false}) {
        SCOPED_TRACE(withOK ? "OK" : "back key");
        testsupport::GameWorld game;
        game.StartUp();
        testsupport::Fingers fingers(game.world, game.clock);
        fingers.Idle(1.2f);  // the headless locale names no culture: English comes after a second
        auto& controller = *vantrel::GameController::Instance();
        auto& ledger = *vantrel::MoneyController::Instance();
        auto& dialog = *vantrel::ModalPanelController::Instance();
        engine::GameObject& reward = *game.world.scene().Find(scene::names::kDailyReward);
        ASSERT_FALSE(reward.activeSelf()) << "no reward is due in a new game";

        controller.resetBonus = 1.5;
        controller.noOfDaysInARow = 2;
        controller.SetEveryDayReward();  // the streak becomes 3; rpps 0 gives the minimum of 1,000,000 RP
        ASSERT_TRUE(reward.activeSelf());
        const double before = ledger.researchPoints();
        fingers.Tap(reward);
        EXPECT_FALSE(reward.activeSelf());
        ASSERT_TRUE(dialog.IsShowing());
        EXPECT_NE(dialog.question->text.find("3 DAYS"), std::string::npos)
            << "[" << dialog.question->text << "]";
        EXPECT_EQ(dialog.RPText->text, vantrel::Extensions::ToGoodString(1'500'000.0, true));
        fingers.Idle(1.0f);
        EXPECT_DOUBLE_EQ(ledger.researchPoints(), before) << "nothing is credited while the dialog shows";

        if (withOK)
            fingers.Tap(Centre(*dialog.OKButton));
        else
            fingers.Back();
        EXPECT_FALSE(dialog.IsShowing());
        fingers.Idle(1.0f);  // the plus text flies to the counter
        EXPECT_DOUBLE_EQ(ledger.researchPoints() - before, 1'000'000 * 1.5);

        fingers.Tap(reward);  // gone: a second tap finds nothing to take
        fingers.Idle(1.0f);
        EXPECT_DOUBLE_EQ(ledger.researchPoints() - before, 1'000'000 * 1.5);
    }
}

}  // namespace
