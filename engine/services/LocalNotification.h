// One notification the game asks the desktop to show some time from now.
#pragma once

#include <string>

#include "engine/render/Color.h"

namespace engine {

// A plain record handed to a NotificationScheduler; the scheduler keeps its own copy.
struct LocalNotification {
    int identifier = 0;
    double delaySeconds = 0.0;  // from the moment it is scheduled until it is shown
    std::string title;
    std::string message;
    std::string ticker;  // the short line a desktop may show in its status area
    bool sound = true;
    bool vibration = true;
    bool light = true;
    std::string smallIcon = "message";
    Color smallIconColor{0.65f, 0.65f, 0.65f, 1.0f};
    std::string largeIcon = "app_icon";
};

}  // namespace engine
