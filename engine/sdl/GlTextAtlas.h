// One GL texture that holds the images of many texts, so that the UI draws in a few batches
// instead of one draw per label.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/math/Math.h"

namespace engine {
class Texture;
}

namespace engine::sdl {

// Rows of images packed left to right ("shelves"). When it is full it starts over empty; the
// caller draws what it has batched first (Full() tells it), since the old places get reused.
class GlTextAtlas {
public:
    static constexpr int kSize = 2048;

    GlTextAtlas() = default;
    GlTextAtlas(const GlTextAtlas&) = delete;
    GlTextAtlas& operator=(const GlTextAtlas&) = delete;
    ~GlTextAtlas();

    void Init();
    GLuint id() const { return texture_; }
    // The place of the image (x, y, width, height in texture units from the top left), uploading
    // it the first time; nullopt when the image can never fit, or the atlas is full right now.
    std::optional<Vector4> Find(std::uint64_t key, const Texture& image);
    bool Full(const Texture& image) const;
    void Clear();

private:
    GLuint texture_ = 0;
    int x_ = 0, y_ = 0, shelfHeight_ = 0;
    std::unordered_map<std::uint64_t, Vector4> places_;
};

}  // namespace engine::sdl
