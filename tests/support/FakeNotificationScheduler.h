// A notification scheduler that only records what the game asked of it, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/services/NotificationScheduler.h"

namespace testsupport {

class FakeNotificationScheduler final : public engine::NotificationScheduler {
public:
    void Schedule(const engine::LocalNotification& notification) override {
        scheduled.push_back(notification);
        calls.push_back("Schedule");
    }
    void CancelAll() override {
        scheduled.clear();
        calls.push_back("CancelAll");
    }
    void ShowDue() override { calls.push_back("ShowDue"); }

    std::vector<engine::LocalNotification> scheduled;  // pending: cleared by CancelAll
    std::vector<std::string> calls;
};

}  // namespace testsupport
