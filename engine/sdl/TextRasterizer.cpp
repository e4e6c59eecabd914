#include "engine/sdl/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/FontLibrary.h"

namespace engine::sdl {

namespace {

int HorizontalSlot(TextAnchor alignment) {
    switch (alignment) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

float TextRasterizer::Advance(char32_t c) {
    const Glyph* glyph = glyphs_.Get(c, step_, bold_, 0);
    if (glyph == nullptr) {
        atlasFull_ = glyphs_.full();
        return 0.0f;
    }
    return glyph->advance * scale_;
}

bool TextRasterizer::Lay(const TextRequest& request, TextBlock& block) {
    block.quads.clear();
    block.width = block.height = 0.0f;
    block.lineCount = 0;
    if (request.text.empty() || !fonts_.ready()) return true;
    step_ = GlyphCache::StepFor(request.pixelSize);
    scale_ = GlyphCache::ScaleFor(request.pixelSize);
    bold_ = request.bold;
    atlasFull_ = false;
    TextLayout::DecodeUtf8(request.text, characters_);
    TextLayout::BreakLines(
        characters_, static_cast<float>(request.wrapWidth), [this](char32_t c) { return Advance(c); },
        lines_);
    if (atlasFull_) return false;

    const GlyphCache::Metrics& metrics = glyphs_.LineMetrics(step_, bold_);
    const float lineHeight = std::max(1.0f, std::round(metrics.lineSkip * scale_ * request.lineSpacing));
    const float pad = static_cast<float>(std::max(request.outlinePixels, 0));
    float widest = 0.0f;
    for (const TextLayout::Line& line : lines_) widest = std::max(widest, line.width);
    block.lineCount = static_cast<int>(lines_.size());
    block.width = std::ceil(widest) + 2.0f * pad;
    block.height = lineHeight * static_cast<float>(block.lineCount - 1) +
                   std::ceil((metrics.ascent + metrics.descent) * scale_) + 2.0f * pad;
    if (widest <= 0.0f) return true;
    // The outline goes under every letter, its neighbours' included: all of it first.
    if (pad > 0.0f && !Place(request, block, true)) return false;
    return Place(request, block, false);
}

void TextRasterizer::UseLanguage(std::string_view code) {
    // Glyphs are kept by character, not by face: those of the old face must not be drawn again.
    if (fonts_.UseLanguage(code)) glyphs_.Clear();
}

bool TextRasterizer::LayWithin(TextRequest& request, float maxWidth, float maxHeight, float minPixelSize,
                               TextBlock& block) {
    // A handful of tries: each takes the size the overflow asks for, so the loop ends long
    // before the limit except where line breaks jump.
    constexpr int kTries = 8;
    for (int attempt = 0;; ++attempt) {
        if (!Lay(request, block)) return false;
        const float pad = 2.0f * static_cast<float>(std::max(request.outlinePixels, 0));
        const float width = block.width - pad, height = block.height - pad;
        const float room = std::min(width > maxWidth ? maxWidth / width : 1.0f,
                                    height > maxHeight ? maxHeight / height : 1.0f);
        if (room >= 1.0f || request.pixelSize <= minPixelSize || attempt == kTries) return true;
        // A wrapped text's height falls with the square of its size (narrower lines, fewer of
        // them), a single line's in proportion; a little under either, so it lands inside.
        const float shrink = request.wrapWidth > 0 && block.lineCount > 1 ? std::sqrt(room) : room;
        request.pixelSize = std::max(minPixelSize, std::floor(request.pixelSize * std::min(shrink, 0.97f)));
    }
}

bool TextRasterizer::Place(const TextRequest& request, TextBlock& block, bool outline) {
    const GlyphCache::Metrics& metrics = glyphs_.LineMetrics(step_, bold_);
    const float lineHeight = std::max(1.0f, std::round(metrics.lineSkip * scale_ * request.lineSpacing));
    const float pad = static_cast<float>(std::max(request.outlinePixels, 0));
    // The outline's width at the size step, so that it scales with the letters.
    const int outlineTexels = outline ? std::max(1, static_cast<int>(std::lround(pad / scale_))) : 0;
    const int slot = HorizontalSlot(request.alignment);
    const float widest = block.width - 2.0f * pad;
    for (size_t l = 0; l < lines_.size(); ++l) {
        const TextLayout::Line& line = lines_[l];
        float x = pad + (slot == 0   ? 0.0f
                         : slot == 1 ? std::round((widest - line.width) * 0.5f)
                                     : widest - line.width);
        const float baseline = pad + static_cast<float>(l) * lineHeight + std::round(metrics.ascent * scale_);
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = characters_[i];
            const Glyph* letter = glyphs_.Get(c, step_, bold_, 0);
            const Glyph* glyph = outline ? glyphs_.Get(c, step_, bold_, outlineTexels) : letter;
            if (letter == nullptr || glyph == nullptr) return !glyphs_.full();
            if (glyph->width > 0) {
                block.quads.push_back(GlyphQuad{x + glyph->left * scale_, baseline + glyph->top * scale_,
                                                static_cast<float>(glyph->width) * scale_,
                                                static_cast<float>(glyph->height) * scale_, glyph->x,
                                                glyph->y, glyph->width, glyph->height, outline});
            }
            x += letter->advance * scale_;
        }
    }
    return true;
}

}  // namespace engine::sdl
