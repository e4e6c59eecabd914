/*
 * Takes the lock without waiting, first on the folder and, when that fails for a reason other than
 * another holder, on a file inside it. The locked descriptor passes into the returned object,
 * which owns it from then on. A move hands the descriptor on and leaves -1 behind, so Release
 * closes it once.
 */
#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// 0 when locked, else the errno of the failure.
int LockExclusively(int fd) {
    int rc;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    // Taken from errno at once, so the close calls in Acquire cannot change the reason it reports.
    return rc == 0 ? 0 : errno;
}

}  // namespace

DataFolderLock DataFolderLock::Acquire(const std::filesystem::path& folder) {
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return DataFolderLock(State::Failed, -1,
                              "cannot open " + folder.string() + ": " + std::strerror(errno));
    const int folderError = LockExclusively(folderFd);
    if (folderError == 0) return DataFolderLock(State::Held, folderFd, {});
    close(folderFd);
    // This must not fall through to the file: the holder locked only the folder, so the file would
    // be free and two games would both hold a lock.
    if (folderError == EWOULDBLOCK) return DataFolderLock(State::HeldByAnother, -1, {});

    const std::filesystem::path file = folder / kFileName;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return DataFolderLock(State::Failed, -1,
                              "cannot open " + file.string() + ": " + std::strerror(errno));
    const int error = LockExclusively(fd);
    if (error == 0) return DataFolderLock(State::Held, fd, {});
    close(fd);
    if (error == EWOULDBLOCK) return DataFolderLock(State::HeldByAnother, -1, {});
    return DataFolderLock(State::Failed, -1, "cannot lock " + file.string() + ": " + std::strerror(error));
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)), problem_(std::move(other.problem_)) {
    // The source no longer has a descriptor, so its held() must turn false.
    other.state_ = State::Failed;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // Without this the old descriptor would be overwritten while open, and its lock would stay
        // taken.
        Release();
        state_ = std::exchange(other.state_, State::Failed);
        fd_ = std::exchange(other.fd_, -1);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    // Closing the only descriptor of the open file (or folder) drops the lock.
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace engine
