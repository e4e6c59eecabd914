// The autoplayer's drives from an imported record with two cars in the garage and money for
// several drives: it pays for the offers, taps through the races, wins them, sets the lap record
// and the save keeps the ghost lap.
#include "app/BotRacer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Bot.h"
#include "app/RecordImport.h"
#include "economy/MoneyController.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/GameController.h"
#include "flow/RecordValidation.h"
#include "flow/SaveController.h"
#include "flow/StatsController.h"
#include "scene/GameScene.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ImportedGame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Tutorial.h"
#include "ui/UIController.h"

namespace {

using vantrel::GameController;

const engine::DateTime kNow = *engine::DateTime::FromParts(2026, 12, 23, 11, 0, 0);

// The offers come sooner than the scene's minutes; the rest is the game as it is.
struct ImportedGame : testsupport::ImportedGame {
    explicit ImportedGame(const std::string& record)
        : testsupport::ImportedGame(record, 12, kNow, [] {
              GameController::Instance()->minDriveOfferWait = 8.0f;
              GameController::Instance()->maxDriveOfferWait = 12.0f;
          }) {
        // The racer's own drives: while the tutorial is on, the bot drives only for its drive quest.
        testsupport::EndTutorial(game->world);
    }
};

TEST(BotRacer, FromARecordWithTwoCarsItPaysDrivesWinsThemSetsTheLapRecordAndTheSaveKeepsTheGhost) {
    ImportedGame play(R"({"RP": 4000, "Money": 30000, "year": 2016, "GarageLvl": 20})");
    auto& game = *GameController::Instance();
    const auto& stats = vantrel::StatsController::Instance()->Stats;
    ASSERT_GE(game.trackRecord, 999.0f) << "no record yet";
    ASSERT_FALSE(game.ghostCarPositions.has_value());

    play.Play(400.0, [&] { return play.bot.racer().drives() == 2; });
    ASSERT_EQ(play.bot.racer().drives(), 2);
    EXPECT_EQ(game.noOfDrives, 2);
    // Paid through the offer's button, once each: 800, then 1,600 after the first win.
    EXPECT_DOUBLE_EQ(stats.moneySpentOnDriving, 2400.0);
    EXPECT_EQ(play.bot.racer().wins(), 2) << "the bot's pace on the screen beats the first goals";
    EXPECT_EQ(game.noOfSuccessfulDrives, 2);
    EXPECT_GT(game.trackRecord, 30.0f);
    EXPECT_LT(game.trackRecord, 60.0f);
    ASSERT_TRUE(GameController::GhostLapIsUsable(game.ghostCarPositions));
    EXPECT_LE(game.ghostCarPositions->back().first, game.trackRecord);

    const std::string summary = play.bot.Summary(play.game->world);
    char record[40];
    std::snprintf(record, sizeof record, ", 2 drives, 2 wins, lap record %.1f s", game.trackRecord);
    EXPECT_NE(summary.find(record), std::string::npos) << summary;

    // The save on disk holds the record race's recording as the ghost lap.
    vantrel::SaveController::Instance()->Save(false, false);
    const vantrel::GhostLap ghost = *game.ghostCarPositions;
    play.game.reset();
    auto reopened = engine::SqlitePreferenceStore::Open(play.folder.path());
    ASSERT_TRUE(reopened.store) << reopened.message;
    const auto text = vantrel::SaveController::ReadText(*reopened.store, vantrel::SaveController::KEY_GHOST,
                                                        scene::ReadSaveSettings().scrambleKey);
    ASSERT_TRUE(text.has_value());
    const auto saved = vantrel::SaveController::GhostLapFromJson(*text);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, ghost);
}

TEST(BotRacer, AnOfferItCannotPayForIsLeftOnItsBadge) {
    ImportedGame play(R"({"RP": 4000, "Money": 700, "year": 2016, "GarageLvl": 20})");
    auto& game = *GameController::Instance();
    auto* ui = play.game->world.FindInstance<vantrel::UIController>();
    bool offered = false;
    play.Play(40.0, [&] {
        offered = offered || ui->DriveOffer->activeSelf();
        return false;
    });
    EXPECT_TRUE(offered);
    EXPECT_FALSE(ui->DriveOfferPanel->activeSelf());
    EXPECT_EQ(game.noOfDrives, 0);
    EXPECT_EQ(game.gameState(), vantrel::GameState::None);
    EXPECT_EQ(play.bot.racer().drives(), 0);
}

}  // namespace
