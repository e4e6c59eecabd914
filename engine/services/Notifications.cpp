/*
 * Hands the scheduler a reference to desktop_, so a desktop installed later still reaches it.
 */
#include "engine/services/Notifications.h"

#include "engine/core/World.h"

namespace engine {

Notifications::Notifications(World& world)
    : scheduler_(std::make_unique<LocalNotificationScheduler>(world, desktop_)) {}

Notifications& Notifications::Of(World& world) { return world.System<Notifications>(); }

}  // namespace engine
