/*
 * Lays out the texts a player can see, without a window, and reports those that spill out of their
 * box, lack a glyph or run into a neighbour. OverflowingTexts builds the UI nodes once, lays out
 * the visible texts and only then judges them, because RunsInto compares a text with the letters
 * of the others. The laid texts point into the node list and are told apart by address, so both
 * lists must stay unchanged while they are compared.
 */
#include "tests/support/TextOverflow.h"
#include "tests/support/ObjectPath.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LabelLayout.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace testsupport {

namespace {

constexpr float kSlack = 1.0f;  // pixels: whole-pixel rounding of the block's size

// Lists the characters no font can draw, once apiece and in order of first appearance; line breaks
// are skipped because they have no glyph to look for.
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

// Both shared spans must exceed the slack: spans 0 to 10 and 9 to 20 share 1 pixel and pass as
// apart, while 8 to 20 shares 2 and counts if the other axis does too.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > kSlack &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > kSlack;
}

// A text as the renderer draws it: the letters' rectangles on screen (outline left out).
struct Laid {
    const engine::UiNode* node = nullptr;
    const engine::Text* text = nullptr;
    float width = 0.0f, height = 0.0f;  // the block's, outline left out
    std::vector<engine::Rect> letters;
};

// Laid out by the label layout GlUiRenderer::DrawText uses, placed where it puts the block.
Laid Lay(engine::sdl::TextRasterizer& rasterizer, const engine::UiNode& node, const engine::Text& text,
         engine::sdl::TextBlock& block) {
    engine::sdl::LabelLayout layout = engine::sdl::LabelLayout::For(text, node);
    // A failed layout is tried again after emptying the rasterizer's glyphs. Texts laid earlier
    // are unaffected, since Laid holds copies of the letter rectangles.
    if (!layout.Lay(rasterizer, node, block)) {
        rasterizer.glyphs().Clear();
        layout.Lay(rasterizer, node, block);
    }
    Laid laid;
    laid.node = &node;
    laid.text = &text;
    // The outline lies on both sides, so an outline of 2 pixels takes 4 off the width and the
    // height.
    const float pad = 2.0f * static_cast<float>(std::max(layout.request.outlinePixels, 0));
    laid.width = block.width - pad;
    laid.height = block.height - pad;
    const engine::Vector2 size(block.width, block.height);
    const engine::Vector2 corner = engine::sdl::LabelLayout::Corner(node.screen, size, text.alignment);
    // Quads count y down from the block's top and the screen counts it up: with the corner at y
    // 100 and a block 40 high, a quad at 10 that is 20 high has its lower edge at 100 + 40 - 10 -
    // 20 = 110.
    for (const engine::sdl::GlyphQuad& q : block.quads)
        if (!q.outline)
            laid.letters.push_back({corner.x + q.x, corner.y + size.y - q.y - q.height, q.width, q.height});
    return laid;
}

bool AnyOverlap(const std::vector<engine::Rect>& letters, const engine::Rect& area) {
    return std::any_of(letters.begin(), letters.end(),
                       [&](const engine::Rect& r) { return Overlap(r, area); });
}

const engine::Transform* ParentOf(const engine::UiNode& node) {
    return node.rect->gameObject().transform().parent();
}

// The first button or toggle beside the text (same parent) that its letters run under, or the
// first text beside it whose letters they run into (a sign in a corner of the same panel).
std::string RunsInto(const std::vector<engine::UiNode>& nodes, const std::vector<Laid>& texts,
                     const Laid& laid) {
    // A label whose parent is the button itself is not a sibling of that button, so sitting on it
    // is no collision.
    for (const engine::UiNode& node : nodes) {
        if (&node == laid.node || ParentOf(node) != ParentOf(*laid.node)) continue;
        if (node.rect->gameObject().GetComponent<engine::Selectable>() == nullptr) continue;
        if (AnyOverlap(laid.letters, node.screen)) return node.rect->gameObject().name();
    }
    for (const Laid& other : texts) {
        if (&other == &laid || ParentOf(*other.node) != ParentOf(*laid.node)) continue;
        for (const engine::Rect& letter : other.letters)
            if (AnyOverlap(laid.letters, letter)) return other.node->rect->gameObject().name();
    }
    return {};
}

}  // namespace

std::vector<TextOverflow> OverflowingTexts(engine::World& world, engine::sdl::TextRasterizer& rasterizer,
                                           int* measured) {
    rasterizer.UseLanguage(world.localization().language());
    std::vector<engine::UiNode> nodes;
    engine::UiLayout::Build(world, nodes);
    std::vector<Laid> texts;
    engine::sdl::TextBlock block;
    for (const engine::UiNode& node : nodes) {
        const auto* text = dynamic_cast<const engine::Text*>(node.graphic);
        if (text == nullptr || !text->enabled || text->text.empty() || node.alpha <= 0.0f) continue;
        if (node.screen.width <= 0.0f ||
            (node.clipped && (node.clip.width <= 0.0f || node.clip.height <= 0.0f)))
            continue;  // not drawn
        texts.push_back(Lay(rasterizer, node, *text, block));
    }
    // Counted before any judging, so a caller can tell that nothing overflowed from nothing being
    // measured.
    if (measured != nullptr) *measured = static_cast<int>(texts.size());
    std::vector<TextOverflow> found;
    for (const Laid& laid : texts) {
        const engine::UiNode& node = *laid.node;
        // In a box 100 wide a text of 101 still fits and one of 101.5 overflows.
        const bool across = laid.width > node.screen.width + kSlack;
        const bool down = node.screen.height > 0.0f && laid.height > node.screen.height + kSlack;
        std::string missing = MissingGlyphs(rasterizer.fonts(), laid.text->text);
        std::string under = RunsInto(nodes, texts, laid);
        if (across || down || !missing.empty() || !under.empty())
            found.push_back({PathOf(node.rect->gameObject()), laid.text->text, laid.width, laid.height,
                             node.screen.width, node.screen.height, std::move(missing), std::move(under)});
    }
    return found;
}

// Entries open with a line break, so the list can be streamed straight after a message; no
// overflows give an empty string.
std::string Describe(const std::vector<TextOverflow>& overflows) {
    std::ostringstream out;
    for (const TextOverflow& o : overflows) {
        out << "\n  " << o.path << " \"" << o.text << "\": " << o.width << "x" << o.height << " in "
            << o.boxWidth << "x" << o.boxHeight;
        if (!o.missing.empty()) out << ", no glyph for \"" << o.missing << "\"";
        if (!o.under.empty()) out << ", runs into " << o.under;
    }
    return out.str();
}

}  // namespace testsupport
