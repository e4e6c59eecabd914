/*
 * Keeps achievements and leaderboard bests in memory as the working copy of two JSON records in
 * the world's preference store. Each report first makes sure the store has been read, changes a
 * copy of the record, writes that copy, and adopts it only once the save has succeeded, so memory
 * does not run ahead of what was saved. The two records are read, copied aside and written
 * independently, so trouble with one leaves the other usable. Reports answer false until
 * Authenticate has been called, and Initialise has to come before scores on boards where lower is
 * better, which otherwise rank higher first.
 */
#include "engine/services/LocalGameServices.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// The record's JSON when the store holds one; a discarded value when it holds one that is no
// JSON object; null when it holds none.
Json StoredJson(const PreferenceStore& store, std::u16string_view key) {
    // Null stands only for an absent key: a stored text of "null" parses to null too, but is no
    // object and so comes back discarded.
    if (!store.HasKey(key)) return nullptr;
    // The false turns parse exceptions off, so broken text gives a discarded value instead of
    // throwing.
    Json json = Json::parse(Utf16ToUtf8(store.GetString(key)), nullptr, false);
    return json.is_object() ? json : Json(Json::value_t::discarded);
}

// A missing member passes, since the readers then take an empty text. One of another type must be
// refused here, because value() throws on a type it cannot convert.
bool IsText(const Json& entry, const char* member) {
    return !entry.contains(member) || entry[member].is_string();
}

}  // namespace

std::optional<LocalGameServices::AchievementRecord> LocalGameServices::ReadAchievements(
    const PreferenceStore& store) {
    const Json json = StoredJson(store, KEY_ACHIEVEMENTS);
    if (json.is_null()) return AchievementRecord{};
    if (json.is_discarded()) return std::nullopt;
    AchievementRecord record;
    for (const auto& [id, entry] : json.items()) {
        // One bad entry rejects the whole record. Skipping it would lose it for good at the next
        // write, while nullopt makes ReadStore ask for a copy first. The contains tests come
        // before the lookups because operator[] on a const object needs the key to exist.
        if (!entry.is_object() || !entry.contains("progress") || !entry["progress"].is_number() ||
            !IsText(entry, "unlockedAt"))
            return std::nullopt;
        const double progress = entry["progress"].get<double>();
        if (!(progress >= 0.0 && progress <= 100.0)) return std::nullopt;
        record[id] = Progress{progress, entry.value("unlockedAt", "")};
    }
    return record;
}

std::optional<LocalGameServices::LeaderboardRecord> LocalGameServices::ReadLeaderboards(
    const PreferenceStore& store) {
    const Json json = StoredJson(store, KEY_LEADERBOARDS);
    if (json.is_null()) return LeaderboardRecord{};
    if (json.is_discarded()) return std::nullopt;
    LeaderboardRecord record;
    for (const auto& [id, entry] : json.items()) {
        // Only whole numbers count as scores: 12 is read, while 12.0 parses as a floating-point
        // number and makes the record unreadable.
        if (!entry.is_object() || !entry.contains("best") || !entry["best"].is_number_integer() ||
            !IsText(entry, "postedAt"))
            return std::nullopt;
        record[id] = Best{entry["best"].get<std::int64_t>(), entry.value("postedAt", "")};
    }
    return record;
}

std::string LocalGameServices::ToJson(const AchievementRecord& record) {
    Json json = Json::object();
    for (const auto& [id, entry] : record) {
        Json member = {{"progress", entry.progress}};
        // Left out while empty, which ReadAchievements reads back as empty: progress 40 is stored
        // with no unlockedAt member.
        if (!entry.unlockedAt.empty()) member["unlockedAt"] = entry.unlockedAt;
        json[id] = std::move(member);
    }
    return json.dump();
}

std::string LocalGameServices::ToJson(const LeaderboardRecord& record) {
    Json json = Json::object();
    for (const auto& [id, entry] : record) json[id] = {{"best", entry.score}, {"postedAt", entry.postedAt}};
    return json.dump();
}

LocalGameServices::LocalGameServices(World& world) : world_(&world) {}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    signedIn_ = true;
    if (done) done(true);
}

void LocalGameServices::ReportProgress(const std::string& id, double progress,
                                       std::function<void(bool)> done) {
    // Has to come before Writable, which can only tell whether a copy is owed once the record has
    // been read.
    ReadStore();
    bool worked = false;
    // Infinities and NaN are refused here, since clamp would pass a NaN through. Writable stands
    // last so that a report refused for another reason does not try to make a copy.
    if (signedIn_ && std::isfinite(progress) && Writable(achievementsKept_)) {
        AchievementRecord changed = achievements_;
        // An id not seen before starts at progress 0 with no unlock time. With 40 kept, a report
        // of 30 leaves 40, and one of 250 is clamped to 100 and stamps the time.
        Progress& entry = changed[id];
        // Progress never goes back, and the first completion keeps its time.
        entry.progress = std::max(entry.progress, std::clamp(progress, 0.0, 100.0));
        if (entry.progress >= 100.0 && entry.unlockedAt.empty())
            entry.unlockedAt = world_->clock().Now().ToIso8601();
        worked = Write(achievementsKept_, ToJson(changed));
        if (worked) achievements_ = std::move(changed);
    }
    // Called last, when the record is settled, so a callback that reports again or reads the
    // achievements sees the outcome.
    if (done) done(worked);
}

void LocalGameServices::ReportScore(const std::string& id, std::int64_t score,
                                    std::function<void(bool)> done) {
    ReadStore();
    bool worked = false;
    if (signedIn_ && Writable(leaderboardsKept_)) {
        const auto it = leaderboards_.find(id);
        const bool lowerFirst = configuration_.lowerIsBetter.contains(id);
        // The first score of a board is always its best. A tie is not better and keeps the earlier
        // time: with 90 kept, 85 wins only where lower is better, and another 90 wins nowhere.
        const bool better =
            it == leaderboards_.end() || (lowerFirst ? score < it->second.score : score > it->second.score);
        // A score that is not a new best is taken and changes nothing, as on any leaderboard.
        worked = true;
        if (better) {
            LeaderboardRecord changed = leaderboards_;
            changed[id] = Best{score, world_->clock().Now().ToIso8601()};
            worked = Write(leaderboardsKept_, ToJson(changed));
            if (worked) leaderboards_ = std::move(changed);
        }
    }
    if (done) done(worked);
}

void LocalGameServices::LoadAchievements(std::function<void(bool, std::vector<Achievement>)> done) {
    ReadStore();
    std::vector<Achievement> list;
    for (const auto& [id, entry] : achievements_) list.push_back({id, entry.progress >= 100.0});
    // Until sign-in the list still goes out, but with success false, which tells the caller to
    // disregard it.
    if (done) done(signedIn_, std::move(list));
}

void LocalGameServices::ShowScreen(Screen screen) {
    if (opener_)
        opener_(screen);
    else
        Log::Line("Game services: no screen to show");
}

// The reference is to the live record, so later successful reports show through it, and iterators
// into it do not outlast such a report.
const LocalGameServices::AchievementRecord& LocalGameServices::achievements() {
    ReadStore();
    return achievements_;
}

const LocalGameServices::LeaderboardRecord& LocalGameServices::leaderboards() {
    ReadStore();
    return leaderboards_;
}

// On first use rather than at construction: the app installs the player's store after the world,
// and with it its systems, are made.
void LocalGameServices::ReadStore() {
    const PreferenceStore& store = world_->prefs();
    const auto readOnce = [&](Kept& kept, auto read, auto& into) {
        if (kept.read) return;
        // Set before the read is tried, so an unreadable record is not parsed again and stays
        // empty in memory.
        kept.read = true;
        if (auto record = read(store)) {
            into = std::move(*record);
            return;
        }
        kept.copyOwed = true;
        // Tries the copy at once, even if nothing is ever reported. The result can be ignored
        // because copyOwed stays set on failure, and the next report tries again.
        Writable(kept);
    };
    readOnce(achievementsKept_, ReadAchievements, achievements_);
    readOnce(leaderboardsKept_, ReadLeaderboards, leaderboards_);
}

bool LocalGameServices::Writable(Kept& kept) {
    if (!kept.copyOwed) return true;
    const std::string name = Utf16ToUtf8(kept.key);
    const std::filesystem::path copy = world_->prefs().CopyAside(name + "-unreadable", world_->clock().Now());
    if (copy.empty()) {
        Log::Warning("vantrel: the " + name +
                     " record could not be read nor copied aside; it is kept as it " +
                     "is and nothing new is written to it until a copy can be made");
        return false;
    }
    // Cleared only after the copy exists; from here on Write may replace the unreadable text.
    kept.copyOwed = false;
    Log::Warning("vantrel: the " + name + " record could not be read; the store was copied to " +
                 copy.string() + ", and " + name + " start over");
    return true;
}

bool LocalGameServices::Write(Kept& kept, const std::string& json) {
    PreferenceStore& store = world_->prefs();
    store.SetString(kept.key, Utf8ToUtf16(json));
    if (store.Save()) return true;
    Log::Line("Game services: " + Utf16ToUtf8(kept.key) + " not saved: " + store.saveProblem());
    return false;
}

}  // namespace engine
