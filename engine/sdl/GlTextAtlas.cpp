/*
 * Packs images into one square texture and remembers by key where each one lies. Find answers from
 * places_ or uploads at the cursor (x_, y_), starting a new shelf when the row has no room. Full
 * makes the same room test without moving the cursor. Clear resets only the bookkeeping: the
 * texels stay until overwritten, and places handed out earlier must not be drawn after that.
 */
#include "engine/sdl/GlTextAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine::sdl {

namespace {
constexpr int kGap = 1;  // empty texels between images, so that neighbours never bleed in
}

GlTextAtlas::~GlTextAtlas() {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
}

void GlTextAtlas::Init() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Texts are drawn on whole pixels at their own size: nearest is exact.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTextAtlas::Clear() {
    places_.clear();
    x_ = y_ = shelfHeight_ = 0;
}

bool GlTextAtlas::Full(const Texture& image) const {
    const int w = image.width(), h = image.height();
    if (w > kSize || h > kSize) return false;  // never fits: not a matter of room
    const bool fitsShelf = x_ + w <= kSize && y_ + h <= kSize;
    const bool fitsNext = y_ + shelfHeight_ + kGap + h <= kSize;
    return !fitsShelf && !fitsNext;
}

std::optional<Vector4> GlTextAtlas::Find(std::uint64_t key, const Texture& image) {
    // The key alone decides: a known key never looks at the image, so changed pixels need a new
    // key.
    if (const auto it = places_.find(key); it != places_.end()) return it->second;
    const int w = image.width(), h = image.height();
    if (w > kSize || h > kSize || Full(image)) return std::nullopt;
    if (x_ + w > kSize || y_ + h > kSize) {
        // With x_ = 2000, y_ = 0 and a shelf 30 high, an image 100 wide would end at 2100, past
        // 2048, so it goes to x 0, y 31.
        y_ += shelfHeight_ + kGap;
        x_ = 0;
        shelfHeight_ = 0;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x_, y_, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    const float size = static_cast<float>(kSize);
    const Vector4 place(static_cast<float>(x_) / size, static_cast<float>(y_) / size,
                        static_cast<float>(w) / size, static_cast<float>(h) / size);
    places_.emplace(key, place);
    // This may pass kSize, which just sends the next image to a new shelf.
    x_ += w + kGap;
    shelfHeight_ = std::max(shelfHeight_, h);
    return place;
}

}  // namespace engine::sdl
