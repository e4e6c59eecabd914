// The desktop's game-services client: achievements and leaderboard scores kept in the player's
// own preference store, beside the saved game, with the game's own screens to show them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/GameServicesClient.h"

namespace engine {

class PreferenceStore;
class World;

// Lives as long as its world (GameServices holds it) and reads the world's store on first use.
// The player is the one local user and is always signed in. Each record is one JSON text under a
// key of its own, written with its own store Save as soon as it changes, so an unlock survives a
// crash the moment it is answered; a change made while the store gathers a batch (a saved game
// posting its scores) goes with the batch's commit. A record that does not read is copied aside
// whole before anything is written over it; while no copy can be made, nothing is.
class LocalGameServices final : public GameServicesClient {
public:
    static constexpr std::u16string_view KEY_ACHIEVEMENTS = u"achievements";
    static constexpr std::u16string_view KEY_LEADERBOARDS = u"leaderboards";

    struct Progress {
        double progress = 0;     // 0–100, never falls
        std::string unlockedAt;  // ISO 8601 local time of completion; empty until complete
    };
    struct Best {
        std::int64_t score = 0;
        std::string postedAt;  // ISO 8601 local time the best score was posted
    };
    using AchievementRecord = std::map<std::string, Progress, std::less<>>;
    using LeaderboardRecord = std::map<std::string, Best, std::less<>>;

    // The records a store holds, read without changing it (for the terminal commands too). A
    // record that is absent is empty; one that is there but does not read is nullopt.
    static std::optional<AchievementRecord> ReadAchievements(const PreferenceStore& store);
    static std::optional<LeaderboardRecord> ReadLeaderboards(const PreferenceStore& store);
    static std::string ToJson(const AchievementRecord& record);
    static std::string ToJson(const LeaderboardRecord& record);

    explicit LocalGameServices(World& world);

    void Initialise(const Configuration& configuration) override { configuration_ = configuration; }
    void Authenticate(std::function<void(bool success)> done) override;
    bool authenticated() const override { return signedIn_; }
    void ReportProgress(const std::string& id, double progress,
                        std::function<void(bool success)> done) override;
    void ReportScore(const std::string& id, std::int64_t score,
                     std::function<void(bool success)> done) override;
    void LoadAchievements(std::function<void(bool success, std::vector<Achievement>)> done) override;
    void ShowScreen(Screen screen) override;

    // The game's screens, installed by the scene; without them ShowScreen only logs.
    void SetScreenOpener(std::function<void(Screen)> opener) { opener_ = std::move(opener); }
    const AchievementRecord& achievements();
    const LeaderboardRecord& leaderboards();

private:
    struct Kept {
        std::u16string_view key;
        bool read = false;      // the store has been read
        bool copyOwed = false;  // what the store held does not read and has no copy yet
    };
    void ReadStore();
    bool Writable(Kept& kept);
    bool Write(Kept& kept, const std::string& json);

    World* world_;
    Configuration configuration_;
    bool signedIn_ = false;
    std::function<void(Screen)> opener_;
    AchievementRecord achievements_;
    LeaderboardRecord leaderboards_;
    Kept achievementsKept_{KEY_ACHIEVEMENTS};
    Kept leaderboardsKept_{KEY_LEADERBOARDS};
};

}  // namespace engine
