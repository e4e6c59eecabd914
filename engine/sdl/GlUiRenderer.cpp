#include "engine/sdl/GlUiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/sdl/GlAssets.h"
#include "engine/sdl/LabelLayout.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Plain rectangles have a program of their own: a software renderer runs both sides of a branch
// for its blocks of pixels, so a texture sample skipped by a condition is paid for all the same.
const char* const kPlainFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Where a quad without texture would read it; never sampled.
const Vector4 kNoUv(0.0f);

// The part of the sprite's texture between its borders: x, y, width, height, y from the top.
Vector4 MiddleUv(const Sprite& sprite) {
    const Texture& texture = *sprite.texture;
    const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
    const Vector4 uv = sprite.uvRect, border = sprite.border;  // border: left, bottom, right, top
    const float left = uv.x + border.x / w, top = uv.y + border.w / h;
    return {left, top, uv.x + uv.z - border.z / w - left, uv.y + uv.w - border.y / h - top};
}

// Whether a piece's texture area lies inside `area` (both x, y, width, height).
bool Within(Vector4 piece, Vector4 area) {
    constexpr float kSlack = 1e-5f;
    return piece.x >= area.x - kSlack && piece.y >= area.y - kSlack &&
           piece.x + piece.z <= area.x + area.z + kSlack && piece.y + piece.w <= area.y + area.w + kSlack;
}

// The glyph texture's first height: a screen of Latin text at a few sizes.
constexpr int kFirstGlyphRows = 256;

// What an image's texture holds: the picture and its version.
std::uint64_t ContentOf(const Texture& texture) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&texture)) * 0x9E3779B97F4A7C15ull ^
           texture.version();
}

}  // namespace

GlUiRenderer::~GlUiRenderer() {
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (glyphTexture_ != 0) glDeleteTextures(1, &glyphTexture_);
}

bool GlUiRenderer::Init(std::string& error) {
    if (!shader_.Build(kVertex, kFragment, error) || !plain_.Build(kVertex, kPlainFragment, error))
        return false;
    glGenVertexArrays(1, &vao_);
    vertices_.Create();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    // Coverage alone, one byte a texel, read by the shader as white with that alpha.
    glGenTextures(1, &glyphTexture_);
    SizeGlyphTexture(kFirstGlyphRows);
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    // Glyphs are drawn scaled from their size step: linear keeps the edges smooth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    text_.glyphs().Clear();  // the whole (empty) atlas goes up with the first glyphs
    return true;
}

void GlUiRenderer::Quad(const Rect& r, Vector4 uv, Color c, GLuint texture, const UiNode& node,
                        std::uint64_t content) {
    quads_.Add(r, uv, c, texture, node.clipped, node.clip, content);
}

void GlUiRenderer::SizeGlyphTexture(int rows) {
    ++glyphStamp_;
    glyphRows_ = rows;
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphCache::kSize, rows, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
}

void GlUiRenderer::FitGlyphTexture() {
    GlyphCache& glyphs = text_.glyphs();
    const int used = glyphs.usedRows();
    if (used <= glyphRows_) return;
    // What is waiting to be drawn has coordinates in the present height, and its glyphs in it.
    Flush();
    int rows = glyphRows_;
    while (rows < used) rows *= 2;
    SizeGlyphTexture(std::min(rows, GlyphCache::kSize));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphCache::kSize, used, GL_RED, GL_UNSIGNED_BYTE, glyphs.pixels());
    ++glyphStamp_;
    glyphs.TakeDirty();
    boundTexture_ = glyphTexture_;
}

void GlUiRenderer::UploadGlyphs() {
    GlyphCache& glyphs = text_.glyphs();
    // Rows below the texture wait for FitGlyphTexture, which sends them with the rest.
    const int top = glyphs.dirtyTop(), bottom = std::min(glyphs.dirtyBottom(), glyphRows_);
    if (top >= bottom) return;
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, GlyphCache::kSize, bottom - top, GL_RED, GL_UNSIGNED_BYTE,
                    glyphs.pixels() + static_cast<size_t>(top) * GlyphCache::kSize);
    ++glyphStamp_;
    glyphs.TakeDirty();
    boundTexture_ = glyphTexture_;
}

void GlUiRenderer::Flush() {
    if (quads_.empty()) return;
    flushedEarly_ = true;
    UploadGlyphs();
    DrawQuads(nullptr);
}

void GlUiRenderer::FinalFlush() {
    UploadGlyphs();
    // A frame that drew quads before its end has pixels in the layer the quads here do not tell.
    const UiQuadList::Layer layer =
        flushedEarly_ || quads_.empty() ? UiQuadList::Layer{} : quads_.FindLayer(glyphStamp_);
    const GlUiLayerCache::Plan plan = layer_.Choose(layer.key, layer.x, layer.y, layer.width, layer.height);
    layerCopied_ = plan == GlUiLayerCache::Plan::Lay;
    DrawQuads(layerCopied_ ? &layer : nullptr);
    if (plan == GlUiLayerCache::Plan::Draw) return;
    // The copy comes last: the quads drawn around the layer never touch its pixels, and those
    // under it are covered by it as by the panel.
    glDisable(GL_SCISSOR_TEST);
    clipped_ = false;
    if (layerCopied_)
        layer_.Lay();
    else
        layer_.Keep();
}

void GlUiRenderer::DrawQuads(const UiQuadList::Layer* copied) {
    quads_.Build(copied);
    const std::vector<UiVertex>& vertices = quads_.vertices();
    if (!vertices.empty()) {
        // The whole frame's vertices in one upload.
        vertices_.Write(vertices.data(), vertices.size() * sizeof(UiVertex));
        for (const UiQuadList::Batch& batch : quads_.batches()) DrawBatch(batch);
    }
    quads_.Clear();
}

void GlUiRenderer::DrawBatch(const UiQuadList::Batch& batch) {
    const GlShader& program = batch.texture != 0 ? shader_ : plain_;
    if (&program != program_) {
        program.Use();
        program_ = &program;
    }
    if (batch.texture != 0 && batch.texture != boundTexture_) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        boundTexture_ = batch.texture;
    }
    if (batch.opaque == blending_) {
        blending_ = !batch.opaque;
        if (blending_)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    const bool clipChanged = batch.clipped != clipped_ || (batch.clipped && !(batch.clip == clip_));
    if (clipChanged) {
        clipped_ = batch.clipped;
        clip_ = batch.clip;
        if (clipped_) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(clip_.x)), static_cast<GLint>(std::floor(clip_.y)),
                      static_cast<GLsizei>(std::ceil(clip_.width)),
                      static_cast<GLsizei>(std::ceil(clip_.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    ++draws_;
}

void GlUiRenderer::DrawText(const UiNode& node) {
    const auto& text = static_cast<const Text&>(*node.graphic);
    if (text.text.empty() || node.screen.width <= 0.0f) return;
    LabelLayout layout = LabelLayout::For(text, node);
    sizeGroups_.Apply(text, layout);
    const auto lay = [&] { return layout.Lay(text_, node, block_); };
    if (!lay()) {
        // The atlas is full: draw what uses the old glyphs before their places are given to new ones.
        Flush();
        text_.glyphs().Clear();
        if (!lay()) return;  // more glyphs in one text than the whole atlas holds
    }
    if (block_.quads.empty()) return;
    FitGlyphTexture();
    const Vector2 size(block_.width, block_.height);
    const Vector2 corner = LabelLayout::Corner(node.screen, size, text.alignment);
    const auto tinted = [&](Color c) {
        return Color(c.r * text.tint.r, c.g * text.tint.g, c.b * text.tint.b, c.a * text.tint.a * node.alpha);
    };
    const Color letters = tinted(text.color), outline = tinted(text.outlineColor);
    constexpr float kTexel = 1.0f / static_cast<float>(GlyphCache::kSize);
    const float row = 1.0f / static_cast<float>(glyphRows_);
    for (const GlyphQuad& q : block_.quads) {
        const Vector4 uv(static_cast<float>(q.u) * kTexel, static_cast<float>(q.v) * row,
                         static_cast<float>(q.texelWidth) * kTexel, static_cast<float>(q.texelHeight) * row);
        Quad(Rect{corner.x + q.x, corner.y + size.y - q.y - q.height, q.width, q.height}, uv,
             q.outline ? outline : letters, glyphTexture_, node);
    }
}

void GlUiRenderer::DrawSliced(const Image& image, const UiNode& node, Color color) {
    Rect area = node.screen;
    // A partly filled bar keeps its rounded ends: the whole picture shrinks to the filled width.
    area.width *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (area.width <= 0.0f) return;
    NineSlice::Pieces pieces;
    const int count = NineSlice::Cut(image, area, node.placement.toScreen.scale, pieces);
    const GLuint texture = GlAssets::TextureId(*image.sprite->texture);
    const Sprite& sprite = *image.sprite;
    // A middle of one known colour is a plain rectangle: most of a panel's pixels, then drawn
    // without sampling, and without blending when the panel is opaque.
    const bool plainMiddle = sprite.HasPlainMiddle();
    const Vector4 middle = MiddleUv(sprite);
    const Color middleColor = color * sprite.middle;
    for (int i = 0; i < count; ++i) {
        const SlicedPiece& piece = pieces[static_cast<size_t>(i)];
        if (plainMiddle && Within(piece.uv, middle))
            Quad(piece.rect, kNoUv, middleColor, 0, node);
        else
            Quad(piece.rect, piece.uv, color, texture, node, ContentOf(*sprite.texture));
    }
}

int GlUiRenderer::Render(World& world, int width, int height) {
    draws_ = 0;
    flushedEarly_ = false;
    layerCopied_ = false;
    // Before any text of the frame is laid: a change of face starts the glyph atlas over.
    text_.UseLanguage(world.localization().language());
    UiLayout::Build(world, nodes_);
    if (nodes_.empty()) return 0;
    // Nothing of the frame is drawn yet, so a full atlas can start over at once.
    if (!sizeGroups_.Measure(text_, nodes_)) {
        text_.glyphs().Clear();
        sizeGroups_.Measure(text_, nodes_);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
    const Matrix4 projection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    plain_.Use();
    plain_.Set("uProjection", projection);
    shader_.Use();
    shader_.Set("uProjection", projection);
    shader_.Set("uTexture", 0);
    program_ = &shader_;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    boundTexture_ = 0;
    glBindTexture(GL_TEXTURE_2D, 0);
    blending_ = true;
    clipped_ = false;
    glDisable(GL_SCISSOR_TEST);
    quads_.Clear();
    for (const UiNode& node : nodes_) {
        if (node.graphic == nullptr || !node.graphic->enabled || node.alpha <= 0.0f) continue;
        if (node.clipped && (node.clip.width <= 0.0f || node.clip.height <= 0.0f)) continue;
        if (dynamic_cast<const Text*>(node.graphic) != nullptr) {
            DrawText(node);
            continue;
        }
        const auto* image = dynamic_cast<const Image*>(node.graphic);
        if (image == nullptr) continue;
        Color color = image->DrawColor();
        color.a *= node.alpha;
        if (color.a <= 0.0f) continue;
        const Texture* texture =
            image->sprite && image->sprite->texture ? image->sprite->texture.get() : nullptr;
        // A missing sprite or texture draws the plain colour.
        Vector4 uv = texture ? image->sprite->uvRect : kNoUv;
        Rect area = node.screen;
        if (NineSlice::Applies(*image)) {
            DrawSliced(*image, node, color);
            continue;
        }
        if (image->preserveAspect && texture != nullptr) {
            const float aspect = (uv.z * static_cast<float>(texture->width())) /
                                 std::max(uv.w * static_cast<float>(texture->height()), 1e-6f);
            const float w = std::min(area.width, area.height * aspect), h = w / aspect;
            area = Rect{area.x + (area.width - w) * 0.5f, area.y + (area.height - h) * 0.5f, w, h};
        }
        const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
        if (fill <= 0.0f) continue;
        area.width *= fill;
        uv.z *= fill;
        Quad(area, uv, color, texture != nullptr ? GlAssets::TextureId(*texture) : 0, node,
             texture != nullptr ? ContentOf(*texture) : 0);
    }
    DrawFocusRing(world, width);
    FinalFlush();
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);  // as the pass found it
    return draws_;
}

void GlUiRenderer::DrawFocusRing(World& world, int width) {
    const auto* events = world.FindInstance<EventSystem>();
    const Selectable* focused = events ? events->focused() : nullptr;
    if (focused == nullptr) return;
    const Rect r = focused->gameObject().GetComponent<RectTransform>()->screenRect();
    const float thick = std::max(2.0f, events->focusRingWidth * static_cast<float>(width) / 540.0f);
    // Just outside the control and never clipped, so a row at the edge of its list still shows it.
    const Rect outer{r.x - thick, r.y - thick, r.width + 2.0f * thick, r.height + 2.0f * thick};
    const UiNode unclipped;
    const Color ring = events->focusRingColor;
    Quad({outer.x, outer.y, outer.width, thick}, kNoUv, ring, 0, unclipped);
    Quad({outer.x, outer.yMax() - thick, outer.width, thick}, kNoUv, ring, 0, unclipped);
    Quad({outer.x, r.y, thick, r.height}, kNoUv, ring, 0, unclipped);
    Quad({r.xMax(), r.y, thick, r.height}, kNoUv, ring, 0, unclipped);
}

}  // namespace engine::sdl
