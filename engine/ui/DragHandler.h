// What a widget that follows a dragging finger implements (scroll views, sliders). The event
// system hands a drag to the nearest one above the touched object.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // Whether it takes drags right now (a non-interactable slider does not).
    virtual bool AcceptsDrag() const { return true; }
    // Sliders follow the finger from the press on; scroll views only past the drag threshold.
    virtual bool DragsFromPress() const { return false; }
    // A finger went down on it. A list gliding on stops under the finger; it answers true then,
    // and that press is no click (a tap that stops a list must not also press a row).
    virtual bool StopOnPress() { return false; }
    // Positions are in screen pixels.
    virtual void HandleBeginDrag(Vector2 screen) = 0;
    virtual void HandleDrag(Vector2 screen) = 0;
    virtual void HandleEndDrag(Vector2 screen) = 0;
};

}  // namespace engine
