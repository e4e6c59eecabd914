#include "engine/sdl/UiQuadList.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Only large opaque rectangles are kept as covers: panels and backdrops hide things, a divider
// line or a bar's fill seldom does, and each cover is checked against every quad before it.
constexpr float kCoverArea = 4096.0f;
constexpr size_t kMostCovers = 8;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.yMin() >= outer.yMin() && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

// The scissor box GlUiRenderer sets for a clip: whole pixels from the clip's floor.
Rect ScissorBox(const Rect& clip) {
    return {std::floor(clip.x), std::floor(clip.y), std::ceil(clip.width), std::ceil(clip.height)};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A dialog's body: smaller panels cost too little to be worth a copy of their own.
constexpr float kLayerArea = 16384.0f;
// Quads straddling the layer's edge each cut it smaller; past this many cuts it is given up.
constexpr int kMostCuts = 16;

// The first and one past the last whole pixel whose centre lies strictly inside [from, to]: the
// rasteriser paints it for a quad with those edges, whichever way it rounds a centre on an edge.
int FirstInside(float from) { return static_cast<int>(std::floor(from - 0.5f)) + 1; }
int EndInside(float to) { return static_cast<int>(std::ceil(to - 0.5f)); }

bool Apart(const Rect& a, const Rect& b) {
    return a.xMax() <= b.xMin() || a.xMin() >= b.xMax() || a.yMax() <= b.yMin() || a.yMin() >= b.yMax();
}

// The largest of the four whole-pixel boxes left of `box` on one side of `r` (which straddles it).
Rect CutAway(const Rect& box, const Rect& r) {
    const float left = std::ceil(r.xMax()), right = std::floor(r.xMin());
    const float below = std::ceil(r.yMax()), above = std::floor(r.yMin());
    const Rect cuts[] = {
        {left, box.y, box.xMax() - left, box.height},
        {box.x, box.y, right - box.x, box.height},
        {box.x, below, box.width, box.yMax() - below},
        {box.x, box.y, box.width, above - box.y},
    };
    Rect best{box.x, box.y, 0.0f, 0.0f};
    for (const Rect& cut : cuts)
        if (cut.width > 0.0f && cut.height > 0.0f && cut.width * cut.height > best.width * best.height)
            best = cut;
    return best;
}

struct Fingerprint {
    std::uint64_t value = 14695981039346656037ull;
    void Add(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
};

}  // namespace

Rect UiQuadList::Layer::Box() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
}

Rect UiQuadList::Quad::Painted() const { return clipped ? Intersection(rect, ScissorBox(clip)) : rect; }

void UiQuadList::Clear() {
    quads_.clear();
    vertices_.clear();
    batches_.clear();
    hidden_ = 0;
}

void UiQuadList::Add(const Rect& rect, Vector4 uv, Color color, unsigned texture, bool clipped,
                     const Rect& clip, std::uint64_t content) {
    quads_.push_back(Quad{rect, uv, color, texture, clipped, clipped ? clip : Rect{}, content, false});
}

UiQuadList::Layer UiQuadList::FindLayer(std::uint64_t salt) const {
    int cover = -1;
    float largest = kLayerArea;
    for (size_t i = 0; i < quads_.size(); ++i) {
        if (!quads_[i].Opaque()) continue;
        const Rect painted = quads_[i].Painted();
        if (painted.width * painted.height < largest) continue;
        largest = painted.width * painted.height;
        cover = static_cast<int>(i);
    }
    if (cover < 0) return {};
    const Quad& body = quads_[static_cast<size_t>(cover)];
    const Rect painted = body.Painted();
    const float x0 = static_cast<float>(FirstInside(painted.xMin()));
    const float y0 = static_cast<float>(FirstInside(painted.yMin()));
    Rect box{x0, y0, static_cast<float>(EndInside(painted.xMax())) - x0,
             static_cast<float>(EndInside(painted.yMax())) - y0};
    // A later quad partly over the box would make its pixels depend on what is drawn round it:
    // the box gives up the side it straddles (a button reaching over the body's rim).
    const auto straddler = [&]() -> const Quad* {
        for (size_t i = static_cast<size_t>(cover) + 1; i < quads_.size(); ++i) {
            const Rect r = quads_[i].Painted();
            if (!Apart(r, box) && !Inside(r, box)) return &quads_[i];
        }
        return nullptr;
    };
    int cuts = 0;
    for (const Quad* q = straddler(); q != nullptr; q = straddler()) {
        box = CutAway(box, q->Painted());
        if (++cuts > kMostCuts || box.width * box.height < kLayerArea) return {};
    }
    Layer layer{cover,
                static_cast<int>(box.x),
                static_cast<int>(box.y),
                static_cast<int>(box.width),
                static_cast<int>(box.height),
                0};
    Fingerprint key;
    key.Add(&salt, sizeof salt);
    for (const int edge : {layer.x, layer.y, layer.width, layer.height}) key.Add(&edge, sizeof edge);
    key.Add(&body.color, sizeof body.color);
    for (size_t i = static_cast<size_t>(cover) + 1; i < quads_.size(); ++i) {
        const Quad& q = quads_[i];
        const Rect r = q.Painted();
        if (Apart(r, box)) continue;
        key.Add(&q.rect, sizeof q.rect);
        key.Add(&q.uv, sizeof q.uv);
        key.Add(&q.color, sizeof q.color);
        key.Add(&q.texture, sizeof q.texture);
        key.Add(&q.content, sizeof q.content);
        key.Add(&r, sizeof r);
    }
    layer.key = key.value == 0 ? 1 : key.value;
    return layer;
}

void UiQuadList::Cull() {
    covers_.clear();
    for (auto quad = quads_.rbegin(); quad != quads_.rend(); ++quad) {
        // A quad covered exactly edge to edge is hidden too: the rasteriser gives a pixel whose
        // centre lies on a shared edge to both or to neither.
        quad->hidden = std::any_of(covers_.begin(), covers_.end(),
                                   [&](const Rect& cover) { return Inside(quad->rect, cover); });
        if (quad->hidden) {
            ++hidden_;
            continue;
        }
        if (!quad->Opaque() || covers_.size() >= kMostCovers) continue;
        const Rect painted = quad->Painted();
        if (painted.width * painted.height >= kCoverArea) covers_.push_back(painted);
    }
}

void UiQuadList::Emit(const Quad& q) {
    const bool opaque = q.Opaque();
    const bool joins = !batches_.empty() && batches_.back().texture == q.texture &&
                       batches_.back().opaque == opaque && batches_.back().clipped == q.clipped &&
                       (!q.clipped || batches_.back().clip == q.clip);
    if (!joins)
        batches_.push_back(
            Batch{static_cast<int>(vertices_.size()), 0, q.texture, q.clipped, q.clip, opaque});
    const Rect& r = q.rect;
    const Color& c = q.color;
    const float u0 = q.uv.x, u1 = q.uv.x + q.uv.z, vTop = q.uv.y, vBottom = q.uv.y + q.uv.w;
    const UiVertex a{r.xMin(), r.yMin(), u0, vBottom, c.r, c.g, c.b, c.a};
    const UiVertex b{r.xMin(), r.yMax(), u0, vTop, c.r, c.g, c.b, c.a};
    const UiVertex d{r.xMax(), r.yMax(), u1, vTop, c.r, c.g, c.b, c.a};
    const UiVertex e{r.xMax(), r.yMin(), u1, vBottom, c.r, c.g, c.b, c.a};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
    batches_.back().count += 6;
}

void UiQuadList::Build(const Layer* copied) {
    vertices_.clear();
    batches_.clear();
    hidden_ = 0;
    Cull();
    const Rect box = copied != nullptr ? copied->Box() : Rect{};
    for (size_t i = 0; i < quads_.size(); ++i) {
        const Quad& quad = quads_[i];
        if (quad.hidden) continue;
        if (copied != nullptr && static_cast<int>(i) == copied->cover) {
            EmitAround(quad, box);
            continue;
        }
        if (copied != nullptr && static_cast<int>(i) > copied->cover && Inside(quad.Painted(), box)) continue;
        Emit(quad);
    }
}

// The panel's pixels outside the copied box, in up to four strips: the box's edges are whole
// pixels, between pixel centres, so the strips and the box share out exactly the pixels the panel
// paints. Plain, the strips need no texture coordinates.
void UiQuadList::EmitAround(const Quad& panel, const Rect& box) {
    const Rect& r = panel.rect;
    const Rect strips[] = {
        {r.x, r.y, r.width, box.yMin() - r.y},
        {r.x, box.yMax(), r.width, r.yMax() - box.yMax()},
        {r.x, box.y, box.xMin() - r.x, box.height},
        {box.xMax(), box.y, r.xMax() - box.xMax(), box.height},
    };
    for (const Rect& strip : strips) {
        if (strip.width <= 0.0f || strip.height <= 0.0f) continue;
        Quad piece = panel;
        piece.rect = strip;
        Emit(piece);
    }
}

}  // namespace engine::sdl
