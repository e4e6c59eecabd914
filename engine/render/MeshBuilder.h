// Procedural meshes: the shapes the scene's art is built from, centred on the origin.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    static std::shared_ptr<Mesh> Box(Vector3 size, Color color = colors::kWhite);
    // Upright along Y; `segments` around (at least 3), flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16,
                                          Color color = colors::kWhite);
    // A ramp: full height at the back (-Z), falling to nothing at the front (+Z).
    static std::shared_ptr<Mesh> Wedge(Vector3 size, Color color = colors::kWhite);
    // A flat rectangle in the XZ plane facing up.
    static std::shared_ptr<Mesh> Plane(float width, float depth, Color color = colors::kWhite);

    struct Part {
        std::shared_ptr<const Mesh> mesh;
        Matrix4 transform{1.0f};
    };
    // One mesh of several placed parts: one draw instead of many for static art.
    static std::shared_ptr<Mesh> Merge(const std::vector<Part>& parts);
};

}  // namespace engine
