// The desktop's notification service on the session bus (org.freedesktop.Notifications).
#pragma once

#include <string>

#include "engine/services/LocalNotification.h"

struct DBusConnection;

namespace engine::dbus {

// Lives as long as the window. Connects to the session bus on the first notification and keeps the
// connection. A desktop without a session bus or without a notification service is not an error:
// Show answers false and one log line says so, the first time only.
class DbusNotifier {
public:
    // `appName` is the sender the desktop shows, `icon` a themed icon name or a file path.
    DbusNotifier(std::string appName, std::string icon);
    DbusNotifier(const DbusNotifier&) = delete;
    DbusNotifier& operator=(const DbusNotifier&) = delete;
    ~DbusNotifier();

    bool Show(const LocalNotification& notification);

    // The session bus address from the environment, or the per-user socket when that exists; empty
    // when there is none. Never one that would make the library start a bus of its own.
    static std::string SessionBusAddress();

private:
    bool Connect();
    void ReportOnce(const std::string& why);

    std::string appName_;
    std::string icon_;
    DBusConnection* connection_ = nullptr;
    bool reported_ = false;
};

}  // namespace engine::dbus
