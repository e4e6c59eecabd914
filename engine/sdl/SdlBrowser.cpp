#include "engine/sdl/SdlBrowser.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace engine::sdl {

namespace {

// SDL 2 on Linux runs this program, looked up on PATH, in a grandchild it never waits for.
constexpr std::string_view kHandler = "xdg-open";
// What the C library searches when PATH is not set.
constexpr std::string_view kDefaultPath = "/bin:/usr/bin";

bool IsRunnable(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0;
}

}  // namespace

std::filesystem::path DesktopUrlHandler() {
    const char* set = std::getenv("PATH");
    const std::string_view path = set != nullptr ? std::string_view(set) : kDefaultPath;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find(':', start), path.size());
        // An empty entry is the working folder, as the lookup of a program reads it.
        const std::string_view folder = path.substr(start, end - start);
        const std::filesystem::path candidate =
            std::filesystem::path(folder.empty() ? "." : std::string(folder)) / kHandler;
        if (IsRunnable(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

std::string OpenInBrowser(const std::string& url) {
    // A missing handler fails in that grandchild, after SDL has already reported success: without
    // this look the page would silently not open.
    if (DesktopUrlHandler().empty()) return "no " + std::string(kHandler) + " on PATH to hand it to";
    if (SDL_OpenURL(url.c_str()) != 0) return SDL_GetError();
    return {};
}

}  // namespace engine::sdl
