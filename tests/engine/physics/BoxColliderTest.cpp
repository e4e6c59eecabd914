/*
 * Checks that the world box of a collider combines its own centre and size with the position, turn
 * and scale of its object and of that object's parent.
 */
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

TEST(BoxCollider, FollowsItsObjectsPlaceTurnAndScale) {
    engine::World world;
    engine::GameObject& parent = world.scene().CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    engine::GameObject& child = world.scene().CreateObject("child", &parent.transform());
    child.transform().SetLocalEulerAngles({0, 90, 0});
    child.transform().SetLocalScale({1, 3, 1});
    auto& collider = child.AddComponent<engine::BoxCollider>();
    collider.center = {1, 0, 0};  // one unit along the child's own x, which now points along -z
    collider.size = {1, -2, 4};   // a negative size counts as its length

    // The centre (1, 0, 0) turns to (0, 0, -1), doubles to -2 and moves by 10 along x. The half
    // sizes are 0.5, 1 and 2, times the combined scale of 2, 6 and 2.
    const engine::OrientedBox box = collider.WorldBox();
    EXPECT_NEAR(box.center.x, 10.0f, 1e-5f);
    EXPECT_NEAR(box.center.z, -2.0f, 1e-5f);
    EXPECT_NEAR(box.axes[0].z, -1.0f, 1e-5f);
    EXPECT_NEAR(box.halfExtents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(box.halfExtents.y, 6.0f, 1e-5f);
    EXPECT_NEAR(box.halfExtents.z, 4.0f, 1e-5f);
}

}  // namespace
