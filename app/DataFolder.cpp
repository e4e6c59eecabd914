#include "app/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/prefs/DataFolderLock.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace app {

namespace fs = std::filesystem;

std::optional<fs::path> ResolveDataFolder(const std::optional<std::string>& fromCommandLine) {
    if (fromCommandLine) return fs::path(*fromCommandLine);
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "vantrel";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return fs::path(home) / ".local" / "share" / "vantrel";
    return std::nullopt;
}

std::string PrepareDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder))
        return "cannot create the data folder " + folder.string() + ": " +
               (error ? error.message() : "a file of that name is in the way");
    // A probe file tells more than permission bits: it catches read-only mounts and full quotas.
    std::string probe = (folder / ".write-test-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) return "the data folder " + folder.string() + " is not writable";
    close(fd);
    unlink(probe.c_str());
    return {};
}

int RunInDataFolder(const std::optional<std::string>& fromCommandLine,
                    const std::function<int(const fs::path&)>& body) {
    constexpr int kExitFailure = 1;
    constexpr int kExitAlreadyRunning = 3;
    const auto folder = ResolveDataFolder(fromCommandLine);
    if (!folder) {
        engine::Log::Warning("vantrel: no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
        return kExitFailure;
    }
    if (const std::string problem = PrepareDataFolder(*folder); !problem.empty()) {
        engine::Log::Warning("vantrel: " + problem);
        return kExitFailure;
    }
    // Held throughout: two programs writing one store would overwrite each other's saves.
    const engine::DataFolderLock lock = engine::DataFolderLock::Acquire(*folder);
    if (lock.state() == engine::DataFolderLock::State::HeldByAnother) {
        engine::Log::Warning("Vantrel is already running with this data folder");
        return kExitAlreadyRunning;
    }
    if (!lock.held()) {
        engine::Log::Warning("vantrel: " + lock.problem());
        return kExitFailure;
    }
    return body(*folder);
}

}  // namespace app
