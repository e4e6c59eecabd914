// `vantrel achievements` and `vantrel leaderboards`: what the player has unlocked and their best
// scores, read from the data folder without starting the game.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace app {

// Registers both subcommands. They hold the data folder's lock while they read, so they refuse to
// run beside a running game, and they change nothing in the store.
class GameServicesCommand {
public:
    GameServicesCommand(CLI::App& cli, const std::optional<std::string>& dataDir);
    bool chosen() const;
    // Returns the exit code: 0 printed, 1 the store could not be opened or its record read.
    int Run(std::ostream& out) const;

private:
    int Achievements(std::ostream& out) const;
    int Leaderboards(std::ostream& out) const;

    const std::optional<std::string>* dataDir_;
    CLI::App* achievements_ = nullptr;
    CLI::App* leaderboards_ = nullptr;
};

}  // namespace app
