/*
 * Rasterises characters on demand and packs their coverage into one square atlas. Get looks a
 * glyph up by a packed key. On a miss, Rasterise renders it through SDL_ttf, trims it to its ink,
 * asks Place for room and copies the alpha in, widening the dirty row range that a backend
 * uploads. When Place finds no room the cache turns full and serves only glyphs it already holds,
 * until Clear empties the atlas and raises the generation.
 */
#include "engine/sdl/GlyphCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "engine/sdl/FontLibrary.h"

namespace engine::sdl {

namespace {
constexpr int kGap = 2;  // empty texels around each glyph: scaled drawing samples its neighbours
constexpr int kStepCount = static_cast<int>(std::size(GlyphCache::kSteps));
}  // namespace

GlyphCache::GlyphCache(FontLibrary& fonts)
    : pixels_(static_cast<std::uint8_t*>(std::calloc(static_cast<size_t>(kSize) * kSize, 1))), fonts_(fonts) {
    if (!pixels_) throw std::bad_alloc();
    glyphs_.reserve(1024);
}

// Relies on kSteps ascending: the first step not below the size wins. 25 pixels gives index 3
// (30), which ScaleFor then shrinks by 25/30; anything above 128 stays on the last step and is
// enlarged.
int GlyphCache::StepFor(float pixelSize) {
    for (int i = 0; i < kStepCount; ++i)
        if (pixelSize <= static_cast<float>(kSteps[i])) return i;
    return kStepCount - 1;
}

// Each part has its own bits, so different glyphs never collide while steps and outlines stay
// below 256. A bold 'A' (65) at step 3 with outline 2 becomes 0x0002010300000041.
std::uint64_t GlyphCache::Key(char32_t c, int step, bool bold, int outline) {
    return static_cast<std::uint64_t>(c) | static_cast<std::uint64_t>(step) << 32 |
           static_cast<std::uint64_t>(bold ? 1 : 0) << 40 | static_cast<std::uint64_t>(outline & 0xFF) << 48;
}

// Without a font the zero metrics are stored too, so the lookup isn't repeated. SDL_ttf reports
// the descent as a negative number, hence the flipped sign. Clear leaves these entries alone,
// since they don't depend on the atlas.
const GlyphCache::Metrics& GlyphCache::LineMetrics(int step, bool bold) {
    const int key = step * 2 + (bold ? 1 : 0);
    if (const auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    Metrics m;
    if (TTF_Font* font = fonts_.Font(0, kSteps[step], bold, 0)) {
        m.ascent = static_cast<float>(TTF_FontAscent(font));
        m.descent = static_cast<float>(-TTF_FontDescent(font));
        m.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    }
    return metrics_.emplace(key, m).first->second;
}

// The lookup comes before the full check, so known glyphs stay available in a full atlas. The
// returned pointer survives later insertions, as unordered_map doesn't move its elements, but not
// Clear. Failures aren't stored.
const Glyph* GlyphCache::Get(char32_t c, int step, bool bold, int outline) {
    const std::uint64_t key = Key(c, step, bold, outline);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (full_) return nullptr;
    Glyph glyph;
    if (!Rasterise(c, step, bold, outline, glyph)) return nullptr;
    return &glyphs_.emplace(key, glyph).first->second;
}

// Fills shelves from left to right, each as tall as its tallest glyph so far. With shelfX_ at
// 2030, a glyph 30 wide would end at 2060, past 2048, so it opens a new shelf below the current
// one plus the gap.
bool GlyphCache::Place(int width, int height, int& x, int& y) {
    if (shelfX_ + width > kSize) {
        shelfY_ += shelfHeight_ + kGap;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height > kSize || width > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

bool GlyphCache::Rasterise(char32_t c, int step, bool bold, int outline, Glyph& glyph) {
    const int face = fonts_.FaceFor(static_cast<Uint32>(c));
    TTF_Font* letters = fonts_.Font(face, kSteps[step], bold, 0);
    if (letters == nullptr) return false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(letters, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance);
    glyph.advance = static_cast<float>(advance);
    // Every font draws on the first font's baseline: the glyph's rows are counted from its own.
    const int ascent = TTF_FontAscent(letters);
    TTF_Font* font = outline > 0 ? fonts_.Font(face, kSteps[step], bold, outline) : letters;
    if (font == nullptr) return false;
    ++rasterised_;
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return true;  // nothing to draw (a space): advance only
    SDL_LockSurface(surface);
    const SDL_PixelFormat& format = *surface->format;
    const auto alpha = [&](int col, int row) {
        const auto* line = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        Uint32 pixel = 0;
        // Copied bytewise because the surface's bytes needn't be aligned for a Uint32; the
        // format's masks apply to the pixel as a native integer.
        std::copy_n(line + col * 4, 4, reinterpret_cast<std::uint8_t*>(&pixel));
        return static_cast<std::uint8_t>((pixel & format.Amask) >> format.Ashift);
    };
    // Only the inked part goes into the atlas: SDL_ttf draws every glyph in a whole line's height.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int row = 0; row < surface->h; ++row)
        for (int col = 0; col < surface->w; ++col)
            if (alpha(col, row) != 0) {
                left = std::min(left, col), right = std::max(right, col);
                top = std::min(top, row), bottom = std::max(bottom, row);
            }
    bool placed = true;
    // The bounds start inverted, so a picture without ink leaves right below left: it takes no
    // atlas room, keeps width 0 and still counts as a success.
    if (right >= left && format.BytesPerPixel == 4) {
        const int w = right - left + 1, h = bottom - top + 1;
        int x = 0, y = 0;
        placed = Place(w, h, x, y);
        if (placed) {
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col)
                    pixels_[static_cast<size_t>(y + row) * kSize + static_cast<size_t>(x + col)] =
                        alpha(left + col, top + row);
            glyph.x = x, glyph.y = y, glyph.width = w, glyph.height = h;
            // An outline's picture is larger by its width on every side.
            glyph.left = static_cast<float>(left - outline);
            // Negative above the baseline: with ascent 20, ink starting at row 6 of a plain letter
            // gives -14.
            glyph.top = static_cast<float>(top - outline - ascent);
            // The empty rows of the gap go too: scaled drawing samples across the glyph's edge.
            dirtyTop_ = std::min(dirtyTop_, std::max(y - kGap, 0));
            dirtyBottom_ = std::max(dirtyBottom_, std::min(y + h + kGap, kSize));
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    // Only a lack of room sets full_; a missing font returned false earlier without it, so callers
    // can tell the two apart. The count taken before rendering is given back.
    if (!placed) {
        full_ = true;
        --rasterised_;
    }
    return placed;
}

int GlyphCache::usedRows() const {
    return shelfY_ + shelfHeight_ == 0 ? 0 : std::min(shelfY_ + shelfHeight_ + kGap, kSize);
}

// The used rows must be read before the shelves are reset. They're marked dirty so that the zeros
// reach the backend's copy as well.
void GlyphCache::Clear() {
    glyphs_.clear();
    // Only the shelves used so far hold anything, and only they were ever drawn from.
    const int used = usedRows();
    std::memset(pixels_.get(), 0, static_cast<size_t>(used) * kSize);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    dirtyTop_ = 0;
    dirtyBottom_ = used;
    full_ = false;
    ++generation_;
}

}  // namespace engine::sdl
