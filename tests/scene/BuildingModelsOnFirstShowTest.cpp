// The buildings' models that are hidden at the start (every model after the first) make their
// meshes when they are first drawn: until then their objects are all there, found by name and faded
// with their building, but hold no vertex arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "interaction/ClickHandle.h"
#include "scene/SceneNames.h"
#include "tests/support/GameWorld.h"
#include "ui/BuildingModelController.h"

namespace {

namespace names = scene::names;

// Starts a whole game, then compares three facts about a model's renderers: whether the mesh holds
// indices, whether meshPending() is still true, and whether the frame's draw list carries the
// mesh. StartedGame owns the world, and its Renderers gathers an object's renderers by the
// recursive walk here, parent before children. ShowGarageModel switches a model on and then builds
// a draw list, and the tests expect that model's meshes only after it returns. Each test starts
// its own game, so none depends on what another has shown.
void CollectRenderers(engine::GameObject& object, std::vector<engine::MeshRenderer*>& found) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) found.push_back(renderer);
    for (engine::Transform* child : object.transform().children()) CollectRenderers(child->gameObject(), found);
}

// StartUp runs in the constructor, so every lookup below works on a game that has already started.
struct StartedGame {
    testsupport::GameWorld game;
    StartedGame() { game.StartUp(); }

    // Throws instead of returning null, so callers can use the reference at once and a wrong name
    // fails the test with that name in the message.
    engine::GameObject& Find(const std::string& name) {
        engine::GameObject* object = game.world.scene().Find(name);
        if (object == nullptr) throw std::runtime_error("no object " + name);
        return *object;
    }
    // An object without renderers gives an empty list, and a loop over that checks nothing, so a
    // caller that relies on the loop should first assert that the list is not empty.
    std::vector<engine::MeshRenderer*> Renderers(const std::string& name) {
        std::vector<engine::MeshRenderer*> found;
        CollectRenderers(Find(name), found);
        return found;
    }
    // Shows garage model `model` at once, as a loaded game does, and builds one drawn frame's list.
    void ShowGarageModel(int model, engine::DrawList& list) {
        auto& models = *vantrel::BuildingModelController::Instance();
        // Object names count models from 1 while this call takes one less, so model 3 is passed as
        // 2.
        models.turnOnOff(models.garages, model - 1, true, vantrel::Buildings::Garage);
        // Built after the switch, so that the list can already hold the model just shown.
        list.Build(game.world, *engine::Camera::Main());
    }
};

// Compares mesh addresses, not contents, and accepts either pass, since a part may be opaque or
// see-through.
bool Drawn(const engine::DrawList& list, const engine::Mesh* mesh) {
    const auto is = [mesh](const engine::DrawItem& item) { return item.mesh == mesh; };
    return std::ranges::any_of(list.opaque(), is) || std::ranges::any_of(list.transparent(), is);
}

TEST(BuildingModelsOnFirstShow, OnlyTheFirstModelsHoldMeshesBeforeAnythingIsDrawn) {
    StartedGame started;
    for (size_t building = 0; building < names::kBuildings.size(); ++building) {
        for (int model = 1; model <= names::kModels; ++model) {
            const std::string name = names::ModelName(building, model);
            const auto renderers = started.Renderers(name);
            // Without this the loop below would pass on an empty list.
            ASSERT_FALSE(renderers.empty()) << name << " has its objects from the start";
            for (const engine::MeshRenderer* renderer : renderers) {
                const std::string& part = renderer->gameObject().name();
                // A mesh object with no indices counts as not made, just like a null pointer.
                const bool made = renderer->mesh != nullptr && !renderer->mesh->indices.empty();
                EXPECT_EQ(made, model == 1) << part;
                EXPECT_EQ(renderer->meshPending(), model != 1) << part << ": made only when first shown";
            }
        }
    }
}

TEST(BuildingModelsOnFirstShow, AModelShownIsMadeAndDrawnInThatFrameWithItsInteriorAndTheOthersWait) {
    StartedGame started;
    engine::DrawList list;
    started.ShowGarageModel(3, list);
    for (const engine::MeshRenderer* renderer : started.Renderers(names::ModelName(0, 3))) {
        const std::string& part = renderer->gameObject().name();
        ASSERT_TRUE(renderer->mesh != nullptr && !renderer->mesh->indices.empty()) << part;
        EXPECT_TRUE(Drawn(list, renderer->mesh.get())) << part << " is drawn the frame it is made";
    }
    EXPECT_TRUE(Drawn(list, started.Find("Garage Model 3 Props").GetComponent<engine::MeshRenderer>()->mesh.get()))
        << "the interior, seen through the door and on a visit";
    // Model 1 is left out because its meshes exist from the start.
    for (const int other : {2, 4, 5, 6})
        for (const engine::MeshRenderer* renderer : started.Renderers(names::ModelName(0, other)))
            EXPECT_TRUE(renderer->meshPending()) << renderer->gameObject().name() << " was never shown";
    // The same model number in another building, which would fail if showing a model made meshes
    // by number alone.
    for (const engine::MeshRenderer* renderer : started.Renderers(names::ModelName(3, 3)))
        EXPECT_TRUE(renderer->meshPending()) << renderer->gameObject().name() << ": another building";
}

// The tap handler's fade finds the shell of a model not yet made by name and sees it through its
// own material; the mesh made later is drawn with that material, see-through.
TEST(BuildingModelsOnFirstShow, AShellNotYetMadeIsFoundFadedAndDrawnFadedOnceShown) {
    StartedGame started;
    engine::GameObject& roof = started.Find("Garage Model 3 Roof");
    auto* renderer = roof.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->meshPending());
    const auto* handle = started.Find(names::kGarage).GetComponent<vantrel::ClickHandle>();
    ASSERT_NE(handle, nullptr);
    EXPECT_NE(std::ranges::find(handle->objectsToFade, &roof), handle->objectsToFade.end());
    // Set while the mesh is still pending. If making the mesh gave the renderer a new material,
    // the 0.3 would be lost and the search of the see-through list below would fail.
    renderer->material().SetFloat(engine::Material::kOpacity, 0.3f);
    engine::DrawList list;
    started.ShowGarageModel(3, list);
    ASSERT_NE(renderer->mesh, nullptr);
    const auto drawn = std::ranges::find_if(
        list.transparent(), [renderer](const engine::DrawItem& item) { return item.mesh == renderer->mesh.get(); });
    ASSERT_NE(drawn, list.transparent().end()) << "drawn in the see-through pass";
    EXPECT_EQ(drawn->material, renderer->sharedMaterial.get());
}

}  // namespace
