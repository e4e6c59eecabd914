// A vertex as the graphics card keeps it: 24 bytes in place of Vertex's 48. A software GL driver
// keeps every buffer in the process's own memory, so the batches' bytes are resident memory; the
// packing loses nothing the picture shows (normals to 1/511, colours to 1/255, texture
// coordinates to half floats, exact for the 0 and 1 the meshes use).
#pragma once

#include <cstddef>
#include <cstdint>

#include <glm/gtc/packing.hpp>

#include "engine/render/Mesh.h"

namespace engine {

struct PackedVertex {
    Vector3 position{0.0f};
    std::uint32_t normal = 0;  // x, y, z signed normalised in 10 bits each, lowest first
    std::uint32_t uv = 0;      // u, v as half floats, u in the low half
    std::uint32_t color = 0;   // r, g, b, a unsigned normalised in a byte each, r first in memory

    static PackedVertex Of(const Vertex& v) {
        return PackedVertex{v.position, glm::packSnorm3x10_1x2(Vector4(v.normal, 0.0f)),
                            glm::packHalf2x16(v.uv), glm::packUnorm4x8(v.color)};
    }
};
static_assert(sizeof(PackedVertex) == 24, "the layout the GL backend declares");
static_assert(offsetof(PackedVertex, normal) == 12 && offsetof(PackedVertex, uv) == 16 &&
              offsetof(PackedVertex, color) == 20);

// Meshes of fewer vertices than this index them in 16 bits, the rest in 32.
inline constexpr std::size_t kShortIndexVertices = 65536;
inline bool UsesShortIndices(std::size_t vertexCount) { return vertexCount < kShortIndexVertices; }

}  // namespace engine
