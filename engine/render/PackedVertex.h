// A vertex as the graphics card keeps it: 24 bytes in place of Vertex's 48. A software GL driver
// keeps every buffer in the process's own memory, so the batches' bytes are resident memory; the
// packing loses nothing the picture shows (normals to 1/511, colours to 1/255, texture
// coordinates to half floats, exact for the 0 and 1 the meshes use).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/render/Mesh.h"

namespace engine {

struct PackedVertex {
    Vector3 position{0.0f};
    std::uint32_t normal = 0;  // x, y, z signed normalised in 10 bits each, lowest first
    std::uint32_t uv = 0;      // u, v as half floats, u in the low half
    std::uint32_t color = 0;   // r, g, b, a unsigned normalised in a byte each, r first in memory

    static PackedVertex Of(const Vertex& v) {
        return PackedVertex{
            v.position, Snorm10(v.normal.x) | Snorm10(v.normal.y) << 10 | Snorm10(v.normal.z) << 20,
            Half(v.uv.x) | Half(v.uv.y) << 16,
            Unorm8(v.color.r) | Unorm8(v.color.g) << 8 | Unorm8(v.color.b) << 16 | Unorm8(v.color.a) << 24};
    }

    // The conversions are written out, rounding by adding a half: a static batch packs tens of
    // thousands of vertices whenever its members change, and a call to std::round for each
    // component made that several times slower.
    static std::uint32_t Snorm10(float c) {
        const float scaled = std::clamp(c, -1.0f, 1.0f) * 511.0f;
        return static_cast<std::uint32_t>(static_cast<int>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f))) &
               0x3FFu;
    }
    static std::uint32_t Unorm8(float c) {
        return static_cast<std::uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    // Rounded to the nearest half float; below the smallest normal one it is zero, past the
    // largest it is held there (texture coordinates are neither).
    static std::uint32_t Half(float f) {
        std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
        const std::uint32_t sign = (bits >> 16) & 0x8000u;
        bits &= 0x7FFFFFFFu;
        if (bits < 0x38800000u) return sign;
        if (bits >= 0x477FF000u) return sign | 0x7BFFu;
        return sign | ((bits + 0x1000u - 0x38000000u) >> 13);
    }
};
static_assert(sizeof(PackedVertex) == 24, "the layout the GL backend declares");
static_assert(offsetof(PackedVertex, normal) == 12 && offsetof(PackedVertex, uv) == 16 &&
              offsetof(PackedVertex, color) == 20);

// Meshes of fewer vertices than this index them in 16 bits, the rest in 32.
inline constexpr std::size_t kShortIndexVertices = 65536;
inline bool UsesShortIndices(std::size_t vertexCount) { return vertexCount < kShortIndexVertices; }

}  // namespace engine
