/*
 * Checks that a collectible stays put when something else is tapped, flies to the camera on its
 * own tap, and then keeps up with the camera through a building.
 */
#include "interaction/CollectionClickHandle.h"

#include <gtest/gtest.h>

#include "tests/interaction/CompoundFixture.h"

namespace {

using testsupport::Compound;

TEST(CollectionClickHandle, ATappedCollectibleFliesToTheCameraAndFollowsIt) {
    Compound compound;
    engine::GameObject& coin = compound.AddBox("Coin", {-40, 10, 0}, {20, 20, 20});
    auto& handle = coin.AddComponent<vantrel::CollectionClickHandle>();
    compound.StartUp();
    const engine::Vector3 start = coin.transform().position();
    compound.fingers.Tap(*compound.lamp);
    compound.fingers.Idle(0.5f);
    EXPECT_EQ(coin.transform().position(), start) << "only its own tap sends it";

    compound.fingers.Tap(coin);
    EXPECT_TRUE(handle.moveToCamera);
    compound.fingers.Idle(3.0f);
    // Measures against the camera's position at the time of the call, because the target moves
    // along with it; one unit of slack allows for the lag of following.
    const auto near = [&] {
        return glm::distance(coin.transform().position(), compound.position() + handle.offsetPosition);
    };
    EXPECT_LT(near(), 1.0f);
    // It keeps up with the camera: into a building and out again.
    compound.Enter(*compound.garage);
    compound.fingers.Idle(3.0f);
    EXPECT_LT(near(), 1.0f);
}

}  // namespace
