// Triangles with normals, texture coordinates and vertex colours; built in code, drawn by a backend.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/GpuData.h"

namespace engine {

struct PackedVertex;

struct Vertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
    Color color = colors::kWhite;
};

// Writes a mesh's arrays straight into a backend's buffers in place of the mesh holding them: a
// mesh of megabytes (a static batch) then never exists twice, once in the heap and once on the
// graphics card, not even while it goes up.
class MeshWriter {
public:
    virtual ~MeshWriter() = default;
    virtual size_t vertexCount() const = 0;
    virtual size_t indexCount() const = 0;
    // Fills vertexCount() vertices, packed as the graphics card keeps them, and indexCount()
    // indices, each written once, in order (the memory may be the graphics card's, slow to read
    // back). The indices are 16-bit where UsesShortIndices(vertexCount()) says so.
    virtual void Write(PackedVertex* vertices, std::uint32_t* indices) const = 0;
    virtual void Write(PackedVertex* vertices, std::uint16_t* indices) const = 0;
};

// Shared between renderers through std::shared_ptr; whoever changes the arrays calls MarkChanged
// so that a backend uploads them again. Front faces wind clockwise seen from outside.
class Mesh {
public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    size_t triangleCount() const { return (writer ? writer->indexCount() : indices.size()) / 3; }
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;

    // Adds one triangle facing `normal` (its winding is fixed to match) with flat shading.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal, Color color = colors::kWhite);
    // Adds the quad a-b-c-d (in order around its edge) facing `normal`.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Color color = colors::kWhite);

    // Set, the backend takes the arrays from it and `vertices` and `indices` stay empty; its owner
    // outlives the mesh and calls MarkChanged when what it writes changes.
    const MeshWriter* writer = nullptr;

    mutable std::unique_ptr<GpuData> gpu;

private:
    std::uint64_t version_ = 1;
};

}  // namespace engine
