// What the game may ask of a local notification service: show a text after a delay, forget them all.
#pragma once

#include "engine/services/LocalNotification.h"

namespace engine {

// The game never tells one pending notification from another: it schedules a few when it is left
// and cancels every one when it is back, so there is no cancelling by identifier.
class NotificationScheduler {
public:
    NotificationScheduler() = default;
    NotificationScheduler(const NotificationScheduler&) = delete;
    NotificationScheduler& operator=(const NotificationScheduler&) = delete;
    virtual ~NotificationScheduler() = default;

    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    // Shows what has come due and is not shown yet, and forgets it. When several came due while no
    // one could see them (the game was closed, the machine asleep) they make one notification, never
    // a burst: the one due last, whose earnings include the others'.
    virtual void ShowDue() = 0;
};

}  // namespace engine
