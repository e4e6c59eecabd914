/*
 * Checks ApplyEase against a table of known values: the two ends, a quarter, half way, and times
 * outside 0 to 1, then a walk in hundredths that may never step down. A curve is tested only if it
 * has a row here.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutTurningBack) {
    struct Case {
        Ease ease;
        float atQuarter;
        float atHalf;
    };
    // The sine and cosine of 45 degrees, which the sine curves reach half way.
    const float s = std::sqrt(0.5f);
    // For example, OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375, and InOutCubic is 4 * 0.25^3
    // = 0.0625. The 0.3926991 is pi/8, a quarter of the quarter turn.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InSine, 1.0f - std::cos(0.3926991f), 1.0f - s},
        {Ease::OutSine, std::sin(0.3926991f), s},
        {Ease::InOutSine, (1.0f - s) / 2.0f, 0.5f},
    };
    for (const Case& c : cases) {
        const int name = static_cast<int>(c.ease);
        EXPECT_FLOAT_EQ(engine::ApplyEase(c.ease, 0.0f), 0.0f) << name;
        EXPECT_NEAR(engine::ApplyEase(c.ease, 1.0f), 1.0f, 1e-6f) << name;
        EXPECT_NEAR(engine::ApplyEase(c.ease, 0.25f), c.atQuarter, 1e-6f) << name;
        EXPECT_NEAR(engine::ApplyEase(c.ease, 0.5f), c.atHalf, 1e-6f) << name;
        EXPECT_FLOAT_EQ(engine::ApplyEase(c.ease, -1.0f), 0.0f) << name << " clamps below";
        EXPECT_NEAR(engine::ApplyEase(c.ease, 2.0f), 1.0f, 1e-6f) << name << " clamps above";
        float previous = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float value = engine::ApplyEase(c.ease, static_cast<float>(i) / 100.0f);
            EXPECT_GE(value, previous) << name << " at " << i;
            previous = value;
        }
    }
}

}  // namespace
