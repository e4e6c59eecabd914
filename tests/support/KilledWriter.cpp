/*
 * Forks a child that keeps the write end of a pipe while the parent reads numbers from the other
 * end, then kills and reaps it.
 */
#include "tests/support/KilledWriter.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace testsupport {

KilledWriter::KilledWriter(const std::function<void(int reportTo)>& body) {
    int ends[2];
    if (pipe(ends) != 0) return;
    child_ = fork();
    if (child_ == 0) {
        close(ends[0]);
        body(ends[1]);
        _exit(0);
    }
    // With this copy left open, read would block after the child's death instead of seeing the end
    // of the pipe.
    close(ends[1]);
    if (child_ < 0) {
        close(ends[0]);
        return;
    }
    reports_ = ends[0];
}

KilledWriter::~KilledWriter() {
    if (child_ > 0) Kill();
    if (reports_ >= 0) close(reports_);
}

bool KilledWriter::NextReport(std::uint32_t& number) {
    return reports_ >= 0 && read(reports_, &number, sizeof number) == static_cast<ssize_t>(sizeof number);
}

int KilledWriter::Kill() {
    int status = 0;
    if (child_ <= 0) return status;
    kill(child_, SIGKILL);
    waitpid(child_, &status, 0);
    child_ = -1;
    return status;
}

}  // namespace testsupport
