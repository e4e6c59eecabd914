// The race circuit and the road with the ordinary cars are laid out apart: beyond the far edge of
// the circuit, its kerbs, its stands and its gantry, a strip of grass before the road's asphalt.
// The ordinary cars drive inside the road's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "driving/PublicCarPoolController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scene/SceneNames.h"
#include "scene/Traffic.h"
#include "tests/support/GameWorld.h"

namespace {

constexpr float kGrassBetween = 8.0f;  // world units of grass the eye needs to see two things apart

struct Span {
    float minZ = std::numeric_limits<float>::max();
    float maxZ = std::numeric_limits<float>::lowest();
};

// The world-space reach along z of every mesh under `object` whose name does not hold `skip`.
void Reach(const engine::GameObject& object, Span& span, const std::string& skip = "") {
    if (const auto* renderer = object.GetComponent<engine::MeshRenderer>();
        renderer != nullptr && renderer->mesh != nullptr && (skip.empty() || object.name().find(skip) == std::string::npos)) {
        const engine::Vector3 lo = renderer->mesh->boundsMin(), hi = renderer->mesh->boundsMax();
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 local(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
            const float z = object.transform().TransformPoint(local).z;
            span.minZ = std::min(span.minZ, z);
            span.maxZ = std::max(span.maxZ, z);
        }
    }
    for (const engine::Transform* child : object.transform().children()) Reach(child->gameObject(), span, skip);
}

TEST(TrackBesideRoad, GrassLiesBetweenTheCircuitAndTheRoadAndTheCarsKeepToTheRoad) {
    testsupport::GameWorld game;
    game.StartUp();
    const engine::GameObject* track = game.world.scene().Find(scene::names::kRaceTrack);
    const engine::GameObject* road = game.world.scene().Find(scene::kTrafficRoad);
    ASSERT_NE(track, nullptr);
    ASSERT_NE(road, nullptr);
    Span circuit, asphalt;
    Reach(*track, circuit);
    Reach(*road, asphalt, "Verge");
    EXPECT_GT(asphalt.minZ - circuit.maxZ, kGrassBetween)
        << "the circuit reaches z " << circuit.maxZ << ", the road starts at z " << asphalt.minZ;

    const auto& pool = *game.world.FindInstance<vantrel::PublicCarPoolController>();
    for (const engine::Vector3 spawn : {pool.spawnPositionTopRight, pool.spawnPositionTopLeft,
                                        pool.spawnPositionBottomRight, pool.spawnPositionBottomLeft}) {
        // Half a car's width inside the asphalt on either side.
        EXPECT_GT(spawn.z, asphalt.minZ + 3.0f);
        EXPECT_LT(spawn.z, asphalt.maxZ - 3.0f);
    }
}

}  // namespace
