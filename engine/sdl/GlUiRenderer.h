// Draws the UI over the picture: images as coloured or textured quads, texts as quads of glyphs
// from one atlas. The frame's quads are gathered first and drawn together (UiQuadList): plain
// rectangles by a program that samples nothing, opaque ones without blending.
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/sdl/GlShader.h"
#include "engine/sdl/GlStreamBuffer.h"
#include "engine/sdl/GlUiLayerCache.h"
#include "engine/sdl/LabelSizeGroups.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/sdl/UiQuadList.h"
#include "engine/ui/UiLayout.h"

namespace engine {
class Image;
class Texture;
class World;
}  // namespace engine

namespace engine::sdl {

class GlUiRenderer {
public:
    explicit GlUiRenderer(TextRasterizer& text) : text_(text) {}
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;
    ~GlUiRenderer();

    bool Init(std::string& error);
    // Lays out every canvas and draws it into the bound framebuffer of width x height pixels.
    // Returns the number of draw calls.
    int Render(World& world, int width, int height);
    // The last frame copied its layer's pixels (a still dialog) instead of drawing its quads.
    bool layerCopied() const { return layerCopied_; }

private:
    // A quad of the node's clipping; texture 0 draws the plain colour, `content` names what the
    // texture holds.
    void Quad(const Rect& r, Vector4 uv, Color color, GLuint texture, const UiNode& node,
              std::uint64_t content = 0);
    // Draws the quads gathered so far before the glyph atlas changes under those waiting.
    void Flush();
    // Draws the frame's last quads, copying its layer's pixels when they are kept.
    void FinalFlush();
    void DrawQuads(const UiQuadList::Layer* copied);
    void DrawBatch(const UiQuadList::Batch& batch);
    void DrawText(const UiNode& node);
    // Nine quads, so that the corners keep their size however the image stretches.
    void DrawSliced(const Image& image, const UiNode& node, Color color);
    // The ring round the control the keyboard or gamepad has in focus, if any.
    void DrawFocusRing(World& world, int width);
    // Sends the glyph atlas rows that changed since the last draw to the graphics card.
    void UploadGlyphs();
    // Makes the glyph texture as tall as the rows of the atlas in use (doubling), with the
    // atlas's rows in it, once glyphs reach past its bottom.
    void FitGlyphTexture();
    void SizeGlyphTexture(int rows);

    TextRasterizer& text_;
    GlShader shader_;  // textured quads: images and glyphs
    GlShader plain_;   // plain rectangles, which sample nothing
    GLuint vao_ = 0;
    GlStreamBuffer vertices_;
    UiQuadList quads_;
    std::vector<UiNode> nodes_;
    GLuint glyphTexture_ = 0;
    // The glyph texture holds the top rows of the atlas: a software renderer keeps every texel
    // of a texture in memory, and most games' texts fill a fraction of the atlas.
    int glyphRows_ = 0;
    TextBlock block_;
    LabelSizeGroups sizeGroups_;
    // The drawing state the last batch left, so that a batch changes only what differs.
    const GlShader* program_ = nullptr;
    GLuint boundTexture_ = 0;
    bool blending_ = true;
    bool clipped_ = false;
    Rect clip_;
    int draws_ = 0;
    GlUiLayerCache layer_;
    // Counts every change of the glyph texture: the layer's texts sample it.
    std::uint64_t glyphStamp_ = 0;
    bool flushedEarly_ = false;  // this frame drew quads before its end: it keeps no layer
    bool layerCopied_ = false;
};

}  // namespace engine::sdl
