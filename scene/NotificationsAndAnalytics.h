// The local notifications of a player who has left and the analytics hooks with their local log.
#pragma once

namespace engine {
class World;
}

namespace scene {

// Adds the NotificationController and the PluginsController under the game's root object.
void BuildNotificationsAndAnalytics(engine::World& world);

}  // namespace scene
