#include "engine/render/PackedVertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using engine::PackedVertex;
using engine::Vector3;

// The normal as GL reads a normalised GL_INT_2_10_10_10_REV: three signed 10-bit fields from the
// lowest bit up, each divided by 511 and held to -1 at the bottom.
Vector3 NormalAsGlReadsIt(std::uint32_t packed) {
    Vector3 n;
    for (int i = 0; i < 3; ++i) {
        int field = static_cast<int>((packed >> (10 * i)) & 0x3FFu);
        if (field >= 512) field -= 1024;
        n[i] = std::max(static_cast<float>(field) / 511.0f, -1.0f);
    }
    return n;
}

// A half float (no infinities or NaNs among texture coordinates) as a float.
float HalfAsFloat(std::uint16_t half) {
    const int exponent = (half >> 10) & 0x1F, mantissa = half & 0x3FF;
    const float magnitude = exponent == 0
                                ? std::ldexp(static_cast<float>(mantissa), -24)
                                : std::ldexp(1.0f + static_cast<float>(mantissa) / 1024.0f, exponent - 15);
    return (half & 0x8000) ? -magnitude : magnitude;
}

TEST(PackedVertex, APackedNormalLightsWithin1Of255OfTheFloatOne) {
    const Vector3 normals[] = {{1, 0, 0},           {0, 1, 0},  {0, 0, 1},         {-1, 0, 0},
                               {0, -1, 0},          {0, 0, -1}, {1, 1, 1},         {-1, 2, -3},
                               {0.3f, -0.9f, 0.1f}, {5, -1, 2}, {-0.2f, -0.2f, 1}, {0.01f, 1, 0}};
    const Vector3 lights[] = {{0, 1, 0}, {0.4f, 0.8f, -0.45f}, {-1, 1, 1}, {0.2f, -1, 0.3f}};
    for (Vector3 normal : normals) {
        const Vector3 n = glm::normalize(normal);
        engine::Vertex vertex;
        vertex.normal = n;
        const Vector3 read = NormalAsGlReadsIt(PackedVertex::Of(vertex).normal);
        for (Vector3 light : lights) {
            const Vector3 l = glm::normalize(light);
            // The shader normalises the normal it is given before it lights with it.
            EXPECT_NEAR(std::max(glm::dot(glm::normalize(read), l), 0.0f), std::max(glm::dot(n, l), 0.0f),
                        1.0f / 255.0f)
                << "normal " << n.x << ", " << n.y << ", " << n.z << " light " << l.x << ", " << l.y << ", "
                << l.z;
        }
    }
}

TEST(PackedVertex, ColourBytesAndTextureCoordinatesAreWhatGlReads) {
    struct Case {
        engine::Color color;
        engine::Vector2 uv;
        unsigned char bytes[4];
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f}, {255, 0, 0, 255}},
        {{0.5f, 0.25f, 1.0f, 0.0f}, {1.0f, 0.0f}, {128, 64, 255, 0}},
        {{0.1f, 0.9f, 0.333f, 0.5f}, {0.3f, 2.5f}, {26, 230, 85, 128}},
    };
    for (const Case& c : cases) {
        engine::Vertex vertex;
        vertex.position = {1.5f, -2.0f, 1e4f};
        vertex.color = c.color;
        vertex.uv = c.uv;
        const PackedVertex packed = PackedVertex::Of(vertex);
        EXPECT_EQ(packed.position, vertex.position);
        unsigned char bytes[4];
        std::memcpy(bytes, &packed.color, sizeof bytes);  // GL reads the bytes in memory order
        for (int i = 0; i < 4; ++i) EXPECT_EQ(bytes[i], c.bytes[i]) << "channel " << i;
        // Half floats keep 11 significant bits: 0 and 1, what the meshes use, exactly.
        const float u = HalfAsFloat(static_cast<std::uint16_t>(packed.uv & 0xFFFFu));
        const float v = HalfAsFloat(static_cast<std::uint16_t>(packed.uv >> 16));
        EXPECT_NEAR(u, c.uv.x, std::abs(c.uv.x) / 2048.0f);
        EXPECT_NEAR(v, c.uv.y, std::abs(c.uv.y) / 2048.0f);
    }
}

}  // namespace
