// The waypoints of a path and the car's distance along it: spacing on the ground plane, the first
// waypoint for distances out of range, arrival on an open path and laps on the circuit.
#include "driving/CarPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::BezierPoint;
using engine::Vector3;
using vantrel::CarPath;

// A straight chain along x with handles a third of the way to the neighbours: the curve runs at
// an even pace, so the samples fall at exact distances.
std::vector<BezierPoint> Straight(std::vector<float> xs) {
    std::vector<BezierPoint> chain;
    for (size_t i = 0; i < xs.size(); ++i) {
        const float in = i > 0 ? (xs[i - 1] - xs[i]) / 3.0f : 0.0f;
        const float out = i + 1 < xs.size() ? (xs[i + 1] - xs[i]) / 3.0f : 0.0f;
        chain.push_back({Vector3(xs[i], 0.0f, 0.0f), Vector3(in, 0.0f, 0.0f), Vector3(out, 0.0f, 0.0f)});
    }
    return chain;
}

// The first segment is 10 long and the divisor 4: samples at least 2.5 apart, so every third
// tenth of it (3, 6, 9), then every step of the 30-long second segment (13, 16, ... 40).
TEST(CarPath, SpacingComesFromTheFirstSegmentAndDistancesAreSumsOfChords) {
    const CarPath path(4, 10.0f, Straight({0.0f, 10.0f, 40.0f}));
    ASSERT_EQ(path.waypoints.size(), 3u + 10u) << "the start itself is not a waypoint";
    EXPECT_FLOAT_EQ(path.waypoints[0].distance, 3.0f);
    EXPECT_FLOAT_EQ(path.waypoints[2].distance, 9.0f);
    EXPECT_FLOAT_EQ(path.waypoints[3].distance, 13.0f) << "10 was too close to 9 and skipped";
    EXPECT_FLOAT_EQ(path.Length(), 40.0f);
}

TEST(CarPath, OnlyTheGroundPlaneCounts) {
    // A segment that only climbs is never far enough from the last sample on the ground.
    std::vector<BezierPoint> chain = Straight({0.0f, 10.0f});
    chain.push_back({Vector3(10.0f, 50.0f, 0.0f), Vector3(0.0f, -10.0f, 0.0f), Vector3(0.0f)});
    const CarPath path(4, 10.0f, chain);
    EXPECT_EQ(path.waypoints.size(), 3u);
    EXPECT_FLOAT_EQ(CarPath::CalculateLenght(Vector3(0, 0, 0), Vector3(3, 100, 4)), 5.0f);
}

TEST(CarPath, DistancesOutOfRangeGiveTheFirstWaypoint) {
    const CarPath path(4, 10.0f, Straight({0.0f, 10.0f}));
    EXPECT_FLOAT_EQ(path.GetPointAtDistance(0.0f).distance, 3.0f);
    EXPECT_FLOAT_EQ(path.GetPointAtDistance(9.0f).distance, 9.0f) << "the last one is still on the path";
    EXPECT_FLOAT_EQ(path.GetPointAtDistance(9.001f).distance, 3.0f) << "beyond the end";
    EXPECT_FLOAT_EQ(path.GetPointAtDistance(6.0f).distance, 6.0f) << "at or beyond: 6 itself";
    EXPECT_FLOAT_EQ(path.GetPointAtDistance(6.001f).position.x, 9.0f);
}

TEST(CarPath, AnOpenPathArrivesOnceAndTheCircuitCountsALapWithoutOvershoot) {
    int laps = 0;
    const auto lap = [&] { ++laps; };
    CarPath open(4, 10.0f, Straight({0.0f, 10.0f}));
    ASSERT_TRUE(open.GetNextPointAtDistance(8.5f, false, lap));
    EXPECT_FALSE(open.GetNextPointAtDistance(1.0f, false, lap));
    EXPECT_EQ(open.currentDistance, 0.0f);
    EXPECT_EQ(laps, 0);

    CarPath circuit(4, 10.0f, Straight({0.0f, 10.0f}));
    ASSERT_TRUE(circuit.GetNextPointAtDistance(9.0f, true, lap));
    const auto first = circuit.GetNextPointAtDistance(4.0f, true, lap);  // 4 past the end
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->distance, 3.0f);
    EXPECT_EQ(circuit.currentDistance, 0.0f) << "the overshoot is not carried into the new lap";
    EXPECT_EQ(laps, 1);
}

TEST(CarPath, AChainOfFewerThanTwoPointsHasNoWaypointsAndEndsAtOnce) {
    for (const auto& chain : {std::vector<BezierPoint>{}, Straight({5.0f})}) {
        CarPath path(5, 10.0f, chain);
        EXPECT_TRUE(path.waypoints.empty());
        EXPECT_FALSE(path.GetNextPointAtDistance(0.0f, false, [] {}));
        int laps = 0;
        EXPECT_FALSE(path.GetNextPointAtDistance(0.0f, true, [&] { ++laps; }));
        EXPECT_EQ(laps, 1) << "an empty circuit still counts its laps, so its race ends";
    }
}

}  // namespace
