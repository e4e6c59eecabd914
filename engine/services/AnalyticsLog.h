// The game's progress events as plain lines in a file of the player's data folder: nothing leaves
// the machine, and the player may read the file or delete it at any time.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// A system of the World. Each line is appended by opening the file, writing and closing it again,
// so a file deleted while the game runs is simply started anew by the next line. Until the app
// names a file (headless tests), the lines are only kept in memory.
class AnalyticsLog : public WorldSystem {
public:
    explicit AnalyticsLog(World& world) : world_(world) {}
    static AnalyticsLog& Of(World& world);

    void SetFile(std::filesystem::path file) { file_ = std::move(file); }
    const std::filesystem::path& file() const { return file_; }

    // One line: the local date-time, the event and what it carries.
    void Write(std::string_view event, std::string_view detail = {});

    // Every line written since the world began, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    World& world_;
    std::filesystem::path file_;
    std::vector<std::string> lines_;
    bool reportedFailure_ = false;
};

}  // namespace engine
