/*
 * Drives the game world in the test's own process through app::RunHeadless and checks the code it
 * returns: 0 after a good last save, 4 when the last save failed, 2 for a length of time it
 * refuses. The world is started first where a run is expected, and its frame counter then shows
 * how far the run got. Saved state is read back from the world's own preference store.
 */
#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/input/Input.h"
#include "flow/SaveController.h"
#include "interaction/CameraMoveController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(HeadlessRunner, TheBackKeyInTheOverviewEndsTheRunAfterSaving) {
    testsupport::GameWorld game;
    game.StartUp();
    ASSERT_NE(vantrel::CameraMoveController::Instance(), nullptr)
        << "the game scene's camera has its controller";
    const int before = game.world.time().frameCount;
    engine::Input::Of(game.world).BackPressed();
    EXPECT_EQ(app::RunHeadless(game.world, 600.0), 0);
    EXPECT_EQ(game.world.time().frameCount, before + 1) << "the run ends with the frame that saw the key";
    const auto* save = vantrel::SaveController::Instance();
    EXPECT_TRUE(vantrel::SaveController::ReadRecord(game.world.prefs(), vantrel::SaveController::KEY_MANUAL,
                                                    save->scrambleKey));
}

TEST(HeadlessRunner, ARunWhoseLastSaveFailedExitsWith4) {
    for (const bool failing : {true, false}) {
        testsupport::LogCapture log;
        testsupport::GameWorld game;
        game.StartUp();
        // The cast is unchecked: it relies on GameWorld keeping its preferences in a
        // MemoryPreferenceStore, whose FailSaves makes saving fail on demand.
        auto& store = static_cast<engine::MemoryPreferenceStore&>(game.world.prefs());
        store.FailSaves("disk full");
        // A save that fails mid-run is retried by the last one; only the last one decides.
        game.Run(91);
        if (!failing) store.FailSaves("");
        EXPECT_EQ(app::RunHeadless(game.world, 1.0), failing ? 4 : 0);
        EXPECT_EQ(vantrel::SaveController::Instance()->lastSaveFailed, failing);
    }
}

// The command line refuses these first; the runner itself must not turn one into a step count.
TEST(HeadlessRunner, SecondsThatCannotBeRunAreRefusedWithoutAFrame) {
    testsupport::GameWorld game;
    const double year = app::kMaxRunSeconds;
    // NaN compares false with everything, so a plain "too small or too large" test would let it
    // through.
    for (const double seconds : {0.0, -1.0, year * 1.0000001, 1e20, std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()}) {
        testsupport::LogCapture log;
        EXPECT_EQ(app::RunHeadless(game.world, seconds), 2) << seconds;
        EXPECT_EQ(game.world.time().frameCount, 0) << seconds;
        EXPECT_EQ(log.lines.size(), 1u) << seconds;
    }
}

}  // namespace
