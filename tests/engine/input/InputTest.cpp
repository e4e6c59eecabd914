/*
 * Checks how finger, mouse and back key events turn into the state that is read once per frame.
 * Each test calls BeginFrame, feeds in events and reads the result; the next BeginFrame moves
 * touches on to their next phase and drops those that have ended.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// The phases in the order of the touches, and an empty list when there are none.
std::vector<TouchPhase> Phases(const Input& input) {
    std::vector<TouchPhase> phases;
    for (const auto& touch : input.touches()) phases.push_back(touch.phase);
    return phases;
}

TEST(Input, ATouchGoesThroughItsPhasesOneFrameEach) {
    Input input;
    input.BeginFrame();
    input.FingerDown(0, {10.0f, 20.0f});
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Began});

    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Stationary});
    input.FingerMove(0, {15.0f, 20.0f});
    input.FingerMove(0, {18.0f, 24.0f});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Measured from where the frame began: (18 - 10, 24 - 20) = (8, 4).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(8.0f, 4.0f)) << "moves within a frame add up";

    input.BeginFrame();
    input.FingerUp(0, {18.0f, 24.0f});
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Ended});
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled) << "no touch there: nothing to act on";
}

TEST(Input, AQuickTapBetweenTwoFramesIsNotLost) {
    Input input;
    input.BeginFrame();
    input.FingerDown(7, {1.0f, 1.0f});
    // All three events fall into one frame. The touch still shows Began at the place it went down,
    // and the end with its last position is held over to the next frame, so a reader sees both.
    input.FingerMove(7, {4.0f, 5.0f});
    input.FingerUp(7, {4.0f, 5.0f});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(1.0f, 1.0f));
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(4.0f, 5.0f));
}

TEST(Input, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    Input input;
    input.multiTouchEnabled = false;
    input.BeginFrame();
    input.FingerDown(1, {1.0f, 1.0f});
    input.FingerDown(2, {5.0f, 5.0f});
    input.FingerMove(2, {6.0f, 6.0f});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    input.BeginFrame();
    // The lifted finger keeps its touch for the rest of this frame; after the next BeginFrame its
    // place is free for finger 2.
    input.FingerUp(1, {1.0f, 1.0f});
    input.BeginFrame();
    input.FingerDown(2, {6.0f, 6.0f});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2) << "once the first is up, the next finger counts";
}

TEST(Input, MouseButtonBackKeyAndCancel) {
    Input input;
    input.BeginFrame();
    input.MouseButton(true, {3.0f, 4.0f});
    input.BackPressed();
    input.FingerDown(0, {3.0f, 4.0f});
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_TRUE(input.GetMouseButton());
    EXPECT_TRUE(input.backKeyDown());
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonDown()) << "down only in the frame it happened";
    EXPECT_FALSE(input.backKeyDown());
    EXPECT_TRUE(input.GetMouseButton());
    // Takes effect within the current frame: the touch turns to Canceled and the held mouse button
    // counts as released, without another BeginFrame.
    input.CancelAll();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Canceled});
    EXPECT_TRUE(input.GetMouseButtonUp());
}

}  // namespace
