/*
 * Draws smoothed bands and line segments into RGBA bytes. Both shapes clip a box of pixels to the
 * canvas, turn the distance of each pixel's centre from the shape's middle line into a coverage
 * from 0 to 1, and mix the colour in by that share. Mixing reads what is already there, so the
 * order of drawing matters. Drawing and reading come before the pixels are taken: the size stays
 * when the buffer goes.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The clamp comes before the cast, which would wrap: 1.2 would become 306 and be stored as 50.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The share of a pixel whose centre lies `distance` from a shape's middle line that a band
// `halfWidth` either side of it covers: a one-pixel ramp smooths the edge.
float Coverage(float distance, float halfWidth) { return std::clamp(halfWidth + 0.5f - distance, 0.0f, 1.0f); }

}  // namespace

PixelCanvas::PixelCanvas(int width, int height, Color fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
    const std::uint8_t bytes[4] = {Byte(fill.r), Byte(fill.g), Byte(fill.b), Byte(fill.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4)
        for (size_t c = 0; c < 4; ++c) pixels_[i + c] = bytes[c];
}

void PixelCanvas::HorizontalLine(float y, float thickness, Color color) {
    const float half = thickness * 0.5f;
    // With y 10.5 and thickness 2, rows 9 and 11 get coverage 0.5 and row 10 gets 1, two pixels in
    // all.
    const int top = std::max(0, static_cast<int>(std::floor(y - half - 1.0f)));
    const int bottom = std::min(height_ - 1, static_cast<int>(std::ceil(y + half + 1.0f)));
    for (int row = top; row <= bottom; ++row) {
        const float coverage = Coverage(std::abs(static_cast<float>(row) + 0.5f - y), half);
        if (coverage > 0.0f)
            for (int x = 0; x < width_; ++x) Blend(x, row, color, coverage);
    }
}

void PixelCanvas::Polyline(const std::vector<Vector2>& points, float thickness, Color color) {
    // A lone point becomes a segment of no length, which draws a round dot.
    if (points.size() == 1) Segment(points[0], points[0], thickness, color);
    for (size_t i = 1; i < points.size(); ++i) Segment(points[i - 1], points[i], thickness, color);
}

// Each pixel takes the coverage of its distance to the segment; where two segments meet, the
// joint's pixels are blended twice, which a line of full opacity does not show.
void PixelCanvas::Segment(Vector2 a, Vector2 b, float thickness, Color color) {
    const float half = thickness * 0.5f;
    const float reach = half + 1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
    const Vector2 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The nearest point of the segment lies at t, 0 at a and 1 at b; the clamp is what
            // rounds the ends. A segment of no length keeps t at 0 instead of dividing by zero.
            const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
            const float coverage = Coverage(glm::length(p - (a + along * t)), half);
            if (coverage > 0.0f) Blend(x, y, color, coverage);
        }
    }
}

void PixelCanvas::Blend(int x, int y, Color color, float coverage) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    const float alpha = color.a * coverage;
    // The fourth channel mixes towards 1, not towards the colour's alpha: 0.5 drawn over 0.5 gives
    // about 0.75, and an opaque pixel stays opaque.
    const float source[4] = {color.r, color.g, color.b, 1.0f};
    for (size_t c = 0; c < 4; ++c) {
        const float under = static_cast<float>(pixels_[i + c]) / 255.0f;
        pixels_[i + c] = Byte(under + (source[c] - under) * alpha);
    }
}

Color PixelCanvas::At(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return Color(pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f);
}

}  // namespace engine
