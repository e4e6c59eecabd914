#include "engine/core/AssetsFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The files without which the game shows only keys and built-in placeholders: a start with them
// missing is a broken install, not a game.
constexpr const char* kRequiredFiles[] = {"scene.json", "lang/en.json"};

// The folder of the running program, empty when the system does not say (no /proc).
fs::path ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

}  // namespace

fs::path AssetsFolder() {
    if (const char* override = std::getenv("VANTREL_ASSETS"); override != nullptr && override[0] != '\0')
        return override;
    const fs::path program = ProgramFolder();
    if (program.empty()) return VANTREL_INSTALLED_ASSETS_DIR;
    if (SameFolder(program, VANTREL_BUILD_DIR)) return VANTREL_ASSETS_DIR;
    return (program / VANTREL_ASSETS_FROM_BIN).lexically_normal();
}

std::string CheckAssetsFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return "the game's files are missing: no folder " + folder.string() +
               " (reinstall vantrel, or set VANTREL_ASSETS to the folder that holds them)";
    for (const char* name : kRequiredFiles) {
        const fs::path file = folder / name;
        errno = 0;
        std::ifstream in(file, std::ios::binary);
        char first = 0;
        // Opening a folder succeeds; reading it does not.
        if (!in || !in.get(first)) {
            const std::string why = errno != 0 ? std::strerror(errno) : "empty";
            return "the game's files in " + folder.string() + " cannot be read: " + name + ": " + why +
                   " (reinstall vantrel, or set VANTREL_ASSETS to the folder that holds them)";
        }
    }
    return {};
}

}  // namespace engine
