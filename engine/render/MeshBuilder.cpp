/*
 * Builds boxes, cylinders, ramps and planes in code and joins placed meshes into one. Flat faces
 * go through Mesh::AddQuad and AddTriangle, which settle the winding from the normal passed in, so
 * a quad's corners need only run in order round its edge. The cylinder's smooth sides and Merge
 * write the arrays themselves, so they have to see to the winding and to MarkChanged on their own.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::shared_ptr<Mesh> MeshBuilder::Box(Vector3 size, Color color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    const Vector3 h = size * 0.5f;
    // Each face: its normal and two axes spanning it.
    const Vector3 axes[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& face : axes) {
        const Vector3 n = face[0], u = face[1], v = face[2];
        // The product by component picks the half size along the face's axis and keeps the sign:
        // size (2, 4, 6) gives h (1, 2, 3), so the -X face is centred at (-1, 0, 0) and its
        // corners reach 2 in Y and 3 in Z.
        const Vector3 c = n * h;
        const Vector3 du = u * h, dv = v * h;
        mesh->AddQuad(c - du - dv, c - du + dv, c + du + dv, c + du - dv, n, color);
    }
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments, Color color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    // With two segments p0 and p1 would lie opposite each other, their sum would be about zero and
    // mid would have no direction.
    segments = std::max(segments, 3);
    const float top = height * 0.5f, bottom = -height * 0.5f;
    auto ring = [&](int i) {
        const float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        return Vector3(std::cos(a) * radius, 0.0f, std::sin(a) * radius);
    };
    for (int i = 0; i < segments; ++i) {
        const Vector3 p0 = ring(i), p1 = ring(i + 1);
        // Points outwards from the middle of this side; it serves the winding test alone, as the
        // two edges have different normals.
        const Vector3 mid = glm::normalize(p0 + p1);
        // Smooth sides: each corner keeps its own radial normal.
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        const Vector3 n0 = glm::normalize(p0), n1 = glm::normalize(p1);
        mesh->vertices.push_back(Vertex{p0 + Vector3(0, bottom, 0), n0, {0, 0}, color});
        mesh->vertices.push_back(Vertex{p0 + Vector3(0, top, 0), n0, {0, 1}, color});
        mesh->vertices.push_back(Vertex{p1 + Vector3(0, top, 0), n1, {1, 1}, color});
        mesh->vertices.push_back(Vertex{p1 + Vector3(0, bottom, 0), n1, {1, 0}, color});
        const bool clockwise =
            glm::dot(glm::cross(mesh->vertices[first + 1].position - mesh->vertices[first].position,
                                mesh->vertices[first + 2].position - mesh->vertices[first].position),
                     mid) >= 0.0f;
        if (clockwise)
            mesh->indices.insert(mesh->indices.end(),
                                 {first, first + 1, first + 2, first, first + 2, first + 3});
        else
            mesh->indices.insert(mesh->indices.end(),
                                 {first, first + 2, first + 1, first, first + 3, first + 2});
        // The caps are fans about the axis with vertices of their own, so the rim stays a hard
        // edge against the smooth sides. A segment adds 4 + 3 + 3 vertices, 160 for 16 segments.
        mesh->AddTriangle(Vector3(0, top, 0), p0 + Vector3(0, top, 0), p1 + Vector3(0, top, 0), kUp, color);
        mesh->AddTriangle(Vector3(0, bottom, 0), p1 + Vector3(0, bottom, 0), p0 + Vector3(0, bottom, 0), -kUp,
                          color);
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Wedge(Vector3 size, Color color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Wedge";
    const Vector3 h = size * 0.5f;
    const Vector3 bl(-h.x, -h.y, -h.z), br(h.x, -h.y, -h.z), fl(-h.x, -h.y, h.z), fr(h.x, -h.y, h.z);
    const Vector3 tl(-h.x, h.y, -h.z), tr(h.x, h.y, -h.z);
    mesh->AddQuad(bl, fl, fr, br, -kUp, color);                                           // bottom
    mesh->AddQuad(bl, tl, tr, br, -kForward, color);                                      // back
    // The slope runs along (0, -size.y, size.z), and (0, size.z, size.y) is at right angles to it:
    // height 3 and depth 4 give the normal (0, 0.8, 0.6).
    mesh->AddQuad(tl, fl, fr, tr, glm::normalize(Vector3(0.0f, size.z, size.y)), color);  // slope
    mesh->AddTriangle(bl, tl, fl, -kRight, color);
    mesh->AddTriangle(br, tr, fr, kRight, color);
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth, Color color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    const float x = width * 0.5f, z = depth * 0.5f;
    mesh->AddQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, kUp, color);
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Merge(const std::vector<Part>& parts) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Merged";
    // Sized once: a merged model is kept for the whole game, and arrays grown by doubling would
    // keep up to half of their room unused.
    size_t vertexCount = 0, indexCount = 0;
    for (const Part& part : parts) {
        if (!part.mesh) continue;
        vertexCount += part.mesh->vertices.size();
        // Counts whole triangles, as the copying loop below does: 7 indices count as 6.
        indexCount += part.mesh->indices.size() / 3 * 3;
    }
    mesh->vertices.reserve(vertexCount);
    mesh->indices.reserve(indexCount);
    for (const Part& part : parts) {
        if (!part.mesh) continue;
        // A part's indices count from its own first vertex; after a 24-vertex box, index 0 of the
        // next part becomes 24.
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        // The inverse transpose keeps normals perpendicular to stretched surfaces: doubling X
        // turns (1, 1, 0) into (0.5, 1, 0) before normalising. It needs an invertible transform,
        // so no axis may be scaled to zero.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        // A mirroring transform turns the winding inside out; flip it back.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0.0f;
        for (Vertex v : part.mesh->vertices) {
            v.position = Vector3(part.transform * Vector4(v.position, 1.0f));
            v.normal = glm::normalize(normalMatrix * v.normal);
            mesh->vertices.push_back(v);
        }
        const auto& idx = part.mesh->indices;
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            mesh->indices.push_back(first + idx[i]);
            mesh->indices.push_back(first + idx[mirrored ? i + 2 : i + 1]);
            mesh->indices.push_back(first + idx[mirrored ? i + 1 : i + 2]);
        }
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace engine
