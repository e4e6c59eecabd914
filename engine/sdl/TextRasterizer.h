// Turns a label into a texture: lines broken, characters drawn in the font that has them, an
// outline under the letters. Results are cached until a label has not been drawn for a while.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

class FontLibrary;

struct TextRequest {
    std::string text;
    int pixelSize = 20;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 keeps every line whole
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color color = colors::kWhite;
    int outlinePixels = 0;
    Color outlineColor = colors::kBlack;
    float lineSpacing = 1.0f;

    std::string Key() const;
};

struct TextImage {
    std::shared_ptr<Texture> texture;  // nullptr for an empty text
    std::uint64_t serial = 0;          // unique for the life of the rasterizer: a cache key for the GPU side
    int width = 0;
    int height = 0;
    int lineCount = 0;
};

class TextRasterizer {
public:
    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts) {}

    // The cached image, made on first request.
    const TextImage& Get(const TextRequest& request);
    TextImage Render(const TextRequest& request);
    // Forgets images not asked for in the last few hundred frames (counters change every frame).
    void EndFrame();
    size_t cachedCount() const { return cache_.size(); }

private:
    struct Entry {
        TextImage image;
        std::uint64_t lastUsed = 0;
    };
    int Measure(std::u32string_view text, int pixelSize, bool bold);

    FontLibrary& fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::uint64_t frame_ = 0;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace engine::sdl
