#include "services/NotificationController.h"

#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/StateController.h"
#include "engine/services/Notifications.h"
#include "services/LanguageController.h"
#include "services/PredictiveNotificationController.h"

namespace vantrel {

namespace {

constexpr double HOUR = 3600.0;
constexpr std::array<double, 3> DELAYS = {4 * HOUR, 23 * HOUR, 72 * HOUR};
constexpr int MAX_IDENTIFIER = 2147483646;

engine::NotificationScheduler& Scheduler(engine::World& world) {
    return engine::Notifications::Of(world).scheduler();
}

}  // namespace

// Whatever came due while the game was closed is shown once, as one summary; the rest is of no use
// to a player who is back.
void NotificationController::LateStart() {
    engine::NotificationScheduler& scheduler = Scheduler(world());
    scheduler.ShowDue();
    scheduler.CancelAll();
    FillTexts();
}

void NotificationController::OnApplicationPause(bool pause) {
    if (pause)
        ScheduleNotifications();
    else
        Scheduler(world()).CancelAll();
}

// Read again at every scheduling, so a language chosen since shows in the next notifications.
void NotificationController::FillTexts() {
    const LanguageController* language = LanguageController::Instance();
    if (language == nullptr) return;
    titles = {language->NOTIFY_TITLE1, language->NOTIFY_TITLE2, language->NOTIFY_TITLE3,
              language->NOTIFY_TITLE4};
    fronts = {language->NOTIFY_FRONT1, language->NOTIFY_FRONT2, language->NOTIFY_FRONT3,
              language->NOTIFY_FRONT4};
}

void NotificationController::ScheduleNotifications() {
    // Leaving twice with no return between (minimised, then quit) replaces what the first leaving
    // scheduled instead of adding to it; after a return or a launch there is nothing to cancel.
    Scheduler(world()).CancelAll();
    FillTexts();
    const MoneyController* ledger = MoneyController::Instance();
    const StateController* registry = StateController::Instance();
    if (ledger == nullptr || registry == nullptr || registry->Office == nullptr) return;
    const auto percent = static_cast<float>(registry->Office->CurrentBonus());
    const engine::DateTime now = world().clock().Now();
    // The welcome-back rule over an absence starting D ago: capped at a day, so the 72-hour
    // notification shows what the 23-hour one does, with one more hour.
    for (const double delay : DELAYS) {
        const engine::DateTime start = now.AddSeconds(-delay);
        SetStandardNotification(delay, ledger->CalculateIncome(start, ledger->rpps, percent),
                                ledger->CalculateIncome(start, ledger->mps, percent));
    }
    // --- Predictive notifications ---
    if (const PredictiveNotificationController* predictions = PredictiveNotificationController::Instance())
        predictions->ScheduleNotifications(*this);
    // --- end of predictive notifications ---
}

void NotificationController::SetStandardNotification(double delaySeconds, double rp, double money) {
    const LanguageController* language = LanguageController::Instance();
    if (language == nullptr) return;
    engine::Random& random = world().random();
    const std::string& title = titles[static_cast<size_t>(random.Range(0, 3))];
    const std::string& front = fronts[static_cast<size_t>(random.Range(0, 3))];
    const engine::Localization& texts = world().localization();
    const std::string rpText = Extensions::ToGoodString(rp, true);
    const std::string moneyText = Extensions::ToGoodString(money, true);
    std::string middle;
    if (rp != 0.0 && money != 0.0)
        middle = texts.Format(language->NOTIFY_MIDDLERPMONEY, rpText, moneyText);
    else if (rp != 0.0)
        middle = texts.Format(language->NOTIFY_MIDDLERP, rpText);
    else if (money != 0.0)
        middle = texts.Format(language->NOTIFY_MIDDLEMONEY, moneyText);
    else
        middle = language->NOTIFY_MIDDLENONE;
    const std::string back = middle == language->NOTIFY_MIDDLENONE ? std::string() : language->NOTIFY_BACK;
    SetNotification(delaySeconds, title, front + " " + middle + " " + back);
}

void NotificationController::SetNotification(double delaySeconds, const std::string& title,
                                             const std::string& text) {
    engine::LocalNotification notification;
    notification.identifier = world().random().Range(0, MAX_IDENTIFIER);
    notification.delaySeconds = delaySeconds;
    notification.title = title;
    notification.message = text;
    notification.ticker = "Vantrel";
    Scheduler(world()).Schedule(notification);
}

}  // namespace vantrel
