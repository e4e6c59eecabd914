/*
 * Works out which folder holds the saves, proves it usable, locks it and opens the store inside.
 * RunInDataFolder chains the first steps, and each one that fails logs one line and returns an
 * exit code before the next begins. OpenStore is meant to be called from the body it runs: it may
 * move the store's file aside, which must not happen without the lock.
 */
#include "app/DataFolder.h"

#include "app/ExitCodes.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/StoreSalvage.h"

#include <unistd.h>
#include <cstdlib>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

// A link whose target is gone, on the way to the folder: creating the folder would fail with
// "File exists", which tells the player nothing. Empty when there is none.
std::string DanglingLink(const fs::path& folder) {
    std::error_code error;
    // Climbs from the folder towards the root and stops at the first path that exists. exists()
    // follows links while symlink_status() looks at the link itself, so a link that fails the
    // first test and passes the second has lost its target. For /a/link/saves with a dead /a/link,
    // the first round finds nothing and the second finds the link.
    for (fs::path p = folder; !p.empty(); p = p.parent_path()) {
        if (fs::exists(p, error)) return {};
        if (fs::is_symlink(fs::symlink_status(p, error))) {
            const fs::path target = fs::read_symlink(p, error);
            const std::string link =
                p == folder ? "the data folder " + folder.string()
                            : "the data folder " + folder.string() + " is inside " + p.string() + ", which";
            return link + " is a link to " + target.string() + ", which does not exist";
        }
        // The root is its own parent, so an absolute path would loop forever without this; a
        // relative one ends when its parent is empty.
        if (p == p.parent_path()) break;
    }
    return {};
}

}  // namespace

std::optional<fs::path> ResolveDataFolder(const std::optional<std::string>& fromCommandLine) {
    if (fromCommandLine) return fs::path(*fromCommandLine);
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "vantrel";
    // An empty HOME counts as unset, or the saves would land in .local/share under the current
    // directory.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return fs::path(home) / ".local" / "share" / "vantrel";
    return std::nullopt;
}

std::string PrepareDataFolder(const fs::path& folder) {
    if (std::string link = DanglingLink(folder); !link.empty()) return link;
    std::error_code error;
    // A folder that is already there is no error, so the error code is tested and not the returned
    // bool.
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder))
        return "cannot create the data folder " + folder.string() + ": " +
               (error ? error.message() : "a file of that name is in the way");
    // A probe file tells more than permission bits: it catches read-only mounts and full quotas.
    std::string probe = (folder / ".write-test-XXXXXX").string();
    // mkstemp writes the name it picked over the six X's, so probe must be a writable string, and
    // it then holds the name to unlink.
    const int fd = mkstemp(probe.data());
    if (fd < 0) return "the data folder " + folder.string() + " is not writable";
    close(fd);
    unlink(probe.c_str());
    return {};
}

int RunInDataFolder(const std::optional<std::string>& fromCommandLine,
                    const std::function<int(const fs::path&)>& body) {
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
    // Tested before held(), so that a second game gets its own line and exit code 3 instead of the
    // general 1.
    if (lock.state() == engine::DataFolderLock::State::HeldByAnother) {
        engine::Log::Warning("Vantrel is already running with this data folder");
        return kExitAlreadyRunning;
    }
    if (!lock.held()) {
        engine::Log::Warning("vantrel: " + lock.problem());
        return kExitFailure;
    }
    // The lock is a local of this function, so it outlives everything body opens and destroys.
    return body(*folder);
}

std::unique_ptr<engine::SqlitePreferenceStore> OpenStore(const fs::path& folder,
                                                         const engine::DateTime& now) {
    using engine::SqlitePreferenceStore;
    auto opened = SqlitePreferenceStore::Open(folder);
    // Only an unreadable store goes on to the salvage. Any other outcome ends here, with the store
    // or with null, and the file is not moved.
    if (opened.error != SqlitePreferenceStore::OpenError::Unreadable) {
        if (!opened.store) engine::Log::Warning("vantrel: " + opened.message);
        return std::move(opened.store);
    }
    // Stopping here would leave the player unable to play at all; the file is kept whole instead.
    engine::Log::Line("Preference store: " + opened.message);
    const engine::StoreSalvage::Result salvage =
        engine::StoreSalvage::Salvage(folder / SqlitePreferenceStore::kFileName, now);
    // With the bad file still in its place, a second open would only meet it again.
    if (!salvage.moved) {
        engine::Log::Warning("vantrel: " + opened.message + "; " + salvage.problem +
                             ", so it is left as it is");
        return nullptr;
    }
    // The first case that fits wins: 12 kept entries give "the 12 entries that still read were
    // kept", while none kept is told apart by whether the salvage names a problem.
    const std::string kept =
        salvage.kept > 1    ? "the " + std::to_string(salvage.kept) + " entries that still read were kept"
        : salvage.kept == 1 ? "the 1 entry that still reads was kept"
        : salvage.problem.empty() ? "nothing in it could be read"
                                  : "nothing of it could be kept: " + salvage.problem;
    engine::Log::Warning("vantrel: " + opened.message + "; it was moved to " + salvage.aside.string() +
                         ", and " + kept);
    // Tried once more and no further: if this open fails too, the caller gets null.
    opened = SqlitePreferenceStore::Open(folder);
    if (!opened.store) engine::Log::Warning("vantrel: " + opened.message);
    return std::move(opened.store);
}

}  // namespace app
