#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "flow/SaveController.h"
#include "interaction/CameraMoveController.h"
#include "tests/support/GameWorld.h"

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

}  // namespace
