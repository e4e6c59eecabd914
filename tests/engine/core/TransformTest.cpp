/*
 * Checks the Euler angle helpers and the transform hierarchy against placements worked out by
 * hand. The Euler tests call free functions only, while the fixture tests make named objects in a
 * world's scene, link them as parent and child, and read back world or local values. Most
 * comparisons allow a small tolerance. The last test instead compares kept world matrices exactly
 * with ones multiplied out again.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty world of its
// own and names may repeat between tests.
struct TransformTest : ::testing::Test {
    engine::World world;
    engine::Transform& Make(const char* name, engine::Transform* parent = nullptr) {
        return world.scene().CreateObject(name, parent).transform();
    }
};

// The first case tells the orders apart: applied as Y, X, Z instead, right would go to back, then
// up, then left.
TEST(Euler, AppliesZThenXThenY) {
    // Z by 90 turns right into up; X by 90 then turns up into forward; Y by 90 turns forward into right.
    ExpectNear(engine::Euler({90, 90, 90}) * engine::kRight, engine::kRight);
    ExpectNear(engine::Euler({0, 90, 0}) * engine::kForward, engine::kRight);
    // The X turn that brings up to forward also brings forward to down, so a positive pitch looks
    // downward.
    ExpectNear(engine::Euler({90, 0, 0}) * engine::kForward, {0, -1, 0});
    ExpectNear(engine::Euler({0, 0, 90}) * engine::kRight, engine::kUp);
}

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTrip, AnglesComeBackAsTheSameRotation) {
    const engine::Quaternion q = engine::Euler(GetParam());
    const Vector3 angles = engine::EulerAngles(q);
    // The range holds for input outside it too, such as the -725 and 370 in the cases below.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(angles[i], 0.0f);
        EXPECT_LT(angles[i], 360.0f);
    }
    // Same rotation: the quaternions agree up to sign.
    EXPECT_NEAR(std::abs(glm::dot(engine::Euler(angles), q)), 1.0f, 1e-5f);
}

// At X = 90 or -90 the Y and Z turns share one axis, so the original angles cannot be told apart
// from others. X = 120 likewise has a second spelling, {60, 180, 180}. That is why the test
// compares rotations and not angles.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{30, 45, 60}, Vector3{-30, 200, 10},
                                           Vector3{89, 10, 20}, Vector3{90, 30, 0}, Vector3{-90, 0, 0},
                                           Vector3{10, 370, -725}, Vector3{120, 0, 0}));

TEST(Euler, PlainAnglesReadBackUnchanged) {
    ExpectNear(engine::EulerAngles(engine::Euler({30, 45, 60})), {30, 45, 60});
    // Negative angles come back one full turn higher: -30 + 360 = 330 and -45 + 360 = 315.
    ExpectNear(engine::EulerAngles(engine::Euler({-30, -45, 0})), {330, 315, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
    engine::Transform& eye = Make("eye");
    eye.SetPosition({1, 2, 3});
    // The last target is straight above the eye, where the view direction is parallel to up and
    // their cross product gives no right axis. No target equals the eye's position, as a zero
    // vector cannot be normalized.
    const Vector3 targets[] = {{5, 2, 3}, {1, 9, 4}, {-4, -1, 0}, {1, 2, -10}, {1, 50, 3}};
    for (const Vector3& target : targets) {
        eye.LookAt(target);
        ExpectNear(eye.forward(), glm::normalize(target - eye.position()));
        EXPECT_NEAR(glm::dot(eye.right(), engine::kUp), 0.0f, 1e-5f);  // no roll
        // Turning the angles back into a rotation gives the same facing.
        ExpectNear(engine::Euler(eye.eulerAngles()) * engine::kForward, eye.forward());
    }
}

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
    engine::Transform& parent = Make("parent");
    engine::Transform& child = Make("child", &parent);
    parent.SetPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to
    // (2, 0, 0) and moves to (12, 0, 0).
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), engine::kRight);
    ExpectNear(child.lossyScale(), {2, 2, 2});

    child.SetPosition({10, 5, 0});
    // The way back: (10, 5, 0) less the parent's position is (0, 5, 0), the Y turn leaves it
    // alone, and halving gives 2.5.
    ExpectNear(child.localPosition(), {0, 2.5f, 0});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalOnRequest) {
    engine::Transform& parent = Make("parent");
    parent.SetPosition({0, 0, 5});
    parent.SetLocalEulerAngles({0, 180, 0});
    engine::Transform& a = Make("a");
    a.SetPosition({1, 0, 0});
    // By default the local values are recomputed so that the object stays where it was in the
    // world.
    a.SetParent(&parent);
    ExpectNear(a.position(), {1, 0, 0});
    ExpectNear(a.forward(), engine::kForward);

    engine::Transform& b = Make("b");
    b.SetLocalPosition({1, 0, 0});
    b.SetParent(&parent, false);
    // The local (1, 0, 0) is kept, so the parent's half turn makes it (-1, 0, 0) and its position
    // adds 5 on z.
    ExpectNear(b.position(), {-1, 0, 5});

    a.SetParent(nullptr);
    ExpectNear(a.position(), {1, 0, 0});
    // Only b is left, since a went back to the top.
    EXPECT_EQ(parent.childCount(), 1u);
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    engine::Transform& root = Make("root");
    engine::Transform& leaf = Make("leaf", &Make("mid", &root));
    // A loop would leave no top to the parent chain, and a walk upwards such as Fresh would never
    // end. The refused call leaves the parent as it was.
    root.SetParent(&leaf);
    EXPECT_EQ(root.parent(), nullptr);
    root.SetParent(&root);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_TRUE(leaf.IsChildOf(root));
}

TEST_F(TransformTest, TranslateAndRotateUseOwnAxesByDefault) {
    engine::Transform& car = Make("car");
    car.SetLocalEulerAngles({0, 90, 0});
    // After the Y turn the car's own forward is world +X, so the step lands on x; the World step
    // below is added unturned.
    car.Translate({0, 0, 2});
    ExpectNear(car.position(), {2, 0, 0});
    car.Translate({0, 0, 2}, engine::Space::World);
    ExpectNear(car.position(), {2, 0, 2});

    car.Rotate({90, 0, 0});  // pitch about its own right axis, which is world -Z now
    ExpectNear(car.forward(), {0, -1, 0});
    car.SetRotation(engine::Identity());
    car.Rotate({0, 90, 0}, engine::Space::World);
    ExpectNear(car.forward(), engine::kRight);
}

TEST_F(TransformTest, FindWalksChildNamesAndPaths) {
    engine::Transform& garage = Make("Garage");
    engine::Transform& carR = Make("Car R", &garage);
    engine::Transform& body = Make("Body", &carR);
    EXPECT_EQ(garage.Find("Car R"), &carR);
    EXPECT_EQ(garage.Find("Car R/Body"), &body);
    // A transform looks up one level of children per path part, so a grandchild needs its full
    // path. The scene's Find, below, also reaches a nested object by its bare name.
    EXPECT_EQ(garage.Find("Body"), nullptr);
    EXPECT_EQ(garage.Find("Car R/Wing"), nullptr);
    EXPECT_EQ(world.scene().Find("Garage/Car R/Body"), &body.gameObject());
    EXPECT_EQ(world.scene().Find("Body"), &body.gameObject());
    EXPECT_EQ(world.scene().Find("Nothing"), nullptr);
}

// The world matrix made afresh from the local parts up the chain, to hold the kept one against.
engine::Matrix4 Fresh(const engine::Transform& t) {
    // Read from the right: scale, then rotate, then translate.
    const engine::Matrix4 local = glm::translate(engine::Matrix4(1.0f), t.localPosition()) *
                                  glm::mat4_cast(t.localRotation()) *
                                  glm::scale(engine::Matrix4(1.0f), t.localScale());
    // A parent's matrix goes on the left, so that it acts after the local one.
    return t.parent() ? Fresh(*t.parent()) * local : local;
}

TEST_F(TransformTest, KeptWorldMatricesFollowEveryChangeAbove) {
    engine::Transform& root = Make("root");
    engine::Transform& other = Make("other");
    engine::Transform& mid = Make("mid", &root);
    engine::Transform& leaf = Make("leaf", &mid);
    other.SetPosition({0, 0, 7});
    mid.SetLocalPosition({1, 2, 3});
    leaf.SetLocalPosition({0, 1, 0});
    // Each change works on what the one before it left, so the order matters: the old parent, for
    // example, is moved only once mid hangs under the other.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"root moved", [&] { root.SetLocalPosition({5, 0, 0}); }},
        {"root placed in the world", [&] { root.SetPosition({-2, 1, 0}); }},
        {"root scaled", [&] { root.SetLocalScale({2, 3, 4}); }},
        {"mid turned", [&] { mid.SetLocalEulerAngles({0, 90, 0}); }},
        {"mid rotated", [&] { mid.Rotate({30, 0, 0}); }},
        {"mid turned in the world", [&] { mid.SetRotation(engine::Euler({0, 0, 45})); }},
        {"leaf translated", [&] { leaf.Translate({1, 0, 0}); }},
        {"leaf looking", [&] { leaf.LookAt(Vector3{9, 9, 9}); }},
        {"mid to another parent", [&] { mid.SetParent(&other); }},
        {"the new parent moved", [&] { other.SetLocalPosition({0, 4, 0}); }},
        {"the old parent moved", [&] { root.SetLocalPosition({8, 8, 8}); }},
        {"mid to a parent, local kept", [&] { mid.SetParent(&root, false); }},
        {"mid to the top", [&] { mid.SetParent(nullptr); }},
    };
    for (const auto& [what, change] : changes) {
        // Reading every matrix first makes sure there are kept ones to go stale. Without this, a
        // matrix first computed after the change would be right even if the change had not marked
        // it.
        for (const engine::Transform* t : {&root, &other, &mid, &leaf}) (void)t->localToWorldMatrix();
        change();
        // The comparison is exact, so a kept matrix has to be multiplied in the same order as in
        // Fresh; another grouping could round differently.
        for (const engine::Transform* t : {&root, &other, &mid, &leaf})
            EXPECT_EQ(t->localToWorldMatrix(), Fresh(*t)) << what << ": " << t->gameObject().name();
    }
}

}  // namespace
