/*
 * Checks the scene's objects: delayed destruction, the layer range, and whether an object counts
 * as active through its parents. Destroy only marks an object and its children; they drop out of
 * lookups by name at once but are removed by the next frame. The last test makes a chain of
 * changes to a small tree and compares activeInHierarchy after each with a fresh walk up the
 * parents.
 */
#include "engine/core/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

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
    // The marked child still gets one full round of updates, and OnDisable comes last, when it is
    // removed.
    EXPECT_THAT(journal, ElementsAre("child.Update", "child.LateUpdate", "child.OnDisable"));
    EXPECT_EQ(world.scene().objects().size(), 1u);
    EXPECT_EQ(world.scene().objects().front().get(), &keeper);
    // The removed child held the only behaviour, so the world must no longer list it either.
    EXPECT_EQ(world.BehaviourCount(), 0u);
}

TEST(Scene, DestroyingAChildDetachesItFromASurvivingParent) {
    engine::World world;
    auto& parent = world.scene().CreateObject("parent");
    auto& child = world.scene().CreateObject("child", &parent.transform());
    world.scene().Destroy(child);
    world.Frame(0.1f);
    // The parent's child list must let go of the removed object, or it would keep pointing at
    // something that no longer exists.
    EXPECT_EQ(parent.transform().childCount(), 0u);
    EXPECT_EQ(world.scene().Find("parent"), &parent);
}

TEST(GameObject, LayerIsClampedToTheThirtyTwoMaskBits) {
    engine::World world;
    auto& object = world.scene().CreateObject("ground");
    object.SetLayer(8);
    EXPECT_EQ(object.layer(), 8);
    // Out-of-range numbers go to the nearest end, 31 or 0, and do not wrap around.
    object.SetLayer(40);
    EXPECT_EQ(object.layer(), 31);
    object.SetLayer(-1);
    EXPECT_EQ(object.layer(), 0);
}

// Active itself and all the way up, walked afresh to hold the kept answer against.
bool WalkedActive(const engine::GameObject& object) {
    // Starts at the object itself, so its own switch counts as well as those of its ancestors.
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

TEST(GameObject, ActiveInHierarchyFollowsActivityAndParentsBelowAndAbove) {
    engine::World world;
    engine::Scene& scene = world.scene();
    auto& root = scene.CreateObject("root");
    auto& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    auto& mid = scene.CreateObject("mid", &root.transform());
    auto& leaf = scene.CreateObject("leaf", &mid.transform());
    // Stays null until the change that creates it, and the loop skips it up to then.
    engine::GameObject* late = nullptr;
    // The order is part of the test: each step starts from the tree the previous ones left.
    // Between them they switch an object and its ancestors in both orders, and move objects
    // between shown and hidden parents.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"root hidden", [&] { root.SetActive(false); }},
        {"mid hidden under a hidden root", [&] { mid.SetActive(false); }},
        {"root shown, mid still hidden", [&] { root.SetActive(true); }},
        {"mid shown", [&] { mid.SetActive(true); }},
        {"mid under a hidden parent", [&] { mid.transform().SetParent(&hidden.transform()); }},
        {"made under a hidden parent", [&] { late = &scene.CreateObject("late", &leaf.transform()); }},
        {"the hidden parent shown", [&] { hidden.SetActive(true); }},
        {"leaf hidden, then to the top", [&] {
             // Its own switch is off, so leaving the parent for the top level must not show it.
             leaf.SetActive(false);
             leaf.transform().SetParent(nullptr);
         }},
        {"leaf shown on its own", [&] { leaf.SetActive(true); }},
        {"leaf back under a hidden one", [&] {
             hidden.SetActive(false);
             leaf.transform().SetParent(&mid.transform(), false);
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Looks at every object after each change, not just the one changed: those below must
        // follow and the others must stay as they were. The list is rebuilt on each pass and so
        // picks up late once it exists.
        for (const engine::GameObject* object : {&root, &hidden, &mid, &leaf, late}) {
            if (object == nullptr) continue;
            EXPECT_EQ(object->activeInHierarchy(), WalkedActive(*object)) << what << ": " << object->name();
        }
    }
    // At the end late hangs under leaf, mid and the hidden root-level object, so the answer has to
    // be no although its own switch is on.
    EXPECT_FALSE(late->activeInHierarchy());  // the walk above did reach a hidden ancestor
}

}  // namespace
