// Notifications that look ahead for a player who has left: the moment the income while away pays
// for the next thing on sale, and the moment it stops at its one-day cap. Each is an option the
// player turns on; both start off, so the game notifies as it always has until they do.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class Toggle;
}

namespace vantrel {

class NotificationController;

// One behaviour in the game scene, reached through Instance(); lives for the whole run. Its
// options are kept in the preference store under keys of their own beside the saved game, so
// neither a reset nor a loaded record changes them; each setter stores its option at once. It
// schedules nothing itself: the notification controller asks it to add its notifications to the
// ones it schedules when the game is left.
class PredictiveNotificationController final : public engine::Behaviour {
public:
    static PredictiveNotificationController* Instance() {
        return engine::Instance<PredictiveNotificationController>();
    }

    static constexpr std::u16string_view CAN_AFFORD_KEY = u"notifyCanAfford";
    static constexpr std::u16string_view EARNINGS_FULL_KEY = u"notifyEarningsFull";
    static constexpr std::string_view AFFORD_TITLE_KEY = "Predict.AffordTitle";
    static constexpr std::string_view AFFORD_PART_KEY = "Predict.AffordPart";
    static constexpr std::string_view AFFORD_BUILDING_KEY = "Predict.AffordBuilding";
    static constexpr std::string_view AFFORD_SPONSOR_KEY = "Predict.AffordSponsor";
    static constexpr std::string_view AFFORD_SPECIALIST_KEY = "Predict.AffordSpecialist";
    static constexpr std::string_view FULL_TITLE_KEY = "Predict.FullTitle";
    static constexpr std::string_view FULL_TEXT_KEY = "Predict.FullText";
    // Every text the notifications read through the lookup (the toggles bind their own labels).
    static constexpr std::array<std::string_view, 7> TEXT_KEYS = {
        AFFORD_TITLE_KEY,    FULL_TITLE_KEY,     FULL_TEXT_KEY,        AFFORD_PART_KEY,
        AFFORD_BUILDING_KEY, AFFORD_SPONSOR_KEY, AFFORD_SPECIALIST_KEY};

    bool canAfford() const { return canAfford_; }
    bool earningsFull() const { return earningsFull_; }
    // Each stores its option at once and puts it on its toggle without running the toggle's action.
    void SetCanAfford(bool on);
    void SetEarningsFull(bool on);

    // The options panel's toggles; scene, either may be absent.
    engine::Toggle* CanAffordOption = nullptr;
    engine::Toggle* EarningsFullOption = nullptr;

    // The first item on sale that the income while away will pay for, and when.
    struct Forecast {
        double delaySeconds = 0.0;
        std::string message;
    };
    // Items already affordable are left out: the player could buy them before leaving. Items of
    // both currencies compete, so "first" is the soonest; within one currency that is the cheapest.
    std::optional<Forecast> FirstAffordable() const;

    // Adds the predictions the player chose to the notifications being scheduled now.
    void ScheduleNotifications(NotificationController& notifications) const;

protected:
    // Before the options panel can first open.
    void Start() override;

private:
    void Load();
    void Store(std::u16string_view key, bool on);
    void ShowOnToggles() const;

    bool canAfford_ = false;
    bool earningsFull_ = false;
};

}  // namespace vantrel
