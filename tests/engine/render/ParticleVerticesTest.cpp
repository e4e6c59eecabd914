/*
 * Sorts single particles into points, quads or nothing and checks where their vertices lie. The
 * fixture takes a view from a tilted camera on a square screen, and the tests place still
 * particles relative to that camera. Begin takes the view and empties the arrays, so it comes
 * before Add; the counts and raw floats are read afterwards.
 */
#include "engine/render/ParticleVertices.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"

namespace {

using engine::Vector3;

// Used for both width and height, so the side edges of the picture are as far from its centre as
// the top and bottom.
constexpr int kPixels = 200;

class ParticleVerticesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Of(world_).SetSize(kPixels, kPixels);
        engine::GameObject& object = world_.scene().CreateObject("Camera");
        object.transform().SetEulerAngles({20.0f, 35.0f, 0.0f});  // askew, so axes are not swapped unnoticed
        camera_ = &object.AddComponent<engine::Camera>();
        view_.viewProj = camera_->ProjectionMatrix() * camera_->ViewMatrix();
        view_.right = object.transform().right();
        view_.up = object.transform().up();
        // Pixels covered by one unit at a distance of one unit. With a 60 degree field the matrix
        // entry is 1 / tan(30°), about 1.732, which gives about 173 pixels here; dividing by the
        // distance gives the size further off.
        view_.pixelsPerUnit = camera_->ProjectionMatrix()[1][1] * 0.5f * kPixels;
        // In pixels. Ten units ahead, a particle of size 0.1 covers about 1.7 pixels and fits a
        // point, while one of size 8 covers about 139 and needs a quad.
        view_.largestPoint = 64.0f;
    }
    // A point `ahead` units in front of the camera, `across` right and `above` up of its centre.
    Vector3 InView(float ahead, float across, float above) const {
        const engine::Transform& t = camera_->transform();
        return t.position() + t.forward() * ahead + t.right() * across + t.up() * above;
    }
    // A system holding one still particle of `size` at `at` (at its object's origin when `local`).
    engine::ParticleSystem& OneParticle(Vector3 at, float size, bool local = false) {
        engine::GameObject& object = world_.scene().CreateObject("Flake");
        // Placed before Emit, since a particle that is not local keeps the place its object had
        // when it was emitted.
        object.transform().SetPosition(at);
        auto& system = object.AddComponent<engine::ParticleSystem>();
        system.startSpeed = 0.0f;
        system.startSize = size;
        system.localSpace = local;
        // Emits directly, without Play or a frame, so the particle has not aged or moved when the
        // test reads it.
        system.Emit(1);
        return system;
    }

    engine::World world_;
    engine::Camera* camera_ = nullptr;
    engine::ParticleVertices::View view_;
};

TEST_F(ParticleVerticesTest, SmallOnesArePointsBigOnesAndThoseOverTheEdgeQuadsAndUnseenOnesNothing) {
    // The picture's edge 10 units ahead: the vertical field is 60 degrees, the screen square.
    const float edge = 10.0f * std::tan(glm::radians(30.0f));
    struct Case {
        const char* what;
        Vector3 at;
        float size;
        int points, quadVertices;
    };
    // The edge lies about 5.77 units from the centre. A flake of size 0.1 reaches 0.05 each way,
    // so with its centre 0.03 outside a strip of 0.02 still shows; GL drops a point whose centre
    // is clipped, hence the quad. At 0.2 outside nothing shows. The flake 500 ahead is inside, as
    // the edge there is about 289 units out.
    const Case cases[] = {
        {"a flake in the middle", InView(10, 0, 0), 0.1f, 1, 0},
        {"a flake far off, near the corner", InView(500, 250, -250), 2.0f, 1, 0},
        {"a puff wider than a point", InView(10, 0, 0), 8.0f, 0, 6},
        {"a flake whose centre is just past the right edge", InView(10, edge + 0.03f, 0), 0.1f, 0, 6},
        {"a flake whose centre is just below the bottom", InView(10, 0, -edge - 0.03f), 0.1f, 0, 6},
        {"a flake wholly past the right edge", InView(10, edge + 0.2f, 0), 0.1f, 0, 0},
        {"a flake wholly above the top", InView(10, 0, edge + 0.2f), 0.1f, 0, 0},
        {"a flake behind the camera", InView(-10, 0, 0), 0.1f, 0, 0},
        {"a flake beyond the far plane", InView(1010, 0, 0), 0.1f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Systems of earlier cases stay in the world, but only the one passed to Add is counted.
        const engine::ParticleSystem& system = OneParticle(c.at, c.size);
        engine::ParticleVertices vertices;
        vertices.Begin(view_);
        vertices.Add(system);
        EXPECT_EQ(vertices.pointCount(), c.points);
        EXPECT_EQ(vertices.quadVertexCount(), c.quadVertices);
        if (c.points == 1) {
            // A point is four floats: the world position, then the size in world units, not
            // pixels.
            const auto& p = vertices.points();
            EXPECT_NEAR(glm::distance(Vector3(p[0], p[1], p[2]), c.at), 0.0f, 1e-3f);
            EXPECT_EQ(p[3], c.size);
        }
        // Six vertices are the two triangles of one quad.
        if (c.quadVertices == 6) {
            // The first corner is half the size left of and below the centre, across the camera.
            const auto& q = vertices.quads();
            const Vector3 corner = c.at - (view_.right + view_.up) * (c.size * 0.5f);
            EXPECT_NEAR(glm::distance(Vector3(q[0], q[1], q[2]), corner), 0.0f, 1e-3f);
        }
    }
}

TEST_F(ParticleVerticesTest, NoPointsAllowedDrawsEveryVisibleOneAsAQuadAndAFrameStartsEmpty) {
    engine::ParticleVertices vertices;
    vertices.Begin(view_);
    vertices.Add(OneParticle(InView(10, 0, 0), 0.1f));
    EXPECT_EQ(vertices.pointCount(), 1);
    // With a limit of zero no particle is small enough for a point, so the same flake has to come
    // out as a quad.
    view_.largestPoint = 0.0f;
    vertices.Begin(view_);
    // The point added under the first Begin must be gone before anything new is added.
    EXPECT_EQ(vertices.pointCount() + vertices.quadVertexCount(), 0);
    vertices.Add(OneParticle(InView(10, 0, 0), 0.1f));
    EXPECT_EQ(vertices.pointCount(), 0);
    EXPECT_EQ(vertices.quadVertexCount(), 6);
}

TEST_F(ParticleVerticesTest, ParticlesOfALocalSystemAreWhereItsObjectHasTakenThem) {
    engine::ParticleSystem& system = OneParticle(InView(10, 0, 0), 0.1f, true);
    // Moved after the particle was emitted: a position fixed at emission would still be 10 units
    // ahead instead of 20.
    system.transform().SetPosition(InView(20, 1, 2));
    engine::ParticleVertices vertices;
    vertices.Begin(view_);
    vertices.Add(system);
    // Stops the test here on a wrong count, as the reads below need a point in the array.
    ASSERT_EQ(vertices.pointCount(), 1);
    const auto& p = vertices.points();
    EXPECT_NEAR(glm::distance(Vector3(p[0], p[1], p[2]), InView(20, 1, 2)), 0.0f, 1e-3f);
}

}  // namespace
