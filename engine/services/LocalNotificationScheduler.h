// The desktop's notification scheduler: pending notifications kept in the player's store, shown by
// whatever desktop service the backend installs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/services/NotificationScheduler.h"

namespace engine {

class World;

// Owned by the world's Notifications system. Pending notifications carry the date-time they come
// due and live in the preference store under one key, saved at every change, so that those
// scheduled when the game quits are still known at its next start. A store holding something
// unreadable under that key counts as holding nothing.
class LocalNotificationScheduler final : public NotificationScheduler {
public:
    // Hands one notification to the desktop; false when nothing could show it.
    using Desktop = std::function<bool(const LocalNotification& notification)>;

    // `desktop` belongs to the caller and may stay empty: the notification is then only logged.
    LocalNotificationScheduler(World& world, const Desktop& desktop);

    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void ShowDue() override;

    // The store's key of the pending notifications.
    static constexpr char16_t STORE_KEY[] = u"notifications";

    struct Pending {
        LocalNotification notification;
        DateTime due;
    };
    const std::vector<Pending>& pending();

private:
    void Load();
    void Keep();

    World& world_;
    const Desktop& desktop_;
    std::vector<Pending> pending_;
    bool loaded_ = false;
};

}  // namespace engine
