#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

DataFolderLock DataFolderLock::Acquire(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return DataFolderLock(State::Failed, -1,
                              "cannot open " + file.string() + ": " + std::strerror(errno));
    int rc;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) return DataFolderLock(State::Held, fd, {});
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return DataFolderLock(State::HeldByAnother, -1, {});
    return DataFolderLock(State::Failed, -1, "cannot lock " + file.string() + ": " + std::strerror(error));
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)), problem_(std::move(other.problem_)) {
    other.state_ = State::Failed;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        state_ = std::exchange(other.state_, State::Failed);
        fd_ = std::exchange(other.fd_, -1);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    // Closing the only descriptor of the open file drops the lock.
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace engine
