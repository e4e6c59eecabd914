// The strip along the screen's foot that something drawn over the interface keeps for itself, as
// a phone's banner advert does.
#pragma once

#include "engine/core/WorldSystem.h"

namespace engine {

class RectTransform;
class World;

// A system of the World naming the widget that keeps the strip, or none. The strip is that widget's
// height from the screen's foot while it is active in the scene, read at each layout, so that it
// follows the screen's size and the widget's showing and hiding in the same frame. Canvases that
// clear it lay the interface out above it (Canvas::clearsBottomInset). The widget is not owned:
// whoever names it names none before it goes.
class BottomStrip : public WorldSystem {
public:
    explicit BottomStrip(World&) {}
    static BottomStrip& Of(World& world);

    void Keep(const RectTransform* widget) { widget_ = widget; }
    const RectTransform* widget() const { return widget_; }
    // Pixels from the screen's foot to the strip's top edge; 0 while nothing keeps one.
    float Inset() const;

private:
    const RectTransform* widget_ = nullptr;
};

}  // namespace engine
