#include "tests/support/TextOverflow.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace testsupport {

namespace {

constexpr float kSlack = 1.0f;  // pixels: whole-pixel rounding of the block's size

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up != nullptr; up = up->parent())
        path = up->gameObject().name() + "/" + path;
    return path;
}

std::string MissingGlyphs(engine::sdl::FontLibrary& fonts, const std::string& text) {
    std::u32string missing;
    for (char32_t c : engine::sdl::TextLayout::DecodeUtf8(text)) {
        if (c == U'\n' || missing.find(c) != std::u32string::npos) continue;
        const int face = fonts.FaceFor(static_cast<Uint32>(c));
        TTF_Font* font = face >= 0 ? fonts.Font(face, 20, false, 0) : nullptr;
        if (font == nullptr || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) missing += c;
    }
    return engine::sdl::TextLayout::EncodeUtf8(missing);
}

// Where the renderer puts a block of `size` inside `area` (GlUiRenderer's AlignedCorner).
engine::Rect Aligned(const engine::Rect& area, engine::Vector2 size, engine::TextAnchor alignment) {
    const int slot = static_cast<int>(alignment);
    const int column = slot % 3, row = slot / 3;  // row 0 is the top
    const float x = column == 0   ? area.x
                    : column == 1 ? area.x + (area.width - size.x) * 0.5f
                                  : area.xMax() - size.x;
    const float y = row == 0   ? area.yMax() - size.y
                    : row == 1 ? area.y + (area.height - size.y) * 0.5f
                               : area.y;
    return {x, y, size.x, size.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > kSlack &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > kSlack;
}

// The first button or toggle beside the text (same parent) that its letters run under.
std::string ControlUnder(const std::vector<engine::UiNode>& nodes, const engine::UiNode& text,
                         const engine::Rect& ink) {
    const engine::Transform* parent = text.rect->gameObject().transform().parent();
    for (const engine::UiNode& node : nodes) {
        if (&node == &text || node.rect->gameObject().transform().parent() != parent) continue;
        if (node.rect->gameObject().GetComponent<engine::Selectable>() == nullptr) continue;
        if (Overlap(ink, node.screen)) return node.rect->gameObject().name();
    }
    return {};
}

}  // namespace

std::vector<TextOverflow> OverflowingTexts(engine::World& world, engine::sdl::TextRasterizer& rasterizer,
                                           int* measured) {
    if (measured != nullptr) *measured = 0;
    rasterizer.UseLanguage(world.localization().language());
    std::vector<engine::UiNode> nodes;
    engine::UiLayout::Build(world, nodes);
    std::vector<TextOverflow> found;
    engine::sdl::TextBlock block;
    for (const engine::UiNode& node : nodes) {
        const auto* text = dynamic_cast<const engine::Text*>(node.graphic);
        if (text == nullptr || !text->enabled || text->text.empty() || node.alpha <= 0.0f) continue;
        if (node.screen.width <= 0.0f ||
            (node.clipped && (node.clip.width <= 0.0f || node.clip.height <= 0.0f)))
            continue;  // not drawn
        if (measured != nullptr) ++*measured;
        // The same request the renderer makes of this label.
        const float scale = node.placement.toScreen.scale.y;
        engine::sdl::TextRequest request;
        request.text = text->text;
        request.pixelSize = std::max(1.0f, text->fontSize * scale);
        request.bold = text->bold;
        request.wrapWidth = text->wrap ? std::max(1, static_cast<int>(node.screen.width)) : 0;
        request.alignment = text->alignment;
        request.outlinePixels =
            text->outline ? std::max(1, static_cast<int>(std::lround(text->outlineWidth * scale))) : 0;
        request.lineSpacing = text->lineSpacing;
        const bool fits = node.screen.height > 0.0f && text->minFontScale < 1.0f;
        const float minPixels =
            std::max(1.0f, request.pixelSize * std::clamp(text->minFontScale, 0.0f, 1.0f));
        const auto lay = [&] {
            return fits ? rasterizer.LayWithin(request, node.screen.width, node.screen.height, minPixels,
                                               block)
                        : rasterizer.Lay(request, block);
        };
        if (!lay()) {
            rasterizer.glyphs().Clear();
            lay();
        }
        const float pad = 2.0f * static_cast<float>(std::max(request.outlinePixels, 0));
        const float width = block.width - pad, height = block.height - pad;
        const bool across = width > node.screen.width + kSlack;
        const bool down = node.screen.height > 0.0f && height > node.screen.height + kSlack;
        std::string missing = MissingGlyphs(rasterizer.fonts(), text->text);
        std::string under = ControlUnder(nodes, node, Aligned(node.screen, {width, height}, text->alignment));
        if (across || down || !missing.empty() || !under.empty())
            found.push_back({PathOf(node.rect->gameObject()), text->text, width, height, node.screen.width,
                             node.screen.height, std::move(missing), std::move(under)});
    }
    return found;
}

std::string Describe(const std::vector<TextOverflow>& overflows) {
    std::ostringstream out;
    for (const TextOverflow& o : overflows) {
        out << "\n  " << o.path << " \"" << o.text << "\": " << o.width << "x" << o.height << " in "
            << o.boxWidth << "x" << o.boxHeight;
        if (!o.missing.empty()) out << ", no glyph for \"" << o.missing << "\"";
        if (!o.under.empty()) out << ", under " << o.under;
    }
    return out.str();
}

}  // namespace testsupport
