/*
 * Checks ray queries over a world's colliders and the reporting of trigger entries. The ray tests
 * change one property of the nearest box at a time and see whether the ray goes on to the box
 * behind it. The trigger tests move colliders, run one frame, and compare the lines that the
 * TriggerLog behaviours wrote into one shared list, so both the set of reports and their order are
 * checked.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Ray;
using engine::Vector3;

// Leaves the collider at its default size, a cube of side 1 judging by the hit at 9.5 on a box
// centred at 10. The object belongs to the world's scene, so the returned reference is good only
// while that object lives.
BoxCollider& BoxAt(engine::World& world, const std::string& name, Vector3 position, int layer = 0) {
    GameObject& object = world.scene().CreateObject(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    return object.AddComponent<BoxCollider>();
}

TEST(Physics, RaycastFindsTheNearestLiveColliderInTheMask) {
    engine::World world;
    BoxAt(world, "far", {0, 0, 20});
    BoxCollider& near = BoxAt(world, "near", {0, 0, 10});
    // Closer to the origin than "near", about 7.1 against 10, but off the ray: the nearest hit
    // counts, not the nearest object.
    BoxAt(world, "beside", {5, 0, 5});
    const Ray forward({0, 0, 0}, {0, 0, 1});

    auto hit = engine::Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_EQ(hit->gameObject->name(), "near");
    EXPECT_NEAR(hit->distance, 9.5f, 1e-5f);
    EXPECT_NEAR(hit->point.z, 9.5f, 1e-5f);
    EXPECT_FALSE(engine::Raycast(forward, 9.0f)) << "the nearest lies beyond the reach";

    near.gameObject().SetLayer(3);
    // The mask holds one bit for each layer. With bit 3 cleared the ray passes through "near" and
    // reaches "far"; with bit 3 alone set, only "near" can be hit.
    EXPECT_EQ(engine::Raycast(forward, 100.0f, ~(1u << 3))->gameObject->name(), "far") << "layer masked out";
    EXPECT_EQ(engine::Raycast(forward, 100.0f, 1u << 3)->gameObject->name(), "near");

    near.SetEnabled(false);
    EXPECT_EQ(engine::Raycast(forward)->gameObject->name(), "far") << "collider switched off";
    near.SetEnabled(true);
    near.gameObject().SetActive(false);
    EXPECT_EQ(engine::Raycast(forward)->gameObject->name(), "far") << "object inactive";
    // Switched back on first, so that the next miss is due to Destroy and not to the object still
    // being inactive.
    near.gameObject().SetActive(true);
    world.scene().Destroy(near.gameObject());
    EXPECT_EQ(engine::Raycast(forward)->gameObject->name(), "far") << "object being destroyed";
    // The destroyed object is already hidden from rays before this frame; the count of 2, "far"
    // and "beside", is checked once the frame has run.
    world.Frame(0.0f);
    EXPECT_EQ(engine::Physics::Of(world).ColliderCount(), 2u) << "a destroyed collider leaves the physics";
}

TEST(Physics, RaycastWithoutAWorldOrCollidersHitsNothing) {
    // Raycast takes no world as an argument, so it must also cope with being called while none
    // exists.
    EXPECT_FALSE(engine::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
    engine::World world;
    EXPECT_FALSE(engine::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
}

// Records every trigger entry its object hears of, as "<own object> <- <other collider's object>".
class TriggerLog : public engine::Behaviour {
public:
    explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        log_.push_back(gameObject().name() + " <- " + other.gameObject().name());
    }

private:
    // Belongs to the fixture and is shared by all the logs in a test, which is what makes the
    // order of reports between objects visible.
    std::vector<std::string>& log_;
};

// Gives the trigger tests a world whose objects log their entries. A test places colliders with
// Add, moves or switches them, and calls Frame to learn what that single frame reported.
class TriggerTest : public ::testing::Test {
protected:
    BoxCollider& Add(const std::string& name, Vector3 position, bool trigger) {
        BoxCollider& collider = BoxAt(world, name, position);
        collider.isTrigger = trigger;
        collider.gameObject().AddComponent<TriggerLog>(log);
        return collider;
    }
    std::vector<std::string> Frame() {
        // Cleared before the frame runs, so the result holds this frame's entries and none from
        // earlier ones.
        log.clear();
        world.Frame(0.02f);
        return log;
    }

    engine::World world;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(TriggerTest, EnteringATriggerIsReportedOnceToBothSides) {
    Add("zone", {0, 0, 0}, true);
    BoxCollider& car = Add("car", {5, 0, 0}, false);
    EXPECT_EQ(Frame(), Lines{});

    // Two unit cubes overlap when their centres are less than 1 apart, so 0.8 is inside and the
    // starting distance of 5 is not.
    car.transform().SetPosition({0.8f, 0, 0});
    EXPECT_EQ(Frame(), (Lines{"zone <- car", "car <- zone"}));
    car.transform().SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Frame(), Lines{}) << "still inside: no second entry";

    // A frame must run while the two are apart, because entries are found by comparing one frame
    // with the next; leaving itself writes no line.
    car.transform().SetPosition({5, 0, 0});
    EXPECT_EQ(Frame(), Lines{});
    car.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Frame(), (Lines{"zone <- car", "car <- zone"})) << "left and came back";

    car.SetEnabled(false);
    EXPECT_EQ(Frame(), Lines{});
    car.SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"zone <- car", "car <- zone"})) << "switched off and on inside";
}

TEST_F(TriggerTest, OnlyPairsWithATriggerOnDifferentObjectsReport) {
    Add("wall", {0, 0, 0}, false);
    Add("crate", {0.5f, 0, 0}, false);
    EXPECT_EQ(Frame(), Lines{}) << "two solid colliders";

    // Placed 20 units away so that it cannot meet the wall or the crate.
    BoxCollider& self = Add("self", {20, 0, 0}, false);
    self.gameObject().AddComponent<BoxCollider>().isTrigger = true;
    EXPECT_EQ(Frame(), Lines{}) << "a trigger on the collider's own object";

    // The car overlaps both solid boxes, and being a trigger itself it makes both pairs report.
    // Its own log is switched off, so only the other side of each pair is written.
    Add("car", {0, 0, 0}, true).gameObject().GetComponent<TriggerLog>()->SetEnabled(false);
    EXPECT_EQ(Frame(), (Lines{"wall <- car", "crate <- car"})) << "a disabled behaviour hears nothing";
}

TEST_F(TriggerTest, TheBodysObjectHearsOfItsChildColliders) {
    Add("zone", {0, 0, 0}, true);
    GameObject& car = world.scene().CreateObject("car");
    car.transform().SetPosition({5, 0, 0});
    // Kinematic, so that gravity does not carry the car away from where the test puts it.
    car.AddComponent<engine::Rigidbody>().isKinematic = true;
    // The log sits on the car and not on the child that owns the colliders, so a "car <- zone"
    // line shows that the report went up to the body's object. The zone still names the collider's
    // own object, "body".
    car.AddComponent<TriggerLog>(log);
    GameObject& body = world.scene().CreateObject("body", &car.transform());
    body.AddComponent<BoxCollider>();
    body.AddComponent<BoxCollider>().isTrigger = true;  // same body: never reports against its sibling
    EXPECT_EQ(Frame(), Lines{});

    car.transform().SetPosition({0, 0, 0});
    // Both of the body's colliders enter the zone; each entry reaches the zone and the car, whose
    // body the colliders move with.
    EXPECT_EQ(Frame(), (Lines{"zone <- body", "car <- zone", "zone <- body", "car <- zone"}));
}

}  // namespace
