/*
 * Sorts living particles into point vertices and camera-facing quads. Begin must come first in a
 * frame: it stores the view, empties both arrays and derives the six planes. Each Add then appends
 * one system's particles, after which points() and quads() hold the result.
 */
#include "engine/render/ParticleVertices.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleVertices::Begin(const View& view) {
    view_ = view;
    points_.clear();
    quads_.clear();
    // The sides of the view volume from the rows of its matrix: w + x >= 0, w - x >= 0 and so on.
    const Matrix4& m = view.viewProj;
    const Vector4 rowX(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 rowY(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 rowZ(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 rowW(m[0][3], m[1][3], m[2][3], m[3][3]);
    const Vector4 sides[6] = {rowW + rowX, rowW - rowX, rowW + rowY, rowW - rowY, rowW + rowZ, rowW - rowZ};
    for (int i = 0; i < 6; ++i) {
        const float length = glm::length(Vector3(sides[i]));
        // Unit normals make the plane test a distance in world units, comparable with a radius. A
        // side without a direction gets a plane that every point lies 1 inside, so it culls
        // nothing.
        planes_[i] = length > 0.0f ? sides[i] / length : Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

bool ParticleVertices::Outside(Vector3 at, float radius) const {
    for (const Vector4& plane : planes_)
        if (glm::dot(Vector3(plane), at) + plane.w < -radius) return true;
    return false;
}

void ParticleVertices::Add(const ParticleSystem& system) {
    const Matrix4 toWorld = system.localSpace ? system.transform().localToWorldMatrix() : Matrix4(1.0f);
    for (const Particle& p : system.particles()) {
        const Vector3 at = system.localSpace ? Vector3(toWorld * Vector4(p.position, 1.0f)) : p.position;
        // The disc fills the square to its sides and no further: the corners are clear.
        if (Outside(at, p.size * 0.5f)) continue;
        const float color[4] = {p.color.r, p.color.g, p.color.b, p.color.a};
        const Vector4 clip = view_.viewProj * Vector4(at, 1.0f);
        const bool centreInside = clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w &&
                                  std::abs(clip.z) <= clip.w;
        // The point is drawn a pixel wider than its disc.
        if (centreInside && p.size * view_.pixelsPerUnit + clip.w <= view_.largestPoint * clip.w) {
            // The test above is size * pixelsPerUnit / w + 1 <= largestPoint multiplied through by
            // w, which centreInside has shown to be positive. Size 0.1 at 1000 pixels per unit and
            // w 10 is 10 + 1 pixels, a point under a limit of 64; at w 1 it is 101, a quad.
            points_.insert(points_.end(), {at.x, at.y, at.z, p.size, color[0], color[1], color[2], color[3]});
        } else {
            AddQuad(at, p.size, color);
        }
    }
}

void ParticleVertices::AddQuad(Vector3 at, float size, const float* color) {
    const Vector3 r = view_.right * (size * 0.5f), u = view_.up * (size * 0.5f);
    const Vector3 corners[4] = {at - r - u, at - r + u, at + r + u, at + r - u};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Two triangles sharing the diagonal 0-2, written out without indices.
    for (int i : {0, 1, 2, 0, 2, 3})
        quads_.insert(quads_.end(), {corners[i].x, corners[i].y, corners[i].z, uvs[i].x, uvs[i].y, color[0],
                                     color[1], color[2], color[3]});
}

}  // namespace engine
