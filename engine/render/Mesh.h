// Triangles with normals, texture coordinates and vertex colours; built in code, drawn by a backend.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/GpuData.h"

namespace engine {

struct Vertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
    Color color = colors::kWhite;
};

// Shared between renderers through std::shared_ptr; whoever changes the arrays calls MarkChanged
// so that a backend uploads them again. Front faces wind clockwise seen from outside.
class Mesh {
public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    size_t triangleCount() const { return indices.size() / 3; }
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;

    // Adds one triangle facing `normal` (its winding is fixed to match) with flat shading.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal, Color color = colors::kWhite);
    // Adds the quad a-b-c-d (in order around its edge) facing `normal`.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Color color = colors::kWhite);

    // The arrays may go once a backend holds them on the graphics card: set for meshes nothing
    // reads back and whose owner makes them again from scratch when they change (a static batch).
    bool releaseAfterUpload = false;

    mutable std::unique_ptr<GpuData> gpu;

private:
    std::uint64_t version_ = 1;
};

}  // namespace engine
