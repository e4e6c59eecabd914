// The local notifications of a player who has left: what the team will have earned after 4 hours,
// 23 hours and 3 days away, scheduled when the game is left and cancelled when it is back.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. It talks to
// the world's notification scheduler (engine::Notifications), which a test may replace by a fake.
class NotificationController final : public engine::Behaviour {
public:
    static NotificationController* Instance() { return engine::Instance<NotificationController>(); }

    std::array<std::string, 4> titles;  // NOTIFY_TITLE1..4, refilled at every scheduling
    std::array<std::string, 4> fronts;  // NOTIFY_FRONT1..4

    // Three notifications, one for each absence, with the earnings the welcome-back rule would pay.
    void ScheduleNotifications();
    // A title and a text of random pieces around the two amounts.
    void SetStandardNotification(double delaySeconds, double rp, double money);
    void SetNotification(double delaySeconds, const std::string& title, const std::string& text);

protected:
    void LateStart() override;
    void OnApplicationPause(bool pause) override;

private:
    void FillTexts();
};

}  // namespace vantrel
