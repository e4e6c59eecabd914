// An RGBA picture drawn on the processor, a few shapes at a time, to be handed to a Texture in one
// go: the line graphs of the statistics screen are drawn this way.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace engine {

// Coordinates are pixels with the origin at the top left (the Texture's rows), x right, y down.
// Shapes are smoothed at their edges and blended over what is already drawn.
class PixelCanvas {
public:
    PixelCanvas(int width, int height, Color fill);

    int width() const { return width_; }
    int height() const { return height_; }
    // A full-width band `thickness` pixels tall centred on row y.
    void HorizontalLine(float y, float thickness, Color color);
    // Straight segments through `points`, `thickness` pixels wide, with round joints.
    void Polyline(const std::vector<Vector2>& points, float thickness, Color color);
    Color At(int x, int y) const;

    // The pixels, 4 bytes each, rows from the top; the canvas is empty afterwards.
    std::vector<std::uint8_t> TakePixels() { return std::move(pixels_); }

private:
    void Segment(Vector2 a, Vector2 b, float thickness, Color color);
    void Blend(int x, int y, Color color, float coverage);

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
