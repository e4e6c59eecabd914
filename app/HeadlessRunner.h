// Runs the game without a window: a fixed 60 steps per game second.
#pragma once

#include <optional>

namespace engine {
class World;
}

namespace app {

class Bot;

// With `seconds`, runs that many game seconds as fast as the machine allows; without, runs in real
// time until SIGINT or SIGTERM. A bot, when given, plays every frame and prints its summary line
// after the game has saved. Returns the process exit code: 0, or 4 when the game's last save failed.
int RunHeadless(engine::World& world, std::optional<double> seconds, Bot* bot = nullptr);

}  // namespace app
