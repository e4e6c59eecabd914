// The living particles of a frame as vertices for the backend. A particle is drawn as a disc on a
// camera-facing square; most (falling snow, sparks) are a few pixels across, and a software
// renderer sets up and bins one point sprite far cheaper than the two triangles of a quad, so
// those become a single vertex. A particle too big for a point, or whose centre is off the
// picture (where a driver may drop a point whole), keeps its quad; one wholly outside the view
// is left out, as it would draw nothing.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class ParticleSystem;

class ParticleVertices {
public:
    // Floats a point carries: position, size (world units), colour.
    static constexpr int kPointFloats = 8;
    // Floats a quad's vertex carries: position, corner (0..1 each way), colour; six a quad.
    static constexpr int kQuadFloats = 9;

    struct View {
        Matrix4 viewProj{1.0f};
        Vector3 right{1.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f};  // the camera's axes in the world
        // Pixels one world unit spans at a clip w of 1: the size of a point is this over its w.
        float pixelsPerUnit = 0.0f;
        // The widest point the driver draws (pixels); 0 draws every particle as a quad.
        float largestPoint = 0.0f;
    };

    // Starts a frame seen from `view`.
    void Begin(const View& view);
    void Add(const ParticleSystem& system);

    const std::vector<float>& points() const { return points_; }
    const std::vector<float>& quads() const { return quads_; }
    int pointCount() const { return static_cast<int>(points_.size()) / kPointFloats; }
    int quadVertexCount() const { return static_cast<int>(quads_.size()) / kQuadFloats; }

private:
    bool Outside(Vector3 at, float radius) const;
    void AddQuad(Vector3 at, float size, const float* color);

    View view_;
    Vector4 planes_[6]{};  // the view's sides, normals inwards and of unit length
    std::vector<float> points_, quads_;
};

}  // namespace engine
