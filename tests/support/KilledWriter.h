// A writer forked from the test that loops until it is killed, reporting each finished write as a
// number on a pipe: the crash tests kill it in the middle of a write and check what it left.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>

namespace testsupport {

class KilledWriter {
public:
    // Forks; the child runs `body` with the pipe's write end and never comes back to the test.
    explicit KilledWriter(const std::function<void(int reportTo)>& body);
    KilledWriter(const KilledWriter&) = delete;
    KilledWriter& operator=(const KilledWriter&) = delete;
    // Kills a child still running and closes the pipe.
    ~KilledWriter();

    bool started() const { return reports_ >= 0; }
    // The next number the child reported; false once it can report no more (it stopped or died).
    bool NextReport(std::uint32_t& number);
    // Kills the child with SIGKILL, waits for it, and returns its wait status.
    int Kill();

private:
    pid_t child_ = -1;
    int reports_ = -1;
};

}  // namespace testsupport
