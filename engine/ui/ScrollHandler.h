// What a widget that the mouse wheel moves implements (scroll views). The event system hands the
// frame's wheel notches to the nearest one above the object under the pointer.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    // Whether it takes the wheel right now (not while a finger drags it).
    virtual bool AcceptsScroll() const { return true; }
    // Notches this frame: y up, x right.
    virtual void HandleScroll(Vector2 notches) = 0;
};

}  // namespace engine
