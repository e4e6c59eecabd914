// The ambient traffic on a small road of its own: releases in lane order, a full road skipping a
// release, cars taken back when they leave, a faster car falling in behind a slower one.
#include "driving/PublicCarPoolController.h"

#include <gtest/gtest.h>

#include <vector>

#include "driving/PublicCarMoveScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "scene/Traffic.h"

namespace vantrel {
namespace {

using engine::Vector3;

constexpr float kStep = 1.0f / 60.0f;

constexpr float kCarLength = 10.0f;
// A car 10 long whose trigger, on its own object, reaches ahead of its nose as the scene's do.
engine::GameObject& BoxCar(engine::Scene& scene, engine::Transform& parent, const std::string& name) {
    engine::GameObject& car = scene.CreateObject(name, &parent);
    auto& box = car.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.center = Vector3(scene::kTrafficTriggerReach / 2, 1.0f, 0.0f);
    box.size = Vector3(kCarLength + scene::kTrafficTriggerReach, 2.0f, 2.0f);
    return car;
}

class Traffic : public testing::Test {
protected:
    explicit Traffic(int poolSize = 3) {
        world.random().Seed(5);
        engine::Scene& scene = world.scene();
        pool = &scene.CreateObject("Pool").AddComponent<PublicCarPoolController>();
        pool->parent = &scene.CreateObject("Cars").transform();
        pool->poolSize = poolSize;
        pool->carTemplates = {BoxCar};
        pool->spawnPositionTopRight = Vector3(100.0f, 0.0f, 30.0f);
        pool->spawnPositionTopLeft = Vector3(100.0f, 0.0f, 20.0f);
        pool->spawnPositionBottomRight = Vector3(-100.0f, 0.0f, 0.0f);
        pool->spawnPositionBottomLeft = Vector3(-100.0f, 0.0f, 10.0f);
        pool->topRotation = Vector3(0.0f, 180.0f, 0.0f);
        pool->bottomRotation = Vector3(0.0f);
        pool->cooldownMin = pool->cooldownMax = 0.05f;  // a release every few frames
        pool->speedMin = pool->speedMax = 1.0f;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
    std::vector<PublicCarMoveScript*> OnRoad() {
        std::vector<PublicCarMoveScript*> cars;
        for (engine::Transform* child : pool->parent->children())
            if (child->gameObject().activeSelf())
                cars.push_back(child->gameObject().GetComponent<PublicCarMoveScript>());
        return cars;
    }

    engine::World world;
    PublicCarPoolController* pool = nullptr;
};

TEST_F(Traffic, CarsGoOutLaneByLaneInTurnAndAFullRoadSkipsARelease) {
    world.Frame(kStep);  // start-up: three cars made, none on the road
    ASSERT_EQ(pool->Pool().size(), 3u);
    EXPECT_TRUE(OnRoad().empty());
    EXPECT_EQ(pool->cooldown, 0.05f - kStep);  // the first release after cooldownMin

    // Each release lands in the next lane: top right, bottom right, top left.
    const Vector3 lanes[] = {pool->spawnPositionTopRight, pool->spawnPositionBottomRight,
                             pool->spawnPositionTopLeft};
    std::vector<Vector3> released;
    for (int frame = 0; frame < 60 && released.size() < 3; ++frame) {
        const size_t before = pool->Pool().size();
        PublicCarMoveScript* next = before > 0 ? pool->Pool().front() : nullptr;
        world.Frame(kStep);
        // A car moves one unit a frame from where it was released, in its own forward x.
        if (pool->Pool().size() < before)
            released.push_back(next->transform().position() - next->transform().right());
    }
    ASSERT_EQ(released.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_LT(glm::distance(released[i], lanes[i]), 1e-3f) << i;
    EXPECT_EQ(pool->LaneNumber(), Lanes::BottomLeft);

    // The road is full: later cooldowns pass with no release and the lane stays.
    Frames(30);
    EXPECT_TRUE(pool->Pool().empty());
    EXPECT_EQ(pool->LaneNumber(), Lanes::BottomLeft);
    EXPECT_EQ(OnRoad().size(), 3u);
}

TEST_F(Traffic, ACarPastTheEndOfTheRoadIsTakenBackLastInLine) {
    world.Frame(kStep);
    PublicCarMoveScript* first = pool->Pool().front();
    Frames(4);  // released into the top right lane, heading down the x axis
    ASSERT_TRUE(first->gameObject().activeSelf());
    pool->cooldownMin = pool->cooldownMax = 100.0f;  // one more release at most, then none
    const float releasedAt = first->transform().position().x;
    int frames = 0;
    while (first->gameObject().activeSelf() && frames < 400) {
        world.Frame(kStep);
        ++frames;
    }
    // One unit a frame from there: it is off the road once past x = -100, not before.
    EXPECT_EQ(frames, static_cast<int>(releasedAt + 100.0f) + 1);
    ASSERT_FALSE(pool->Pool().empty());
    EXPECT_EQ(pool->Pool().back(), first);
}

TEST_F(Traffic, TheLaneSetterTurnsAnythingButTheFourLanesIntoTheFirst) {
    for (const auto& [value, lane] : {std::pair{3, Lanes::BottomLeft}, std::pair{4, Lanes::TopRight},
                                      std::pair{-1, Lanes::TopRight}, std::pair{2, Lanes::TopLeft}}) {
        pool->SetLaneNumber(value);
        EXPECT_EQ(pool->LaneNumber(), lane) << value;
    }
}

TEST_F(Traffic, AFasterCarFallsInBehindASlowerOneAndKeepsItsSpeed) {
    world.Frame(kStep);
    pool->cooldown = 100.0f;  // no releases: the test places the cars
    PublicCarMoveScript& slow = *pool->Pool()[0];
    PublicCarMoveScript& fast = *pool->Pool()[1];
    for (PublicCarMoveScript* car : {&slow, &fast}) {
        car->gameObject().SetActive(true);
        car->transform().SetEulerAngles(Vector3(0.0f));
    }
    slow.transform().SetPosition(Vector3(-40.0f, 0.0f, 0.0f));
    fast.transform().SetPosition(Vector3(-100.0f, 0.0f, 0.0f));
    slow.speed = Vector3(0.5f, 0.0f, 0.0f);
    fast.speed = Vector3(1.5f, 0.0f, 0.0f);
    int frames = 0;
    while (!fast.slowDown && frames < 60) {
        world.Frame(kStep);
        ++frames;
    }
    ASSERT_TRUE(fast.slowDown) << "the boxes met";
    EXPECT_EQ(fast.slowDownSpeed, slow.speed);
    EXPECT_FALSE(slow.slowDown);
    Frames(120);
    EXPECT_FALSE(fast.slowDown);
    EXPECT_EQ(fast.speed, slow.speed) << "exactly the slower car's speed";
    // Behind it for good: the gap no longer closes.
    const float gap = slow.transform().position().x - fast.transform().position().x;
    Frames(60);
    EXPECT_FLOAT_EQ(slow.transform().position().x - fast.transform().position().x, gap);
    EXPECT_GT(gap, kCarLength) << "and it never ran into it";
}

TEST_F(Traffic, CarsOfEqualSpeedThatMeetEachMatchTheOther) {
    world.Frame(kStep);
    PublicCarMoveScript& a = *pool->Pool()[0];
    PublicCarMoveScript& b = *pool->Pool()[1];
    a.speed = b.speed = Vector3(1.0f, 0.0f, 0.0f);
    a.Meet(b);  // a is told: on a tie the told car gives way
    EXPECT_TRUE(a.slowDown);
    EXPECT_FALSE(b.slowDown);
    b.Meet(a);
    EXPECT_TRUE(b.slowDown);
}

TEST(TrafficScene, EveryTemplateMakesANarrowTriggerAlongItsHeading) {
    engine::World world;
    auto templates = scene::PublicCarTemplates();
    ASSERT_GE(templates.size(), 4u);
    engine::Transform& parent = world.scene().CreateObject("Cars").transform();
    for (size_t i = 0; i < templates.size(); ++i) {
        engine::GameObject& car = templates[i](world.scene(), parent, "Car " + std::to_string(i));
        const auto* box = car.GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << i;
        EXPECT_TRUE(box->isTrigger) << i;
        // Narrower than a lane of 9, so cars side by side never meet.
        EXPECT_LT(box->size.z, 9.0f) << i;
        EXPECT_GT(box->size.x, box->size.z) << i << " lies along its heading";
    }
}

}  // namespace
}  // namespace vantrel
