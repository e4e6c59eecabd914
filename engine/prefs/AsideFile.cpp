/*
 * Sets files aside under stamped names without replacing what already bears such a name. Move
 * hands the file to Place, which claims a free name by hard link, then brings the SQLite
 * companions along. Temporary and RemoveStaleTemporaries share an infix, so the second finds what
 * the first left behind.
 */
#include "engine/prefs/AsideFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fmt/format.h>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryInfix = ".copy-";
constexpr int kMaxNames = 10000;

// With label bad, n = 1 ends in .bad- and the stamp; n = 2 adds -2.
fs::path AsideName(const fs::path& file, std::string_view label, const std::string& stamp, int n) {
    std::string name = file.string() + "." + std::string(label) + "-" + stamp;
    if (n > 1) name += fmt::format("-{}", n);
    return name;
}

// link() fails with EEXIST rather than replacing: the one atomic "take this name if free".
bool LinkFree(const fs::path& from, const fs::path& to) { return ::link(from.c_str(), to.c_str()) == 0; }

}  // namespace

std::string AsideFile::Stamp(const DateTime& now) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return stamp;
}

fs::path AsideFile::Place(const fs::path& complete, const fs::path& file, std::string_view label,
                          const DateTime& now) {
    const std::string stamp = Stamp(now);
    for (int n = 1; n <= kMaxNames; ++n) {
        const fs::path target = AsideName(file, label, stamp, n);
        // The new name exists before the old one goes, so an interruption between them leaves two
        // names, not none.
        if (LinkFree(complete, target)) {
            ::unlink(complete.c_str());
            return target;
        }
        // Only a taken name justifies another try; other link errors give an empty path.
        if (errno != EEXIST) return {};
    }
    return {};
}

fs::path AsideFile::Move(const fs::path& file, std::string_view label, const DateTime& now) {
    const fs::path target = Place(file, file, label, now);
    if (target.empty()) return {};
    // SQLite looks for these by the database's name, so they must follow its new one.
    for (const char* ending : {"-wal", "-journal"}) {
        const fs::path companion = file.string() + ending;
        std::error_code ignored;
        if (fs::exists(companion, ignored)) fs::rename(companion, target.string() + ending, ignored);
    }
    std::error_code ignored;
    // SQLite rebuilds the shared-memory index from the -wal file, so it need not move.
    fs::remove(file.string() + "-shm", ignored);
    return target;
}

fs::path AsideFile::Temporary(const fs::path& file) {
    std::string name = file.string() + std::string(kTemporaryInfix) + "XXXXXX";
    // mkstemp overwrites the X's in name itself and creates the file, which stays behind to hold
    // the name.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return {};
    ::close(fd);
    return name;
}

void AsideFile::RemoveStaleTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTemporaryInfix);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        std::error_code ignored;
        if (name.starts_with(prefix)) fs::remove(entry.path(), ignored);
    }
}

}  // namespace engine
