#include "engine/core/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/HookRecorder.h"

namespace {

using testsupport::HookRecorder;
using testsupport::Journal;
using ::testing::ElementsAre;

TEST(Scene, DestroyTakesEffectAtTheEndOfTheFrameWithChildren) {
    engine::World world;
    Journal journal;
    auto& parent = world.scene().CreateObject("parent");
    auto& child = world.scene().CreateObject("child", &parent.transform());
    child.AddComponent<HookRecorder>(journal, "child");
    auto& keeper = world.scene().CreateObject("keeper");
    world.Frame(0.1f);
    journal.clear();

    world.scene().Destroy(parent);
    EXPECT_EQ(world.scene().Find("child"), nullptr);   // no longer found by name
    EXPECT_TRUE(child.isDestroyed());                  // but still safe to touch this frame
    world.Frame(0.1f);
    EXPECT_THAT(journal, ElementsAre("child.Update", "child.LateUpdate", "child.OnDisable"));
    EXPECT_EQ(world.scene().objects().size(), 1u);
    EXPECT_EQ(world.scene().objects().front().get(), &keeper);
    EXPECT_EQ(world.BehaviourCount(), 0u);
}

TEST(Scene, DestroyingAChildDetachesItFromASurvivingParent) {
    engine::World world;
    auto& parent = world.scene().CreateObject("parent");
    auto& child = world.scene().CreateObject("child", &parent.transform());
    world.scene().Destroy(child);
    world.Frame(0.1f);
    EXPECT_EQ(parent.transform().childCount(), 0u);
    EXPECT_EQ(world.scene().Find("parent"), &parent);
}

TEST(GameObject, LayerIsClampedToTheThirtyTwoMaskBits) {
    engine::World world;
    auto& object = world.scene().CreateObject("ground");
    object.SetLayer(8);
    EXPECT_EQ(object.layer(), 8);
    object.SetLayer(40);
    EXPECT_EQ(object.layer(), 31);
    object.SetLayer(-1);
    EXPECT_EQ(object.layer(), 0);
}

}  // namespace
