// The world's local notification service: the scheduler the game talks to and the desktop that shows.
#pragma once

#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/services/LocalNotificationScheduler.h"

namespace engine {

class World;

// A system of the World. By default the scheduler is the local one over the world's store; tests
// install a fake. The window backend installs the desktop's notification service and, while the
// game is minimised and frames stand still, calls Pump so that what comes due is shown on time.
class Notifications : public WorldSystem {
public:
    explicit Notifications(World& world);
    static Notifications& Of(World& world);

    NotificationScheduler& scheduler() { return *scheduler_; }
    void SetScheduler(std::unique_ptr<NotificationScheduler> scheduler) { scheduler_ = std::move(scheduler); }

    // --- for backends ---
    void SetDesktop(LocalNotificationScheduler::Desktop desktop) { desktop_ = std::move(desktop); }
    void Pump() { scheduler_->ShowDue(); }

private:
    LocalNotificationScheduler::Desktop desktop_;  // before the scheduler, which refers to it
    std::unique_ptr<NotificationScheduler> scheduler_;
};

}  // namespace engine
