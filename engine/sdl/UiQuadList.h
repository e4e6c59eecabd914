// The quads of one UI frame, in drawing order, turned into as few draws as give the same picture:
// quads wholly hidden under a later opaque plain rectangle are dropped, and neighbours that draw
// alike (same texture or none, same clipping, same need of blending) share one draw. Every vertex
// of the frame then goes to the graphics card in one upload.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Rect.h"

namespace engine::sdl {

struct UiVertex {
    float x, y, u, v, r, g, b, a;
};

class UiQuadList {
public:
    // A run of quads drawn by one call: vertices [first, first + count).
    struct Batch {
        int first = 0;
        int count = 0;
        unsigned texture = 0;  // 0: plain colour, drawn without sampling
        bool clipped = false;
        Rect clip;  // screen pixels, when clipped
        // Plain and fully opaque: drawn without blending, which on a software renderer saves
        // reading the target at every pixel.
        bool opaque = false;
    };

    // The whole pixels that the frame's largest opaque plain quad (a dialog's body) paints for
    // certain, when every later quad lies either wholly inside them or wholly outside: their
    // colours are then the same whatever is drawn under the panel, and a frame whose quads there
    // are the same as the last's can copy them instead of drawing them again.
    struct Layer {
        int cover = -1;  // the panel's quad; -1 when the frame has no layer
        int x = 0, y = 0, width = 0, height = 0;
        // A fingerprint of the pixels' position and of every quad painting them (with `salt`,
        // what they sample that the quads do not tell); never 0 for a layer.
        std::uint64_t key = 0;
        Rect Box() const;
    };

    void Clear();
    bool empty() const { return quads_.empty(); }
    // uv is x, y, width, height with y from the top of the texture; ignored without a texture.
    // `content` names what the texture holds (0 for none), so a changed picture changes the layer.
    void Add(const Rect& rect, Vector4 uv, Color color, unsigned texture, bool clipped, const Rect& clip,
             std::uint64_t content = 0);
    Layer FindLayer(std::uint64_t salt) const;
    // Makes vertices() and batches() from the quads added since Clear; with `copied`, what paints
    // its pixels is left out (its panel drawn only round them), as the layer's copy brings them.
    void Build(const Layer* copied = nullptr);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    int hiddenQuads() const { return hidden_; }

private:
    struct Quad {
        Rect rect;
        Vector4 uv;
        Color color;
        unsigned texture;
        bool clipped;
        Rect clip;
        std::uint64_t content;
        bool hidden;
        bool Opaque() const { return texture == 0 && color.a >= 1.0f; }
        // The pixels it paints for certain: its rectangle cut to the scissor box it is drawn in.
        Rect Painted() const;
    };
    // Marks the quads that a later opaque plain quad covers entirely.
    void Cull();
    void Emit(const Quad& quad);
    // The part of an opaque plain panel round the copied box.
    void EmitAround(const Quad& panel, const Rect& box);

    std::vector<Quad> quads_;
    std::vector<Rect> covers_;
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
    int hidden_ = 0;
};

}  // namespace engine::sdl
