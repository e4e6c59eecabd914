// One running game per data folder: an exclusive lock on the folder itself.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace engine {

// Holds flock(LOCK_EX) on the data folder while it lives: on the folder's own descriptor, so there
// is no lock file a player could delete by accident and thereby let a second game in. Where the
// file system cannot lock a folder (NFS emulates flock with byte-range locks, which need a file
// open for writing), it locks <data folder>/vantrel.lock instead. The kernel drops the lock when
// the process ends in any way, a crash or SIGKILL included, so no stale lock is ever left behind.
// Any second holder fails, in this process or another, and whoever gets HeldByAnother says so
// ("Vantrel is already running with this data folder") and exits. Move-only.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "vantrel.lock";

    enum class State { Held, HeldByAnother, Failed };

    // Never waits. The folder must exist.
    static DataFolderLock Acquire(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    // Why the lock could not be taken, when Failed.
    const std::string& problem() const { return problem_; }

private:
    DataFolderLock(State state, int fd, std::string problem)
        : state_(state), fd_(fd), problem_(std::move(problem)) {}
    void Release();

    State state_;
    int fd_;
    std::string problem_;
};

}  // namespace engine
