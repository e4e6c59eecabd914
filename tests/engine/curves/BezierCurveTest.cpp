#include "engine/curves/BezierCurve.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

using engine::BezierCurve;
using engine::BezierPoint;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quarter circle of radius 10 about the origin, from +x to +z, with the usual handle length.
const float kArc = 10.0f * 0.5522847f;
const BezierPoint kStart{{10, 0, 0}, {0, 0, -kArc}, {0, 0, kArc}};
const BezierPoint kEnd{{0, 0, 10}, {kArc, 0, 0}, {-kArc, 0, 0}};

TEST(BezierCurve, PassesThroughItsPointsAndFollowsTheHandles) {
    EXPECT_EQ(BezierCurve::GetPoint(kStart, kEnd, 0.0f), kStart.position);
    EXPECT_EQ(BezierCurve::GetPoint(kStart, kEnd, 1.0f), kEnd.position);
    // The middle of this arc lies on the circle, at 45 degrees.
    ExpectNear(BezierCurve::GetPoint(kStart, kEnd, 0.5f), {7.0710678f, 0, 7.0710678f}, 1e-3f);
    // The in handle of the start and the out handle of the end play no part in this segment.
    const BezierPoint otherStart{kStart.position, {50, 50, 50}, kStart.handleOut};
    EXPECT_EQ(BezierCurve::GetPoint(otherStart, kEnd, 0.3f), BezierCurve::GetPoint(kStart, kEnd, 0.3f));
    EXPECT_EQ(BezierCurve::GetPoint(kStart, kEnd, 1.5f), kEnd.position) << "t is clamped";
    // Without handles the segment is the straight line.
    const BezierPoint a{{0, 0, 0}};
    const BezierPoint b{{4, 2, 0}};
    ExpectNear(BezierCurve::GetPoint(a, b, 0.5f), {2, 1, 0});
}

TEST(BezierCurve, LengthFromStraightStepsApproachesTheArcFromBelow) {
    const float arc = 10.0f * std::numbers::pi_v<float> / 2.0f;
    const float one = BezierCurve::ApproximateLength(kStart, kEnd, 1);
    const float twenty = BezierCurve::ApproximateLength(kStart, kEnd, 20);
    EXPECT_NEAR(one, 14.142136f, 1e-4f) << "one step is the chord";
    EXPECT_LT(one, twenty);
    EXPECT_LT(twenty, arc + 0.01f);
    EXPECT_NEAR(twenty, arc, arc * 0.002f);
    EXPECT_FLOAT_EQ(BezierCurve::ApproximateLength(kStart, kEnd, 0), one)
        << "fewer than one step counts as one";
    EXPECT_FLOAT_EQ(BezierCurve::ApproximateLength({{0, 0, 0}}, {{3, 4, 0}}, 7), 5.0f);
}

TEST(BezierCurve, AReversedChainRunsTheSameCurveBackwards) {
    const BezierPoint middle{{5, 0, 5}, {-1, 0, -2}, {3, 0, 1}};
    const std::vector<BezierPoint> chain{kStart, middle, kEnd};
    const std::vector<BezierPoint> back = BezierCurve::Reversed(chain);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].position, kEnd.position);
    for (float t : {0.0f, 0.2f, 0.7f, 1.0f}) {
        ExpectNear(BezierCurve::GetPoint(back[0], back[1], t),
                   BezierCurve::GetPoint(chain[1], chain[2], 1.0f - t));
        ExpectNear(BezierCurve::GetPoint(back[1], back[2], t),
                   BezierCurve::GetPoint(chain[0], chain[1], 1.0f - t));
    }
}

}  // namespace
