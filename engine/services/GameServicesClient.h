// The game-services client the game talks to: sign-in, achievements, leaderboard scores and the
// client's own screens. The desktop's client keeps everything in the player's data folder
// (LocalGameServices); tests install a fake that answers on command.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Every request answers through its callback, at once or later; a client that never answers
// leaves the game waiting on nothing, since the game only ever reacts to answers.
class GameServicesClient {
public:
    struct Achievement {
        std::string id;
        bool completed = false;
    };
    struct Configuration {
        // Leaderboards that rank a lower score as better (a lap time); the others rank higher first.
        std::set<std::string> lowerIsBetter;
    };
    enum class Screen { Achievements, Leaderboards };

    GameServicesClient() = default;
    GameServicesClient(const GameServicesClient&) = delete;
    GameServicesClient& operator=(const GameServicesClient&) = delete;
    virtual ~GameServicesClient() = default;

    virtual void Initialise(const Configuration& configuration) = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual bool authenticated() const = 0;
    // progress is 0–100; 100 completes the achievement.
    virtual void ReportProgress(const std::string& id, double progress,
                                std::function<void(bool success)> done) = 0;
    virtual void ReportScore(const std::string& id, std::int64_t score,
                             std::function<void(bool success)> done) = 0;
    // success false: the list could not be had, and says nothing.
    virtual void LoadAchievements(std::function<void(bool success, std::vector<Achievement>)> done) = 0;
    virtual void ShowScreen(Screen screen) = 0;
};

}  // namespace engine
