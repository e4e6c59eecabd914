// A world built on a thread of its own: handed back whole, what the building threw thrown again at
// the taking, and an untaken one waited for before it goes.
#include "engine/core/WorldBuildThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/GameObject.h"

namespace {

using engine::World;
using engine::WorldBuildThread;

TEST(WorldBuildThread, BuildsOnAnotherThreadTheWorldItHandsBack) {
    std::thread::id builder;
    World* built = nullptr;
    WorldBuildThread ahead([&](World& world) {
        builder = std::this_thread::get_id();
        built = &world;
        world.scene().CreateObject("Made ahead");
    });
    const std::unique_ptr<World> world = ahead.Take();
    ASSERT_NE(world, nullptr);
    EXPECT_NE(builder, std::this_thread::get_id());
    EXPECT_EQ(world.get(), built);
    EXPECT_EQ(World::Current(), world.get()) << "made on the constructing thread, as any new world";
    EXPECT_NE(world->scene().Find("Made ahead"), nullptr);
    EXPECT_EQ(ahead.Take(), nullptr) << "taken once";
}

TEST(WorldBuildThread, WhatTheBuildingThrewIsThrownAtTheTaking) {
    WorldBuildThread ahead([](World&) { throw std::runtime_error("no scene values"); });
    EXPECT_THROW(ahead.Take(), std::runtime_error);
}

TEST(WorldBuildThread, AnUntakenOneWaitsForItsBuildingBeforeTheWorldGoes) {
    std::atomic<bool> finished = false;
    {
        const WorldBuildThread ahead([&](World& world) {
            // Long enough for the destructor to come first: a world destroyed under the building
            // would be caught by the sanitizers on the object made here.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            world.scene().CreateObject("Late");
            finished = true;
        });
    }
    EXPECT_TRUE(finished);
}

}  // namespace
