/*
 * Builds a small world by hand, passes it with parsed scene values to AddInteraction, and checks
 * which components end up on which objects and with what settings. The values refer to objects by
 * name, so the objects are created first. Some names match nothing on purpose, to show that the
 * rest is still set up.
 */
#include "scene/Interaction.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "interaction/SteamClickHandle.h"
#include "scene/SceneValues.h"

namespace {

TEST(Interaction, TheValuesPlaceTheHandlersOnTheObjectsTheyName) {
    engine::World world;
    world.scene().CreateObject("Main Camera").AddComponent<engine::Camera>();
    world.scene().CreateObject("Dyno Hall").AddComponent<engine::BoxCollider>();
    world.scene().CreateObject("Dyno Roof").AddComponent<engine::MeshRenderer>();
    world.scene().CreateObject("Vent").AddComponent<engine::BoxCollider>();
    // "Missing" and "No Such Building" have no object in this world, and the call below has to get
    // past both.
    const scene::SceneValues values(nlohmann::json::parse(R"({
        "camera": {"swipeSpeed": 2.5, "boundsY": [120, 640], "middlePosition": [1, 2, 3]},
        "buildings": {
            "dyno": {"object": "Dyno Hall", "cameraPosition": [5, 6, 7], "objectsToFade": ["Dyno Roof", "Missing"]},
            "office": {"object": "No Such Building"}
        },
        "interaction": {"steamObject": "Vent"}
    })"));
    scene::AddInteraction(world, values);

    const auto* camera = world.scene().Find("Main Camera")->GetComponent<vantrel::CameraMoveController>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->swipeSpeed, 2.5f);
    EXPECT_EQ(camera->boundsY, (std::array<float, 2>{120, 640}));
    EXPECT_EQ(camera->middlePosition, engine::Vector3(1, 2, 3));
    const auto* dyno = world.scene().Find("Dyno Hall")->GetComponent<vantrel::ClickHandle>();
    ASSERT_NE(dyno, nullptr);
    EXPECT_EQ(dyno->building, vantrel::Buildings::Dyno);
    EXPECT_EQ(dyno->cameraPosition, engine::Vector3(5, 6, 7));
    // Comparing the whole list shows that the unmatched name is left out, not kept as a null
    // entry: two names go in, one pointer comes out.
    EXPECT_EQ(dyno->objectsToFade, std::vector<engine::GameObject*>{world.scene().Find("Dyno Roof")});
    EXPECT_NE(world.scene().Find("Vent")->GetComponent<vantrel::SteamClickHandle>(), nullptr);
}

}  // namespace
