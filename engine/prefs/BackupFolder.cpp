/*
 * Keeps files in one folder that may be unset, in which case List is empty and Write, Read and
 * Remove fail. Those three put a name through IsPlainName before joining it to the folder, and
 * List drops names that fail it, so the others accept whatever List returns. Write works through a
 * temporary whose leading dot IsPlainName refuses, which keeps a half-written file out of List and
 * Read.
 */
#include "engine/prefs/BackupFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// One write may take fewer bytes than asked, so the loop drops what was taken and goes on with the
// rest.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename is only lasting once the folder that holds it is on the disk too.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

BackupFolder& BackupFolder::Of(World& world) { return world.System<BackupFolder>(); }

bool BackupFolder::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

std::vector<std::string> BackupFolder::List(std::string_view prefix, std::string_view suffix) const {
    std::vector<std::string> names;
    if (!folder_) return names;
    std::error_code error;
    for (fs::directory_iterator it(*folder_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The size test keeps prefix and suffix from sharing characters: "abc" starts with "ab"
        // and ends with "bc", but 3 is less than 4, so it is left out.
        if (name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) &&
            name.ends_with(suffix) && IsPlainName(name) && it->is_regular_file(error))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool BackupFolder::Write(std::string_view name, std::string_view text) {
    if (!folder_ || !IsPlainName(name)) return false;
    std::error_code error;
    fs::create_directories(*folder_, error);
    // The temporary sits in the same folder because rename cannot cross file systems.
    std::string temporary = (*folder_ / (".tmp-" + std::string(name) + "-XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        Log::Line("Backups: cannot write in " + folder_->string());
        return false;
    }
    // The data must be on the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), (*folder_ / name).c_str()) != 0) {
        ::unlink(temporary.c_str());
        Log::Line("Backups: cannot write " + std::string(name));
        return false;
    }
    SyncFolder(*folder_);
    return true;
}

std::optional<std::string> BackupFolder::Read(std::string_view name, std::size_t maxBytes) const {
    if (!folder_ || !IsPlainName(name)) return std::nullopt;
    std::ifstream in(*folder_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    // Asks for one byte past the bound to tell a full file from a larger one: with maxBytes 10, a
    // file of 10 bytes passes and one of 50 yields 11 and is refused.
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (in.bad() || text.size() > maxBytes) return std::nullopt;
    return text;
}

bool BackupFolder::Remove(std::string_view name) {
    if (!folder_ || !IsPlainName(name)) return false;
    std::error_code error;
    // Also false when there was no such file.
    return fs::remove(*folder_ / name, error);
}

}  // namespace engine
