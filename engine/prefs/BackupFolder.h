// The folder of the saved game's backups in the player's data folder: files written whole or not
// at all, listed, read within a bound and removed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// A system of the World. Without a folder (headless tests, a run without a disk) there are no
// backups: List is empty and Write refuses. Names are plain file names the game makes
// ("backup-20261223-112656.json"); anything else (a separator, a leading dot) is refused, so a name
// can never reach outside the folder.
class BackupFolder : public WorldSystem {
public:
    explicit BackupFolder(World&) {}
    static BackupFolder& Of(World& world);

    // The app gives the data folder's backup folder; it is made on the first Write.
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::optional<std::filesystem::path>& folder() const { return folder_; }

    static bool IsPlainName(std::string_view name);

    // The names of the files that start with `prefix` and end with `suffix`, in name order.
    std::vector<std::string> List(std::string_view prefix, std::string_view suffix) const;
    // Writes the file under a temporary name, flushes it to the disk and only then gives it its
    // name (replacing one of the same name), so a crash leaves the old file or the new, whole.
    bool Write(std::string_view name, std::string_view text);
    // The file's text; nullopt when it cannot be read or is larger than `maxBytes`.
    std::optional<std::string> Read(std::string_view name, std::size_t maxBytes) const;
    bool Remove(std::string_view name);

private:
    std::optional<std::filesystem::path> folder_;
};

}  // namespace engine
