/*
 * Holds an image as bytes and counts its changes. A write that is accepted raises the version, so
 * that something worked out from an earlier one, such as a sprite's plain middle, can be seen to
 * be stale; ignored writes and releasing the pixels leave the version alone.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
    // Converted once: scenes make hundreds of small pictures at start-up.
    const std::uint8_t bytes[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4)
        for (size_t c = 0; c < 4; ++c) pixels_[i + c] = bytes[c];
}

// Swapping with an empty vector gives the memory back; clear() would keep the capacity.
void Texture::ReleasePixels() { std::vector<std::uint8_t>().swap(pixels_); }

void Texture::SetPixel(int x, int y, Color color) {
    // A released image keeps its width and height, so the bounds alone would let a write into the
    // empty buffer.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = ToByte(color.r);
    pixels_[i + 1] = ToByte(color.g);
    pixels_[i + 2] = ToByte(color.b);
    pixels_[i + 3] = ToByte(color.a);
    ++version_;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    // Measured against the image's size, not the present buffer, which lets a released image be
    // filled again.
    if (rgba.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) return;
    pixels_ = std::move(rgba);
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return colors::kClear;
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return Color(pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f,
                 pixels_[i + 3] / 255.0f);
}

}  // namespace engine
