/*
 * Checks that a frame step is clamped to a maximum and scaled, and that the running totals add up
 * from the resulting steps.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

TEST(Time, ScalesAndClampsTheFrameStep) {
    engine::Time time;
    time.timeScale = 0.5f;
    time.Advance(0.1f);
    EXPECT_FLOAT_EQ(time.deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime, 0.1f);
    EXPECT_EQ(time.frameCount, 1);

    time.timeScale = 0.0f;
    time.Advance(5.0f);  // a hitch: clamped to the maximum step
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime, time.maximumDeltaTime);
    EXPECT_FLOAT_EQ(time.deltaTime, 0.0f);
    // 0.1 * 0.5 from the first frame, nothing from the stopped second one.
    EXPECT_NEAR(time.time, 0.05, 1e-7);
    EXPECT_NEAR(time.unscaledTime, 0.1 + time.maximumDeltaTime, 1e-6);
}

}  // namespace
