// Checks for the layout that every control a player presses is big enough for a thumb: at least
// 48 px both ways on a 540x960 phone screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace testsupport {

inline constexpr float kMinTouchTarget = 48.0f;             // pixels, both ways
inline const engine::Vector2 kPhoneScreen{540.0f, 960.0f};  // where the minimum applies

// Whether the widget's rectangle on the world's current screen is at least `minimum` px each
// way; the failure names the widget and its size.
testing::AssertionResult IsTouchTarget(const engine::RectTransform& widget, float minimum = kMinTouchTarget);

// Every widget the player can press right now (an active, interactable Selectable under a canvas)
// that is smaller than `minimum` px either way when the screen is `screen`, as "Canvas/Panel/Buy
// 40x30" lines; empty when all are large enough. The screen size is put back afterwards.
std::vector<std::string> SmallTouchTargets(engine::World& world, engine::Vector2 screen = kPhoneScreen,
                                           float minimum = kMinTouchTarget);

}  // namespace testsupport
