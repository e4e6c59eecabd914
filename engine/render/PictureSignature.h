// A fingerprint of everything a frame would draw: the camera, the light, every visible mesh with
// its place and material, particles, the twirl, and every UI node with its text and colours.
// Equal fingerprints mean the picture on screen is still right, so the window need not draw.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/UiLayout.h"

namespace engine {

class World;

// Kept by whoever draws (its node list keeps its room from one frame to the next). Pure code:
// runs headless, so the rule "nothing moved" is the engine's, tested without a window.
class PictureSignature {
public:
    std::uint64_t Of(World& world, int width, int height);

private:
    std::vector<UiNode> nodes_;
};

}  // namespace engine
