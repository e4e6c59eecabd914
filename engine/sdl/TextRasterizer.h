// Lays labels out as quads of glyphs from the glyph cache: lines broken, characters in the font
// that has them, an outline under the letters. A text that changes size or content only moves
// quads; glyphs are rasterised the first time a character is met at a size step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/GlyphCache.h"
#include "engine/sdl/TextLayout.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

class FontLibrary;

struct TextRequest {
    std::string_view text;  // not kept: laid out at once
    float pixelSize = 20.0f;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 keeps every line whole
    TextAnchor alignment = TextAnchor::MiddleCenter;
    int outlinePixels = 0;
    float lineSpacing = 1.0f;
};

// One glyph of a laid-out text: where it goes (pixels from the block's top left, y downwards)
// and its place in the glyph atlas (texels).
struct GlyphQuad {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    int u = 0, v = 0, texelWidth = 0, texelHeight = 0;
    bool outline = false;
};

// A laid-out text; its vectors keep their room from one text to the next.
struct TextBlock {
    std::vector<GlyphQuad> quads;  // the outline's first, then the letters
    float width = 0.0f, height = 0.0f;
    int lineCount = 0;
};

// Lives as long as its fonts.
class TextRasterizer {
public:
    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts), glyphs_(fonts) {}

    // Lays a text out into `block`. False when the glyph atlas filled up meanwhile: draw what
    // uses it, Clear() the glyphs and lay the text again.
    bool Lay(const TextRequest& request, TextBlock& block);
    // The same, but a text bigger than maxWidth × maxHeight pixels is laid again at smaller
    // sizes, no smaller than minPixelSize, until it fits; `request` says the size it ended at.
    bool LayWithin(TextRequest& request, float maxWidth, float maxHeight, float minPixelSize,
                   TextBlock& block);
    // Draws CJK characters in the face of the language from now on (FontLibrary::UseLanguage),
    // starting the glyph atlas over when that changes the face. Call between frames' drawing.
    void UseLanguage(std::string_view code);
    GlyphCache& glyphs() { return glyphs_; }
    FontLibrary& fonts() { return fonts_; }

private:
    float Advance(char32_t c);
    bool Place(const TextRequest& request, TextBlock& block, bool outline);

    FontLibrary& fonts_;
    GlyphCache glyphs_;
    std::u32string characters_;
    std::vector<TextLayout::Line> lines_;
    // The size step and weight of the text being laid out, for Advance.
    int step_ = 0;
    float scale_ = 1.0f;
    bool bold_ = false;
    bool atlasFull_ = false;
};

}  // namespace engine::sdl
