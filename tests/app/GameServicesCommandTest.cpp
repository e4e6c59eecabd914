#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/Bot.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/services/LocalGameServices.h"
#include "flow/StatsController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/KilledWriter.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunVantrel;

std::string DataDir(const fs::path& folder) { return " --data-dir '" + folder.string() + "'"; }

// The child plays with the autoplayer on the store of `folder` until it has tapped the car and the
// achievements have had a round of reports, tells the parent, and plays on until it is killed.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, int reportTo) {
    auto opened = engine::SqlitePreferenceStore::Open(folder);
    if (!opened.store) _exit(1);
    testsupport::GiveConsent(*opened.store);
    testsupport::GameWorld game(*engine::DateTime::FromParts(2026, 12, 23, 9), std::move(opened.store));
    game.StartUp();
    app::Bot bot(1);
    std::uint32_t firstTap = 0;
    for (std::uint32_t frame = 1;; ++frame) {
        // The fingers go in between frames, as the window's events would.
        engine::Input::Of(game.world).BeginFrame();
        bot.Drive(game.world, testsupport::GameWorld::kStep);
        game.clock->Advance(testsupport::GameWorld::kStep);
        game.world.Frame(testsupport::GameWorld::kStep);
        if (frame > 60 / testsupport::GameWorld::kStep && firstTap == 0)
            _exit(2);  // never tapped: fail, not hang
        if (firstTap == 0 && vantrel::StatsController::Instance()->Stats.tapsOnCar >= 1) firstTap = frame;
        // A round of reports (every 5 s) after the first tap: the unlock has been answered.
        constexpr std::uint32_t kRound = 5.5 / testsupport::GameWorld::kStep;
        if (firstTap != 0 && frame >= firstTap + kRound &&
            write(reportTo, &frame, sizeof frame) != sizeof frame)
            _exit(1);
    }
}

TEST(GameServicesCommand, AnAchievementUnlockedByPlaySurvivesAKillAndIsListed) {
    testsupport::TempFolder folder;
    {
        testsupport::KilledWriter child([&](int reportTo) { PlayUntilKilled(folder.path(), reportTo); });
        ASSERT_TRUE(child.started());
        std::uint32_t frame = 0;
        ASSERT_TRUE(child.NextReport(frame)) << "the child stopped playing";
        ASSERT_TRUE(WIFSIGNALED(child.Kill()));
    }
    const auto listed = RunVantrel("achievements" + DataDir(folder.path()));
    ASSERT_EQ(listed.exitCode, 0) << listed.output;
    // id, name, progress, unlocked at: a tab between each.
    EXPECT_NE(listed.output.find("vantrel.achievement.poke_it\tPoke It\t100%\t2026-12-23 09:"),
              std::string::npos)
        << listed.output;
    EXPECT_NE(listed.output.find("vantrel.achievement.millionaire\tMillionaire\t0%\t-"), std::string::npos)
        << listed.output;
    const auto boards = RunVantrel("leaderboards" + DataDir(folder.path()));
    EXPECT_EQ(boards.exitCode, 0) << boards.output;
    EXPECT_NE(boards.output.find("vantrel.leaderboard.lap_records\tLap record\t-\t-"), std::string::npos)
        << boards.output;
}

TEST(GameServicesCommand, ADamagedRecordIsReportedAndLeftAsItIs) {
    testsupport::TempFolder folder;
    {
        auto opened = engine::SqlitePreferenceStore::Open(folder.path());
        ASSERT_TRUE(opened.store);
        opened.store->SetString(engine::LocalGameServices::KEY_LEADERBOARDS, u"{broken");
        ASSERT_TRUE(opened.store->Save());
    }
    const auto boards = RunVantrel("leaderboards" + DataDir(folder.path()));
    EXPECT_EQ(boards.exitCode, 1);
    EXPECT_NE(boards.output.find("leaderboards record"), std::string::npos) << boards.output;
    EXPECT_EQ(RunVantrel("achievements" + DataDir(folder.path())).exitCode, 0) << "the other record reads";
    auto opened = engine::SqlitePreferenceStore::Open(folder.path());
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.store->GetString(engine::LocalGameServices::KEY_LEADERBOARDS), u"{broken");
}

}  // namespace
