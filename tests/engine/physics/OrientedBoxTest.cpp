/*
 * Checks overlap and ray tests on boxes that may be turned. The Box helper builds each box from a
 * centre, half sizes and angles, and the tables of cases place boxes and rays just on either side
 * of a limit, so that a small error in the geometry flips a result.
 */
#include "engine/physics/OrientedBox.h"

#include <gtest/gtest.h>

namespace {

using engine::OrientedBox;
using engine::Vector3;

// Turns the three unit directions by the rotation to get the box's axes, which therefore stay of
// length one and at right angles; the size lives in halfExtents alone.
OrientedBox Box(Vector3 center, Vector3 halfExtents, Vector3 eulerDegrees = Vector3(0.0f)) {
    const engine::Quaternion r = engine::Euler(eulerDegrees);
    OrientedBox box;
    box.center = center;
    box.axes = {r * engine::kRight, r * engine::kUp, r * engine::kForward};
    box.halfExtents = halfExtents;
    return box;
}

TEST(OrientedBox, OverlapsOnlyWhenNoAxisSeparatesThem) {
    const OrientedBox unit = Box(Vector3(0.0f), Vector3(0.5f));
    struct Case {
        const char* what;
        OrientedBox other;
        bool overlaps;
    };
    // The unit box ends at x = 0.5. At 1.2 the other begins at 0.7, so there is a gap; at 1.0 it
    // begins at 0.5, and touching counts as overlap. The diamond at 1.15 reaches back to 0.443,
    // the one at 1.25 only to 0.543.
    const Case cases[] = {
        {"apart along x", Box({1.2f, 0, 0}, Vector3(0.5f)), false},
        {"touching faces", Box({1.0f, 0, 0}, Vector3(0.5f)), true},
        {"inside", Box({0.1f, 0, 0}, Vector3(0.1f)), true},
        {"around", Box({0, 0, 0}, Vector3(5.0f)), true},
        // A diamond (turned 45 degrees about y) reaches 0.707 along x, further than its 0.5 half size.
        {"turned, corner in", Box({1.15f, 0, 0}, Vector3(0.5f), {0, 45, 0}), true},
        {"turned, corner short", Box({1.25f, 0, 0}, Vector3(0.5f), {0, 45, 0}), false},
        // Turned about two axes: only a cross product of two edges separates them.
        {"edge against edge", Box({1.1f, 1.1f, 0}, Vector3(0.5f), {45, 0, 45}), false},
        {"edge against edge, closer", Box({1.0f, 1.0f, 0}, Vector3(0.5f), {45, 0, 45}), true},
    };
    for (const Case& c : cases) {
        // Asked both ways round, since the answer must not depend on which box's axes are tried
        // first.
        EXPECT_EQ(unit.Overlaps(c.other), c.overlaps) << c.what;
        EXPECT_EQ(c.other.Overlaps(unit), c.overlaps) << c.what << " (other way)";
    }
}

TEST(OrientedBox, RaycastGivesTheEntryDistanceAndFace) {
    const OrientedBox box = Box({0, 0, 10}, {1, 2, 1}, {0, 90, 0});  // turned: its x axis now runs along -z
    // The near face lies at z = 10 - 1 = 9. The normal is given in world space and points back at
    // the ray, although the box's own x axis is the one that faces it.
    const auto hit = box.Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-5f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-5f);

    // The top face is at y = 2, so a ray from y = 10 travels 8.
    const auto fromAbove = box.Raycast(engine::Ray({0, 10, 10}, {0, -1, 0}), 100.0f);
    ASSERT_TRUE(fromAbove);
    EXPECT_NEAR(fromAbove->distance, 8.0f, 1e-5f);
    EXPECT_NEAR(fromAbove->normal.y, 1.0f, 1e-5f);
}

TEST(OrientedBox, RaycastMisses) {
    const OrientedBox box = Box({0, 0, 10}, Vector3(1.0f));
    struct Case {
        const char* what;
        engine::Ray ray;
        float maxDistance;
    };
    // The box spans 9 to 11 along z and -1 to 1 along x. A reach of 8.5 therefore ends before the
    // face at 9, and a ray at x = 2 passes the side. A ray that starts inside has no entry face
    // and counts as a miss.
    const Case cases[] = {
        {"passes beside", engine::Ray({2, 0, 0}, {0, 0, 1}), 100.0f},
        {"points away", engine::Ray({0, 0, 0}, {0, 0, -1}), 100.0f},
        {"too short", engine::Ray({0, 0, 0}, {0, 0, 1}), 8.5f},
        {"starts inside", engine::Ray({0, 0, 10}, {0, 0, 1}), 100.0f},
        {"no direction", engine::Ray({0, 0, 0}, {0, 0, 0}), 100.0f},
        {"negative reach", engine::Ray({0, 0, 0}, {0, 0, 1}), -1.0f},
    };
    for (const Case& c : cases) EXPECT_FALSE(box.Raycast(c.ray, c.maxDistance)) << c.what;
}

}  // namespace
