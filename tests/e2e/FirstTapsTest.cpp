// A new player's first minute: fly into the garage, tap the car, watch the research points land on
// the counter, and fly back up.
#include <gtest/gtest.h>

#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "engine/ui/Text.h"
#include "interaction/CameraMoveController.h"
#include "interaction/CarClickHandle.h"
#include "scene/SceneNames.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "ui/UIController.h"

namespace {

using testsupport::GameWorld;

TEST(FirstTaps, IntoTheGarageThirtyTapsAndBackUp) {
    GameWorld game;
    game.StartUp();
    testsupport::Fingers fingers(game.world, game.clock);
    auto& camera = *vantrel::CameraMoveController::Instance();
    auto& ledger = *vantrel::MoneyController::Instance();
    auto& taps = *game.world.FindInstance<vantrel::CarClickHandle>();
    const engine::GameObject& roof = *game.world.scene().Find(std::string(scene::names::kGarage) + " Roof");
    const engine::GameObject& car = *game.world.scene().Find(scene::names::kCarTap);

    fingers.Tap(roof);
    for (int frame = 0; frame < 300 && !camera.IsCameraDown; ++frame) fingers.Frame();
    ASSERT_TRUE(camera.IsCameraDown) << "the camera reaches the garage";

    // Each tap is worth the RP per tap times the streak's bonus at that moment (the streak routine
    // moves the bonus after the frame's taps).
    double expected = ledger.researchPoints();
    for (int i = 0; i < 30; ++i) {
        expected += ledger.rppt * taps.bonus;
        fingers.Tap(car);
        fingers.Idle(0.12f);
    }
    fingers.Idle(1.0f);  // the last plus texts land
    EXPECT_DOUBLE_EQ(ledger.researchPoints(), expected);
    EXPECT_GT(expected, 30.0 * ledger.rppt) << "a steady streak earns a bonus";
    EXPECT_EQ(vantrel::UIController::Instance()->ResearchPointsText->text,
              vantrel::Extensions::ToGoodString(expected));

    fingers.Back();
    fingers.Back();
    for (int frame = 0; frame < 300 && !camera.IsCameraUp; ++frame) fingers.Frame();
    EXPECT_TRUE(camera.IsCameraUp) << "back twice flies the camera up";
}

}  // namespace
