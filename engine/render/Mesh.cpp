/*
 * Measures a mesh and appends flat-shaded triangles and quads to it. Both adders write fresh
 * vertices instead of sharing corners with earlier faces, so edges stay hard, then index them
 * clockwise around the given normal and call MarkChanged. The bounds read the vertex array alone,
 * so a mesh fed by a writer, its array empty, measures as zero.
 */
#include "engine/render/Mesh.h"

#include <limits>

namespace engine {

Vector3 Mesh::boundsMin() const {
    if (vertices.empty()) return Vector3(0.0f);
    Vector3 low(std::numeric_limits<float>::max());
    for (const Vertex& v : vertices) low = glm::min(low, v.position);
    return low;
}

Vector3 Mesh::boundsMax() const {
    if (vertices.empty()) return Vector3(0.0f);
    // Not min(), which for floats is the smallest positive value and would be too high for a mesh
    // wholly below zero.
    Vector3 high(std::numeric_limits<float>::lowest());
    for (const Vertex& v : vertices) high = glm::max(high, v.position);
    return high;
}

void Mesh::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal, Color color) {
    // Clockwise seen from the front in a left-handed world is cross(b - a, c - a) pointing at the viewer.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0.0f) std::swap(b, c);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vector3 n = glm::normalize(normal);
    vertices.push_back(Vertex{a, n, Vector2(0.0f, 0.0f), color});
    vertices.push_back(Vertex{b, n, Vector2(0.0f, 1.0f), color});
    vertices.push_back(Vertex{c, n, Vector2(1.0f, 0.0f), color});
    indices.insert(indices.end(), {first, first + 1, first + 2});
    MarkChanged();
}

void Mesh::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vector3 n = glm::normalize(normal);
    vertices.push_back(Vertex{a, n, Vector2(0.0f, 0.0f), color});
    vertices.push_back(Vertex{b, n, Vector2(0.0f, 1.0f), color});
    vertices.push_back(Vertex{c, n, Vector2(1.0f, 1.0f), color});
    vertices.push_back(Vertex{d, n, Vector2(1.0f, 0.0f), color});
    // Corners a, b and c decide the winding of both triangles, so d must lie in their plane,
    // across the diagonal a-c from b.
    const bool clockwise = glm::dot(glm::cross(b - a, c - a), normal) >= 0.0f;
    if (clockwise)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    else
        indices.insert(indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    MarkChanged();
}

}  // namespace engine
