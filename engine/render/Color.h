// Colours are linear RGBA in [0, 1], the same vocabulary for materials, lights, widgets and text.
#pragma once

#include "engine/math/Math.h"

namespace engine {

using Color = Vector4;

namespace colors {
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace colors

// 0xRRGGBB (opaque) as a colour, the way art directions give colours.
inline Color ColorFromHex(unsigned rgb, float alpha = 1.0f) {
    return Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                 alpha);
}

}  // namespace engine
