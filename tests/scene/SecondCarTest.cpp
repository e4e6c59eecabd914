// The second car's section beside the garage: there from the garage's second model on, and a tap on
// the second car in the overview enters the garage.
#include <gtest/gtest.h>

#include <string>

#include "economy/GarageBuilding.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "scene/SceneNames.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"

namespace {

namespace names = scene::names;

TEST(SecondCar, TheSectionShowsFromTheGaragesSecondModelAndATapOnItsCarEntersTheGarage) {
    testsupport::GameWorld game;
    game.StartUp();
    testsupport::Fingers fingers(game.world, game.clock);
    auto& registry = *vantrel::StateController::Instance();
    engine::GameObject& left = *game.world.scene().Find(names::kGarageLeft);
    const engine::GameObject& carL = *game.world.scene().Find(names::kCarTapL);
    const auto& garageBox = *game.world.scene().Find(names::kGarage)->GetComponent<engine::BoxCollider>();
    const engine::Vector3 oneCarSize = garageBox.size;
    fingers.Idle(0.5f);
    EXPECT_FALSE(left.activeSelf());

    const int secondModel = registry.Garage->Threshold2;
    registry.Garage->SetLevel(secondModel - 1);
    fingers.Frame();
    EXPECT_FALSE(left.activeSelf()) << "one level short";
    registry.Garage->SetLevel(secondModel);
    fingers.Frame();
    ASSERT_TRUE(left.activeSelf());
    EXPECT_GT(garageBox.size.x, oneCarSize.x + 50.0f) << "the tap box reaches over the section";

    // In the overview the second car is under the garage's tap box: the tap enters the garage.
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(carL.transform().position());
    fingers.Tap(engine::Vector2(at.x, at.y));
    EXPECT_TRUE(vantrel::ClickHandle::IsInBuilding(vantrel::Buildings::Garage));
    fingers.Idle(1.5f);
    EXPECT_TRUE(vantrel::CameraMoveController::Instance()->IsCameraDown);

    // A reset takes the garage back to level 0 without a word: the section goes all the same.
    registry.Reset();
    fingers.Frame();
    EXPECT_FALSE(left.activeSelf());
    EXPECT_EQ(garageBox.size, oneCarSize);
}

}  // namespace
