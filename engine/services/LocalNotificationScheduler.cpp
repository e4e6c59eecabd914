#include "engine/services/LocalNotificationScheduler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/core/World.h"

namespace engine {

namespace {

nlohmann::json ToJson(const LocalNotificationScheduler::Pending& p) {
    return {{"id", p.notification.identifier},
            {"due", p.due.ToIso8601()},
            {"title", p.notification.title},
            {"message", p.notification.message},
            {"ticker", p.notification.ticker}};
}

// Only what a desktop shows is kept; the rest of a notification is the same for every one.
std::optional<LocalNotificationScheduler::Pending> FromJson(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto due = DateTime::ParseIso8601(entry.value("due", std::string()));
    if (!due) return std::nullopt;
    LocalNotificationScheduler::Pending p{{}, *due};
    p.notification.identifier = entry.value("id", 0);
    p.notification.title = entry.value("title", std::string());
    p.notification.message = entry.value("message", std::string());
    p.notification.ticker = entry.value("ticker", std::string());
    return p;
}

}  // namespace

LocalNotificationScheduler::LocalNotificationScheduler(World& world, const Desktop& desktop)
    : world_(world), desktop_(desktop) {}

const std::vector<LocalNotificationScheduler::Pending>& LocalNotificationScheduler::pending() {
    Load();
    return pending_;
}

// Read once, on first use: the store is installed after the world is made, before the game starts.
void LocalNotificationScheduler::Load() {
    if (loaded_) return;
    loaded_ = true;
    const std::u16string text = world_.prefs().GetString(STORE_KEY);
    if (text.empty()) return;
    const nlohmann::json list = nlohmann::json::parse(Utf16ToUtf8(text), nullptr, false);
    if (!list.is_array()) {
        Log::Line("NOTIFICATIONS - the pending notifications could not be read; none kept");
        return;
    }
    for (const nlohmann::json& entry : list)
        if (auto p = FromJson(entry)) pending_.push_back(std::move(*p));
}

// Saved at once: the game may be closed or killed any time after it went to the background. The
// store's Save also makes any other change still pending permanent, which only ever helps.
void LocalNotificationScheduler::Keep() {
    PreferenceStore& store = world_.prefs();
    if (pending_.empty()) {
        if (!store.HasKey(STORE_KEY)) return;
        store.DeleteKey(STORE_KEY);
    } else {
        nlohmann::json list = nlohmann::json::array();
        for (const Pending& p : pending_) list.push_back(ToJson(p));
        store.SetString(STORE_KEY, Utf8ToUtf16(list.dump()));
    }
    if (!store.Save()) Log::Line("NOTIFICATIONS - not saved: " + store.saveProblem());
}

void LocalNotificationScheduler::Schedule(const LocalNotification& notification) {
    Load();
    pending_.push_back({notification, world_.clock().Now().AddSeconds(notification.delaySeconds)});
    Keep();
}

void LocalNotificationScheduler::CancelAll() {
    Load();
    pending_.clear();
    Keep();
}

void LocalNotificationScheduler::ShowDue() {
    Load();
    const DateTime now = world_.clock().Now();
    const auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                              [now](const Pending& p) { return p.due <= now; });
    const auto dueCount = notDue - pending_.begin();
    if (dueCount == 0) return;
    const auto last = std::max_element(pending_.begin(), notDue,
                                       [](const Pending& a, const Pending& b) { return a.due < b.due; });
    const LocalNotification shown = last->notification;
    pending_.erase(pending_.begin(), notDue);
    Keep();
    Log::Line("NOTIFICATION - " + shown.title + " (" + std::to_string(dueCount) + " came due)");
    if (desktop_) desktop_(shown);
}

}  // namespace engine
