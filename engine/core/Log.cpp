// The log's sinks: the file (appended with one write per line, trimmed by rotation), standard
// error for warnings, and the test sink.
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Lines kept while no file is open; more than a start-up writes, far less than a run.
constexpr size_t kEarlyLines = 256;

struct LogState {
    Log::Sink sink;
    bool verbose = false;
    int fd = -1;
    int terminal = -1;  // -1: standard error
    fs::path file;
    std::uintmax_t maxBytes = Log::kMaxFileBytes;
    std::uintmax_t written = 0;
    bool everOpened = false;
    std::deque<std::string> early;
    // Lines come from more than one thread at start-up (the game's objects are made while the
    // window opens), and the early lines, the descriptor and the count are shared.
    std::mutex lock;
};

LogState& State() {
    static LogState state;
    return state;
}

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;  // a full disk or a closed descriptor: the log is not worth failing for
        done += static_cast<size_t>(n);
    }
}

void CloseFd(LogState& state) {
    if (state.fd >= 0) ::close(state.fd);
    state.fd = -1;
}

bool OpenFd(LogState& state) {
    state.fd = ::open(state.file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (state.fd < 0) return false;
    struct stat info {};
    state.written = ::fstat(state.fd, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    return true;
}

// Keeps the log bounded: the current file becomes "<file>.1" and a new one starts.
void RotateIfFull(LogState& state, size_t incoming) {
    if (state.fd < 0 || state.written + incoming <= state.maxBytes) return;
    CloseFd(state);
    std::error_code ignored;
    fs::rename(state.file, fs::path(state.file.string() + ".1"), ignored);
    OpenFd(state);
}

void ToFile(LogState& state, const std::string& line) {
    if (state.fd < 0) {
        if (state.everOpened) return;
        if (state.early.size() == kEarlyLines) state.early.pop_front();
        state.early.push_back(line);
        return;
    }
    RotateIfFull(state, line.size());
    WriteAll(state.fd, line);
    state.written += line.size();
}

void Write(std::string_view text, bool warning) {
    LogState& state = State();
    const std::scoped_lock guard(state.lock);
    if (state.sink) {
        state.sink(text);
        return;
    }
    std::string line(text);
    line.push_back('\n');
    if (warning || state.verbose) {
        if (state.terminal >= 0)
            WriteAll(state.terminal, line);
        else
            std::fwrite(line.data(), 1, line.size(), stderr);
    }
    ToFile(state, line);
}

}  // namespace

fs::path Log::DefaultFile() {
    // A relative XDG_STATE_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "vantrel" / "vantrel.log";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return fs::path(home) / ".local" / "state" / "vantrel" / "vantrel.log";
    return {};
}

void Log::Line(std::string_view text) { Write(text, false); }

void Log::Warning(std::string_view text) { Write(text, true); }

bool Log::OpenFile(const fs::path& file, std::uintmax_t maxBytes) {
    LogState& state = State();
    const std::scoped_lock guard(state.lock);
    CloseFd(state);
    state.everOpened = true;
    state.file = file;
    state.maxBytes = maxBytes;
    std::error_code ignored;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
    if (file.empty() || !OpenFd(state)) {
        state.early.clear();
        return false;
    }
    RotateIfFull(state, 0);
    for (const std::string& line : state.early) ToFile(state, line);
    state.early.clear();
    return true;
}

void Log::CloseFile() {
    LogState& state = State();
    const std::scoped_lock guard(state.lock);
    CloseFd(state);
    state.everOpened = false;
    state.early.clear();
}

fs::path Log::File() {
    LogState& state = State();
    const std::scoped_lock guard(state.lock);
    return state.fd >= 0 ? state.file : fs::path();
}

void Log::SetVerbose(bool verbose) {
    const std::scoped_lock guard(State().lock);
    State().verbose = verbose;
}

void Log::SetTerminal(int fd) {
    const std::scoped_lock guard(State().lock);
    State().terminal = fd;
}

void Log::SetSink(Sink sink) {
    const std::scoped_lock guard(State().lock);
    State().sink = std::move(sink);
}

}  // namespace engine
