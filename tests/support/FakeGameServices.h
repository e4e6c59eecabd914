// A game-services client that records every request and answers only when the test says so.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/GameServicesClient.h"

namespace testsupport {

// Sign-ins, loads and scores wait in separate queues until a test answers them, so it can look at
// the game while a request is still open.
class FakeGameServices final : public engine::GameServicesClient {
public:
    struct Score {
        std::string id;
        std::int64_t score;
    };
    std::vector<std::string> progressReports;  // ids reported complete, in order
    std::vector<Score> scores;
    std::vector<Screen> shown;
    int signIns = 0;
    int loads = 0;
    bool signedIn = false;

    // Answers the oldest pending sign-in.
    void AnswerSignIn(bool success) {
        // Needs at least one pending sign-in. The callback leaves the queue before it runs, so it
        // may ask to sign in again, and the flag is set first so that it sees the new state.
        auto done = std::move(pendingSignIns_.front());
        pendingSignIns_.erase(pendingSignIns_.begin());
        signedIn = success;
        done(success);
    }
    // Answers every pending load with `completed` (the ids marked complete).
    void AnswerLoads(bool success, const std::vector<std::string>& completed) {
        // Takes the whole queue first: a load requested from within a callback waits for the next
        // answer.
        auto pending = std::move(pendingLoads_);
        for (auto& done : pending) {
            // Built anew for each callback, because the list is moved into it.
            std::vector<Achievement> list;
            for (const std::string& id : completed) list.push_back({id, true});
            done(success, std::move(list));
        }
    }
    void AnswerScores(bool success) {
        auto pending = std::move(pendingScores_);
        for (auto& done : pending) done(success);
    }

    void Initialise(const Configuration&) override {}
    void Authenticate(std::function<void(bool)> done) override {
        ++signIns;
        pendingSignIns_.push_back(std::move(done));
    }
    bool authenticated() const override { return signedIn; }
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)>) override {
        // Partial progress is dropped, and the callback is not called at all.
        if (progress >= 100.0) progressReports.push_back(id);
    }
    void ReportScore(const std::string& id, std::int64_t score, std::function<void(bool)> done) override {
        scores.push_back({id, score});
        // The score is recorded either way, but an empty callback is not queued, since calling it
        // would throw std::bad_function_call.
        if (done) pendingScores_.push_back(std::move(done));
    }
    void LoadAchievements(std::function<void(bool, std::vector<Achievement>)> done) override {
        ++loads;
        pendingLoads_.push_back(std::move(done));
    }
    void ShowScreen(Screen screen) override { shown.push_back(screen); }

private:
    std::vector<std::function<void(bool)>> pendingSignIns_;
    std::vector<std::function<void(bool, std::vector<Achievement>)>> pendingLoads_;
    std::vector<std::function<void(bool)>> pendingScores_;
};

}  // namespace testsupport
