#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/MoneyController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LanguageController.h"
#include "tests/support/CarTapScene.h"
#include "tests/support/GameWorld.h"
#include "ui/PlusTextScript.h"

namespace {

using testsupport::CarTapScene;

TEST(UIController, RewardsLaunchATextEachSideOfTheCentreAndNothingForZero) {
    struct Case {
        double rp, money;
        int texts;
    };
    for (const Case c : {Case{50, 0, 1}, Case{0, 30, 1}, Case{50, 30, 2}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.rp << " RP, " << c.money << " money");
        CarTapScene scene;
        scene.ui->ShowPlusTexts(c.rp, c.money);
        EXPECT_EQ(scene.TextsInFlight(), c.texts);
        for (const auto& object : scene.world.scene().objects()) {
            const auto* script = object->GetComponent<vantrel::PlusTextScript>();
            if (script == nullptr || !object->activeSelf()) continue;
            // 540 × 960: the centre is (270, 480); RP starts 100 px left of it, money 100 px right.
            EXPECT_EQ(script->startPosition, engine::Vector3(script->rp ? 170.0f : 370.0f, 480.0f, 0.0f));
            EXPECT_EQ(script->wrench->activeSelf(), script->rp);
            EXPECT_EQ(script->dollar->activeSelf(), !script->rp);
        }
        scene.fingers.Idle(0.8);
        EXPECT_EQ(scene.ledger->researchPoints(), c.rp);
        EXPECT_EQ(scene.ledger->money(), c.money);
    }
}

TEST(UIController, CountersShowTheBalancesAndRates) {
    CarTapScene scene;
    scene.ledger->SetResearchPoints(1234567.0);
    scene.ledger->SetMoney(987.0);
    scene.ledger->mps = 12.0;
    scene.fingers.Frame();
    EXPECT_EQ(scene.ui->ResearchPointsText->text, "1.23M");
    EXPECT_EQ(scene.ui->MoneyText->text, "987");
    EXPECT_EQ(scene.ui->MoneyPerSecondText->text, "12/S");
}

// The rates' "each second" is the language's own, the figure kept as the game writes it.
TEST(UIController, RatesReadInTheLanguageChosen) {
    struct Case {
        const char* language;
        const char* rate;
    };
    const Case cases[] = {{"en", "12/S"},  {"de", "12/s"},     {"ru", "12/с"},
                          {"ko", "12/초"}, {"zh-TW", "12/秒"}, {"en", "12/S"}};
    testsupport::GameWorld game;
    game.StartUp();
    vantrel::UIController* ui = vantrel::UIController::Instance();
    vantrel::MoneyController* ledger = vantrel::MoneyController::Instance();
    ASSERT_NE(ledger, nullptr);
    for (const Case& c : cases) {
        vantrel::LanguageController::Instance()->SetLanguage(c.language);
        ledger->mps = 12.0;  // the parts' sum sets the RP rate again: only its suffix is known
        game.Run(0.1);
        EXPECT_EQ(ui->MoneyPerSecondText->text, c.rate) << c.language;
        EXPECT_TRUE(ui->ResearchPointsPerSecondText->text.ends_with(std::string(c.rate).substr(2)))
            << c.language << ": " << ui->ResearchPointsPerSecondText->text;
    }
}

// A flash runs from white to the flash colour and back to white; the goal bar must come out of it
// in its own colour, not white.
TEST(UIController, AFlashLeavesTheGoalBarInItsOwnColour) {
    testsupport::GameWorld game;
    game.StartUp();
    vantrel::UIController* ui = vantrel::UIController::Instance();
    ASSERT_NE(ui->GoalProgressBarFill, nullptr);
    const engine::Color before = ui->GoalProgressBarFill->color;
    ui->FlashProgressBarFill();
    game.Run(0.1);
    EXPECT_NE(ui->GoalProgressBarFill->color, before) << "the flash is under way";
    game.Run(0.5);
    EXPECT_EQ(ui->GoalProgressBarFill->color, before);
    ASSERT_NE(ui->GoalProgressBarFill->sprite, nullptr) << "the bar's colour is in its picture";
}

}  // namespace
