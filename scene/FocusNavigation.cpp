/*
 * Creates one focus navigator object under the "Game" root, which has to be in the scene before
 * this runs.
 */
#include "scene/FocusNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "interaction/FocusNavigator.h"

namespace scene {

void AddFocusNavigation(engine::World& world) {
    engine::Scene& objects = world.scene();
    objects.CreateObject("FocusNavigator", &objects.Find("Game")->transform())
        .AddComponent<vantrel::FocusNavigator>();
}

}  // namespace scene
