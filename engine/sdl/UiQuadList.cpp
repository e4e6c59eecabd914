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

}  // namespace

Rect UiQuadList::Quad::Painted() const { return clipped ? Intersection(rect, ScissorBox(clip)) : rect; }

void UiQuadList::Clear() {
    quads_.clear();
    vertices_.clear();
    batches_.clear();
    hidden_ = 0;
}

void UiQuadList::Add(const Rect& rect, Vector4 uv, Color color, unsigned texture, bool clipped,
                     const Rect& clip) {
    quads_.push_back(Quad{rect, uv, color, texture, clipped, clipped ? clip : Rect{}, false});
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

void UiQuadList::Build() {
    vertices_.clear();
    batches_.clear();
    hidden_ = 0;
    Cull();
    for (const Quad& quad : quads_)
        if (!quad.hidden) Emit(quad);
}

}  // namespace engine::sdl
