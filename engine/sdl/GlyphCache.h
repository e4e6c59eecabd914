// Glyphs rasterised once per font and a few pixel sizes into one coverage atlas in memory; a text
// of any size is drawn from the nearest larger size, scaled. A backend uploads the rows that changed.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include <SDL2/SDL_stdinc.h>

namespace engine::sdl {

class FontLibrary;

// One rasterised glyph: its place in the atlas and where it sits, in pixels of its size step.
struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // atlas texels; width 0 for blank glyphs (a space)
    float left = 0.0f;                        // from the pen to the ink's left edge
    float top = 0.0f;                         // from the baseline to the ink's top edge, downwards
    float advance = 0.0f;                     // pen step (letters only; outlines take the letter's)
};

// Lives as long as the fonts; rows are the atlas texels from the top. When the atlas is full it
// starts over empty (generation() changes): whoever drew from it draws what it holds first.
class GlyphCache {
public:
    static constexpr int kSize = 2048;
    // The sizes glyphs are rasterised at: drawing shrinks them by at most a third (or enlarges
    // the largest), so a text that changes size meets glyphs that already exist.
    static constexpr int kSteps[] = {12, 16, 22, 30, 40, 54, 72, 96, 128};

    explicit GlyphCache(FontLibrary& fonts);

    // The size step for a pixel size, and the factor from its pixels to the wanted ones.
    static int StepFor(float pixelSize);
    static float ScaleFor(float pixelSize) {
        return pixelSize / static_cast<float>(kSteps[StepFor(pixelSize)]);
    }

    // The glyph of a character at a size step, as letters (outline 0) or as an outline that many
    // pixels of the step wide; rasterised on first use. nullptr when the atlas is full right now
    // or there is no font.
    const Glyph* Get(char32_t c, int step, bool bold, int outline);
    // The line metrics of the first font at a size step: ascent, depth below the baseline, line skip.
    struct Metrics {
        float ascent = 0.0f, descent = 0.0f, lineSkip = 0.0f;
    };
    const Metrics& LineMetrics(int step, bool bold);
    void Clear();

    const std::uint8_t* pixels() const { return pixels_.get(); }  // kSize * kSize coverage
    // Rows [dirtyTop, dirtyBottom) changed since TakeDirty(); empty when top >= bottom. Only rows
    // glyphs were placed in (with the gap around them that scaled drawing samples) are ever
    // dirty: the rest of the atlas is never drawn from, so it is neither sent nor kept in memory.
    int dirtyTop() const { return dirtyTop_; }
    int dirtyBottom() const { return dirtyBottom_; }
    void TakeDirty() { dirtyTop_ = kSize, dirtyBottom_ = 0; }
    // Rows from the top that glyphs (and the gap below the lowest) have reached since Clear().
    int usedRows() const;
    bool full() const { return full_; }
    std::uint64_t generation() const { return generation_; }
    // Glyphs rasterised since the cache was made: unchanged while texts only change size or
    // content among characters already met.
    long glyphsRasterised() const { return rasterised_; }

private:
    static std::uint64_t Key(char32_t c, int step, bool bold, int outline);
    bool Rasterise(char32_t c, int step, bool bold, int outline, Glyph& glyph);
    bool Place(int width, int height, int& x, int& y);

    struct Free {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    // From calloc: the system's zero pages until a glyph is written, so the part of the atlas no
    // glyph has reached yet takes no memory.
    std::unique_ptr<std::uint8_t[], Free> pixels_;
    FontLibrary& fonts_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<int, Metrics> metrics_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyTop_ = kSize, dirtyBottom_ = 0;
    bool full_ = false;
    std::uint64_t generation_ = 0;
    long rasterised_ = 0;
};

}  // namespace engine::sdl
