// The autoplayer's resets from imported records: a bonus reset worth at least x2 taken with its exact
// bonus, a smaller one left, and the move to 2017 at the exact year multiplier.
#include "app/BotResetter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Bot.h"
#include "app/RecordImport.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/GameController.h"
#include "flow/RecordValidation.h"
#include "scene/GameScene.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ImportedGame.h"
#include "tests/support/TempFolder.h"
#include "ui/UIController.h"

namespace {

using vantrel::GameController;

const engine::DateTime kNow = *engine::DateTime::FromParts(2026, 12, 23, 11, 0, 0);

// The offers come sooner than the scene's minutes; the rest is the game as it is.
struct ImportedGame : testsupport::ImportedGame {
    explicit ImportedGame(const std::string& record)
        : testsupport::ImportedGame(record, 21, kNow, [] {
            GameController::Instance()->minResetBonusOfferWait = 20.0f;
            GameController::Instance()->maxResetBonusOfferWait = 25.0f;
          }) {}
};

TEST(BotResetter, FromARecordWithTheEngineItTakesTheBonusResetWithItsExactBonus) {
    // The second bonus reset of the year with the engine: x2.5 on 1.5.
    ImportedGame play(R"({"RP": 4000, "Money": 10, "year": 2016, "resetBonus": 1.5, "noOfResets": 1,
                          "noOfResetsInYear": 1, "EngineLvl": 1, "FWingLvl": 2, "FTiresLvl": 5})");
    auto& game = *GameController::Instance();
    ASSERT_EQ(game.CurrentSingleResetBonus(), 2.5f);
    play.Play(60.0, [&] { return game.noOfResets == 2 && !game.IsResetting(); });
    play.Play(1.0, [] { return false; });  // the bot sees the reset end
    EXPECT_EQ(game.noOfResets, 2);
    EXPECT_EQ(game.resetBonus, 3.75);
    EXPECT_EQ(game.noOfResetsInYear, 2);
    EXPECT_EQ(vantrel::StateController::Instance()->Engine->Level(), 0);
    EXPECT_EQ(play.bot.resetter().bonusResets(), 1);
    const std::string summary = play.bot.Summary(play.game->world);
    EXPECT_NE(summary.find(", 1 bonus reset, 0 year resets, earnings x3.75, year 2016"), std::string::npos)
        << summary;
}

TEST(BotResetter, ABonusBelowX2IsLeftAndThePanelClosed) {
    // The chassis alone: x1.1.
    ImportedGame play(R"({"RP": 4000, "Money": 10, "year": 2016, "ChasisLvl": 3, "FWingLvl": 1})");
    auto& game = *GameController::Instance();
    bool panelSeen = false;
    auto* ui = play.game->world.FindInstance<vantrel::UIController>();
    play.Play(60.0, [&] {
        panelSeen = panelSeen || ui->PrestigePanel->activeSelf();
        return false;
    });
    EXPECT_TRUE(panelSeen) << "it looked at the offer";
    EXPECT_FALSE(ui->PrestigePanel->activeSelf()) << "and put it away";
    EXPECT_EQ(game.noOfResets, 0);
    EXPECT_EQ(game.resetBonus, 1.0);
}

TEST(BotResetter, FromARecordWithTheGearboxItMovesTo2017AtTheExactYearMultiplier) {
    ImportedGame play(R"({"RP": 4000, "Money": 10, "year": 2016, "resetBonus": 3.75, "noOfResets": 2,
                          "noOfResetsInYear": 2, "GearboxLvl": 1})");
    auto& game = *GameController::Instance();
    play.Play(30.0, [&] { return game.year == 2017 && !game.IsResetting(); });
    EXPECT_EQ(game.year, 2017);
    EXPECT_EQ(game.yearMultiplier, 2.375);
    EXPECT_EQ(game.resetBonus, 3.75);
    EXPECT_EQ(game.noOfResetsInYear, 0);
    EXPECT_EQ(game.DriveCost(), 1900.0);
    // Nothing more to take: the year sign offers no third year.
    play.Play(20.0, [] { return false; });
    EXPECT_EQ(play.bot.resetter().yearResets(), 1);
    EXPECT_EQ(game.year, 2017);
    const std::string summary = play.bot.Summary(play.game->world);
    EXPECT_NE(summary.find(", 0 bonus resets, 1 year reset, earnings x3.75, year 2017"), std::string::npos)
        << summary;
}

}  // namespace
