/*
 * Finds the "Game" object and hangs two new objects on it, each carrying one service component.
 */
#include "scene/NotificationsAndAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/NotificationController.h"
#include "services/PluginsController.h"

namespace scene {

void BuildNotificationsAndAnalytics(engine::World& world) {
    engine::Scene& objects = world.scene();
    engine::GameObject* root = objects.Find("Game");
    // Without a "Game" object the parent is null, and both objects are still requested.
    engine::Transform* parent = root != nullptr ? &root->transform() : nullptr;
    objects.CreateObject("NotificationController", parent).AddComponent<vantrel::NotificationController>();
    objects.CreateObject("PluginsController", parent).AddComponent<vantrel::PluginsController>();
}

}  // namespace scene
