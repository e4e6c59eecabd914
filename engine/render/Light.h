// The scene's sun: one directional light shining along its transform's forward axis.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Light : public Component {
public:
    unsigned roles() const override { return roles::kLight; }
    Color color = colors::kWhite;
    float intensity = 1.0f;
    bool shadows = true;          // casts shadows when the shadow distance is above 0
    float shadowStrength = 0.6f;  // 1: shadowed surfaces get the ambient light only
    bool enabled = true;

    // The first enabled light on an active object of the current world, or nullptr.
    static Light* Main();
};

}  // namespace engine
