/*
 * Swaps descriptor 2 for a memory file, keeping a duplicate of the old target in saved_. Finish()
 * swaps it back, then reads the file out. A file_ of -1 means there is nothing to undo, so the
 * destructor may follow an explicit Finish().
 */
#include "engine/sdl/StandardErrorCapture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine::sdl {

StandardErrorCapture::StandardErrorCapture() {
    file_ = ::memfd_create("vantrel-stderr", MFD_CLOEXEC);
    if (file_ < 0) return;
    // Whatever stdio holds for the terminal goes out before the switch, not into the file.
    std::fflush(stderr);
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0 || ::dup2(file_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) ::close(saved_);
        ::close(file_);
        saved_ = file_ = -1;
        return;
    }
    // The player's own lines are not the libraries' chatter: they still reach the terminal.
    Log::SetTerminal(saved_);
}

StandardErrorCapture::~StandardErrorCapture() { Finish(); }

std::string StandardErrorCapture::Finish() {
    if (file_ < 0) return {};
    // Text still buffered by stdio must reach the file before descriptor 2 is switched back.
    std::fflush(stderr);
    Log::SetTerminal(-1);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    std::string caught;
    char buffer[4096];
    ssize_t n = 0;
    off_t offset = 0;
    // Writes through descriptor 2 moved the shared file offset to the end, so reading starts from
    // an explicit 0.
    while ((n = ::pread(file_, buffer, sizeof buffer, offset)) > 0) {
        caught.append(buffer, static_cast<size_t>(n));
        offset += n;
    }
    ::close(file_);
    saved_ = file_ = -1;
    return caught;
}

void StandardErrorCapture::FinishIntoLog(std::string_view prefix) {
    const std::string caught = Finish();
    std::string_view text = caught;
    while (!text.empty()) {
        // Without a final newline the rest is the last line: "a\nb" gives "a", then "b". Empty
        // lines are skipped.
        const size_t end = std::min(text.find('\n'), text.size());
        if (end > 0) Log::Line(std::string(prefix).append(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

}  // namespace engine::sdl
