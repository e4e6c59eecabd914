#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace {

using engine::MeshBuilder;
using engine::Vector3;

// Every triangle of a convex shape faces away from a point inside it (the mean of its corners):
// clockwise seen from outside, and with its vertex normals pointing out.
void ExpectOutwardFacing(const engine::Mesh& mesh) {
    Vector3 inside(0.0f);
    for (const auto& v : mesh.vertices) inside += v.position / static_cast<float>(mesh.vertices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        const Vector3 centre = (a.position + b.position + c.position) / 3.0f - inside;
        const Vector3 facing = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(glm::dot(facing, centre), 0.0f) << mesh.name << " triangle " << i / 3;
        EXPECT_GT(glm::dot(a.normal, centre), 0.0f) << mesh.name << " normal of triangle " << i / 3;
    }
}

TEST(MeshBuilder, ShapesHaveTheirSizeAndFaceOutwards) {
    const auto box = MeshBuilder::Box({2.0f, 4.0f, 6.0f});
    EXPECT_EQ(box->triangleCount(), 12u);
    EXPECT_EQ(box->boundsMin(), Vector3(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(box->boundsMax(), Vector3(1.0f, 2.0f, 3.0f));
    ExpectOutwardFacing(*box);

    const auto drum = MeshBuilder::Cylinder(1.0f, 2.0f, 12);
    EXPECT_EQ(drum->triangleCount(), 12u * 4u);
    EXPECT_NEAR(drum->boundsMax().y, 1.0f, 1e-6f);
    ExpectOutwardFacing(*drum);

    const auto wedge = MeshBuilder::Wedge({2.0f, 1.0f, 3.0f});
    EXPECT_EQ(wedge->triangleCount(), 8u);
    ExpectOutwardFacing(*wedge);

    const auto plane = MeshBuilder::Plane(4.0f, 2.0f);
    EXPECT_EQ(plane->triangleCount(), 2u);
    EXPECT_GT(
        glm::cross(plane->vertices[plane->indices[1]].position - plane->vertices[plane->indices[0]].position,
                   plane->vertices[plane->indices[2]].position - plane->vertices[plane->indices[0]].position)
            .y,
        0.0f)
        << "the plane faces up";
}

TEST(MeshBuilder, MergePlacesPartsAndKeepsMirroredOnesFacingOut) {
    const auto unit = MeshBuilder::Box(Vector3(1.0f));
    const auto merged = MeshBuilder::Merge({
        {unit, glm::translate(engine::Matrix4(1.0f), Vector3(5.0f, 0.0f, 0.0f))},
        {unit, glm::scale(engine::Matrix4(1.0f), Vector3(-1.0f, 1.0f, 1.0f))},
    });
    EXPECT_EQ(merged->triangleCount(), 24u);
    EXPECT_EQ(merged->boundsMax().x, 5.5f);
    // The mirrored box alone (the second half) still faces out.
    engine::Mesh mirrored;
    mirrored.name = "mirrored";
    mirrored.vertices.assign(merged->vertices.begin() + 24, merged->vertices.end());
    for (size_t i = 36; i < merged->indices.size(); ++i) mirrored.indices.push_back(merged->indices[i] - 24);
    ExpectOutwardFacing(mirrored);
}

// A merged model stays for the whole game: its arrays hold no room beyond what it uses (grown by
// doubling, up to half of them would be unused), and a part without a mesh adds nothing.
TEST(MeshBuilder, AMergedMeshKeepsNoUnusedRoom) {
    const auto cylinder = MeshBuilder::Cylinder(1.0f, 2.0f, 17);
    const auto merged = MeshBuilder::Merge({{cylinder, engine::Matrix4(1.0f)},
                                            {nullptr, engine::Matrix4(1.0f)},
                                            {MeshBuilder::Box(Vector3(1.0f)), engine::Matrix4(1.0f)},
                                            {cylinder, glm::scale(engine::Matrix4(1.0f), Vector3(-1.0f, 1.0f, 1.0f))}});
    EXPECT_EQ(merged->vertices.size(), 2 * cylinder->vertices.size() + 24);
    EXPECT_EQ(merged->indices.size(), 2 * cylinder->indices.size() + 36);
    EXPECT_EQ(merged->vertices.capacity(), merged->vertices.size());
    EXPECT_EQ(merged->indices.capacity(), merged->indices.size());
}

}  // namespace
