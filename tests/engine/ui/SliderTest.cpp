/*
 * Presses, drags and taps a slider with a simulated finger and checks that the pixel position
 * turns into a whole, clamped value that the listener hears.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestWorld.h"

namespace {

TEST(Slider, FollowsTheFingerFromPressToRelease) {
    uitest::UiTestWorld ui;
    // 800 units wide at the centre: pixels 70 to 470.
    engine::Slider& slider = engine::UiFactory::CreateSlider(*ui.root, "Volume", 0.0f, 10.0f, 5.0f);
    slider.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                     {800.0f, 60.0f});
    slider.wholeNumbers = true;
    // -1 lies outside 0..10, so it can only mean that the listener was never called.
    float told = -1.0f;
    slider.onValueChanged.AddListener([&](float v) { told = v; });
    ui.Press({170.0f, 480.0f});
    EXPECT_FLOAT_EQ(slider.value(), 3.0f) << "jumps to the finger on press (2.5 rounds to 3)";
    ui.Move({400.0f, 480.0f});
    // (400 - 70) / 400 of the range is 8.25, which rounds to 8.
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
    ui.Move({900.0f, 480.0f});
    ui.Release({900.0f, 480.0f});
    EXPECT_FLOAT_EQ(slider.value(), 10.0f) << "clamped at the end";
    EXPECT_FLOAT_EQ(told, 10.0f);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 1.0f);

    slider.SetInteractable(false);
    // On a live slider this tap would give 3, so a value still at 10 shows that the press was
    // ignored.
    ui.Tap({170.0f, 480.0f});
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
}

}  // namespace
