/*
 * Checks how a draw list turns a world's renderers into draw items over repeated builds. The list
 * remembers earlier builds: a renderer that stays unchanged for enough of them is merged with
 * others into one batch, and a change takes it out again until it has settled once more. That is
 * why the tests keep one list and call Build in loops, reading the opaque and transparent items
 * and the batch counters after the latest call. Other tests cover transparent objects, a whole
 * game scene and meshes made on demand.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "tests/support/GameWorld.h"

namespace {

using engine::Vector3;

// A world with one camera left at its default placement; the tests put their boxes at positive z,
// in front of it. The camera belongs to its object in the world, so the pointer is good only as
// long as the world is.
struct BoxScene {
    engine::World world;
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::Material> paint = std::make_shared<engine::Material>();

    BoxScene() { camera = &world.scene().CreateObject("Camera").AddComponent<engine::Camera>(); }
    // Each call builds a new mesh but uses the given material as it is, so boxes made with the
    // same paint can share a batch.
    engine::MeshRenderer& Box(Vector3 at, std::shared_ptr<engine::Material> material) {
        auto& object = world.scene().CreateObject("Box");
        object.transform().SetPosition(at);
        return object.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box(Vector3(1.0f)),
                                                         std::move(material));
    }
};

TEST(DrawListTest, RenderersJoinABatchOnlyAfterKeepingStill) {
    BoxScene s;
    for (int i = 0; i < 3; ++i) s.Box({static_cast<float>(i), 0.0f, 5.0f}, s.paint);
    engine::DrawList list;
    // Counting from 1 runs one build fewer than the threshold, so the build after the loop is the
    // one that merges.
    for (int i = 1; i < engine::DrawList::kStillFramesToBatch; ++i) list.Build(s.world, *s.camera);
    EXPECT_EQ(list.opaque().size(), 3u) << "one frame short of batching";
    list.Build(s.world, *s.camera);
    ASSERT_EQ(list.opaque().size(), 1u);
    EXPECT_EQ(list.batchedRenderers(), 3);
    // Three boxes of 12 triangles each, merged into one mesh of 36.
    EXPECT_EQ(list.opaque()[0].mesh->triangleCount(), 36u);
    EXPECT_EQ(list.rebuiltBatches(), 1);
    list.Build(s.world, *s.camera);
    EXPECT_EQ(list.rebuiltBatches(), 0) << "the same members: the merged mesh is kept";
}

// What a backend hangs on a mesh: whether it is still there says whether the copy was let go.
struct BackendCopy final : engine::GpuData {};

TEST(DrawListTest, AMeshMergedIntoABatchLetsGoOfItsBackendCopyAndOnlyThen) {
    BoxScene s;
    engine::MeshRenderer& still = s.Box({0.0f, 0.0f, 5.0f}, s.paint);
    engine::MeshRenderer& moving = s.Box({2.0f, 0.0f, 5.0f}, s.paint);
    // Both meshes start with a copy, so a missing one at the end can only have been let go during
    // the builds.
    for (engine::MeshRenderer* r : {&still, &moving}) r->mesh->gpu = std::make_unique<BackendCopy>();
    engine::DrawList list;
    for (int i = 0; i < engine::DrawList::kStillFramesToBatch; ++i) {
        // A new height on each pass keeps restarting this box's count of still frames, so it never
        // joins while the other box does.
        moving.gameObject().transform().SetPosition({2.0f, 0.01f * static_cast<float>(i), 5.0f});
        list.Build(s.world, *s.camera);
        // The last pass is left out because the still box joins its batch in that very build.
        if (i + 1 < engine::DrawList::kStillFramesToBatch) {
            ASSERT_NE(still.mesh->gpu, nullptr) << "drawn on its own until it joins, frame " << i;
        }
    }
    ASSERT_EQ(list.batchedRenderers(), 1);
    EXPECT_EQ(still.mesh->gpu, nullptr) << "batched: drawn from the merged mesh alone";
    EXPECT_NE(moving.mesh->gpu, nullptr) << "still drawn on its own";
    EXPECT_EQ(still.mesh->triangleCount(), 12u) << "the arrays stay: a rebuilt batch reads them";
}

TEST(DrawListTest, WhatChangesLeavesItsBatchAndIsDrawnAsItIsNow) {
    BoxScene s;
    engine::MeshRenderer& a = s.Box({0.0f, 0.0f, 5.0f}, s.paint);
    s.Box({2.0f, 0.0f, 5.0f}, s.paint);
    engine::DrawList list;
    // Runs enough builds for renderers that have stopped changing to be batched.
    const auto settle = [&] {
        for (int i = 0; i < engine::DrawList::kStillFramesToBatch; ++i) list.Build(s.world, *s.camera);
    };
    settle();
    ASSERT_EQ(list.batchedRenderers(), 2);

    struct Change {
        const char* what;
        void (*apply)(engine::MeshRenderer&);
    };
    // The changes add up on the same box: once recoloured it has a material of its own, so from
    // then on it can't rejoin the other box's batch.
    const Change changes[] = {
        {"moved",
         [](engine::MeshRenderer& r) {
             r.gameObject().transform().SetPosition({0.0f, 3.0f, 5.0f});
         }},
        {"recoloured", [](engine::MeshRenderer& r) { r.material().color = engine::ColorFromHex(0x123456); }},
        {"mesh rebuilt", [](engine::MeshRenderer& r) { r.mesh->MarkChanged(); }},
        {"shadow switched", [](engine::MeshRenderer& r) { r.castShadows = !r.castShadows; }},
    };
    for (const Change& change : changes) {
        change.apply(a);
        list.Build(s.world, *s.camera);
        EXPECT_EQ(list.batchedRenderers(), 1) << change.what;
        // After the move, for example, the batch shrinks from two boxes to one, so its merged mesh
        // has to be made again.
        EXPECT_EQ(list.rebuiltBatches(), 1) << change.what;
        ASSERT_EQ(list.opaque().size(), 2u) << change.what;
        // Batches come first in the list and single renderers after them, so index 1 is the
        // changed box.
        const engine::DrawItem& own = list.opaque()[1];
        EXPECT_EQ(own.mesh, a.mesh.get()) << change.what;
        EXPECT_EQ(own.model, a.gameObject().transform().localToWorldMatrix()) << change.what;
        // Gets the box batched again, so that the next change also starts from a batched state.
        settle();
    }
    EXPECT_EQ(list.opaque().size(), 2u) << "recoloured and unshadowed: a batch of its own now";
}

// The nearer box is created first, so the order expected at the end, 9 before 5, has to come from
// sorting by depth. The loop runs one build past the threshold, where opaque boxes would already
// be merged.
TEST(DrawListTest, TransparentRenderersAreNeverBatched) {
    BoxScene s;
    auto glass = std::make_shared<engine::Material>();
    glass->color.a = 0.5f;
    s.Box({0.0f, 0.0f, 5.0f}, glass);
    s.Box({0.0f, 0.0f, 9.0f}, glass);
    engine::DrawList list;
    for (int i = 0; i < engine::DrawList::kStillFramesToBatch + 1; ++i) list.Build(s.world, *s.camera);
    EXPECT_TRUE(list.opaque().empty());
    ASSERT_EQ(list.transparent().size(), 2u);
    EXPECT_GT(list.transparent()[0].depth, list.transparent()[1].depth) << "back to front";
}

// The limits are a budget, not exact counts: more than 50 renderers must be merged, and what is
// left to draw must fit in 40 items.
TEST(DrawListTest, TheCompoundOverviewIsAFewDozenDrawItems) {
    testsupport::GameWorld game;
    engine::Screen::Of(game.world).SetSize(540, 960);
    game.StartUp();
    game.Run(3.0);
    engine::DrawList list;
    for (int i = 0; i <= engine::DrawList::kStillFramesToBatch; ++i)
        list.Build(game.world, *engine::Camera::Main());
    const size_t items = list.opaque().size() + list.transparent().size();
    EXPECT_GT(list.batchedRenderers(), 50) << items << " items";
    EXPECT_LE(items, 40u) << list.batchedRenderers() << " renderers batched";
}

// A renderer whose mesh is made when first needed: the maker runs once, in the first Build that
// draws the object, and not while the object is hidden; a maker that gives nothing is not retried.
TEST(DrawListTest, AMeshStillToBeMadeIsMadeOnceWhenItsObjectIsFirstDrawn) {
    struct Case {
        const char* what;
        bool makesOne;
    };
    // Each case gets its own world and list, so nothing made or batched in the first can affect
    // the second.
    for (const Case c : {Case{"a box", true}, Case{"nothing", false}}) {
        BoxScene s;
        auto& object = s.world.scene().CreateObject("Later");
        object.transform().SetPosition({0.0f, 0.0f, 5.0f});
        auto& renderer = object.AddComponent<engine::MeshRenderer>(nullptr, s.paint);
        int made = 0;
        renderer.meshMaker = [&made, &c] {
            ++made;
            return c.makesOne ? engine::MeshBuilder::Box(Vector3(1.0f)) : nullptr;
        };
        object.SetActive(false);
        engine::DrawList list;
        list.Build(s.world, *s.camera);
        EXPECT_EQ(made, 0) << c.what << ": hidden, so not made";
        EXPECT_TRUE(renderer.meshPending()) << c.what;
        object.SetActive(true);
        list.Build(s.world, *s.camera);
        // The second build is what would show a repeated call: the count must stay at 1, also when
        // the maker returned null and there is still no mesh.
        list.Build(s.world, *s.camera);
        EXPECT_EQ(made, 1) << c.what;
        EXPECT_FALSE(renderer.meshPending()) << c.what;
        ASSERT_EQ(list.opaque().size(), c.makesOne ? 1u : 0u) << c.what;
        if (c.makesOne) {
            EXPECT_EQ(list.opaque()[0].mesh, renderer.mesh.get()) << "drawn the frame it is made";
        }
    }
}

}  // namespace
