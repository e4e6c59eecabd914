// Automatic backups of the saved game: every hour of play a copy in the data folder's backups,
// the newest 24 kept, each a file `vantrel save import` takes as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/World.h"
#include "flow/RecordJson.h"

namespace vantrel {

// One behaviour in the game scene, reached through Instance(). Writes nothing where the world has
// no backup folder (headless tests, unless they give one).
class SaveBackups final : public engine::Behaviour {
public:
    static SaveBackups* Instance() { return engine::Instance<SaveBackups>(); }

    static constexpr int KEEP = 24;
    static constexpr std::string_view PREFIX = "backup-";
    static constexpr std::string_view SUFFIX = ".json";

    double interval = 3600.0;  // game seconds between two backups

    // The game as it stands, saved first, as the export's JSON; nullopt (with `problem`) before
    // the load or when the store holds no record.
    std::optional<record::Json> CurrentGame(std::string& problem);

    // Saves the game and writes it as a new backup named after the clock, then removes the oldest
    // beyond KEEP. False when nothing could be written.
    bool MakeBackup();
    // The backups there are, newest first.
    std::vector<std::string> Names() const;
    std::optional<std::string> Read(std::string_view name) const;
    // When a backup was made, read off its name.
    static std::optional<engine::DateTime> MadeAt(std::string_view name);

protected:
    void Start() override;

private:
    engine::Routine Hourly();
};

}  // namespace vantrel
