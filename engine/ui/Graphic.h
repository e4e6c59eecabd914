// The base of every drawn widget: a colour, whether it catches pointers, and a tint that
// selectables set to show their state.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = colors::kWhite;
    bool raycastTarget = true;  // catches touches (and so blocks what lies beneath)
    bool enabled = true;        // disabled: neither drawn nor hit

    // Set by a Selectable whose target this is: normal, pressed or disabled look.
    Color tint = colors::kWhite;
    Color DrawColor() const { return color * tint; }
};

}  // namespace engine
