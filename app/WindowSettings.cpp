#include "app/WindowSettings.h"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/AsideFile.h"

namespace app {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// A size of no pixels, or beyond what any display shows, is nonsense; a place far off any desktop too.
constexpr int kMaxSize = 16384;
constexpr int kMaxPlace = 1 << 20;

std::optional<int> WholeIn(const Json& object, const char* name, int low, int high) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<long long>();
    if (value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<fs::path> WindowSettings::DefaultFile() {
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "vantrel" / "window.json";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return fs::path(home) / ".config" / "vantrel" / "window.json";
    return std::nullopt;
}

WindowSettings WindowSettings::Load(const fs::path& file, const engine::DateTime& now) {
    WindowSettings settings;
    std::ifstream in(file, std::ios::binary);
    if (!in) return settings;
    std::stringstream text;
    text << in.rdbuf();
    const Json root = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        // Kept for a look rather than written over: the player may have edited it by hand.
        const fs::path aside = engine::AsideFile::Move(file, "unreadable", now);
        engine::Log::Warning("vantrel: the window settings " + file.string() + " do not parse; " +
                             (aside.empty() ? "they are ignored" : "they were moved to " + aside.string()) +
                             ", and the window opens as it does at first");
        return settings;
    }
    const auto width = WholeIn(root, "width", 1, kMaxSize);
    const auto height = WholeIn(root, "height", 1, kMaxSize);
    // A size is one thing: half of an old one with half of the default would be neither. One too
    // small (from an older game, or edited by hand) opens at the least playable size.
    if (width && height) {
        settings.width = std::max(*width, MIN_WIDTH);
        settings.height = std::max(*height, MIN_HEIGHT);
    }
    settings.x = WholeIn(root, "x", -kMaxPlace, kMaxPlace);
    settings.y = WholeIn(root, "y", -kMaxPlace, kMaxPlace);
    if (!settings.x || !settings.y) settings.x = settings.y = std::nullopt;
    if (const auto it = root.find("fullScreen"); it != root.end() && it->is_boolean())
        settings.fullScreen = it->get<bool>();
    if (const auto it = root.find("maximized"); it != root.end() && it->is_boolean())
        settings.maximized = it->get<bool>();
    return settings;
}

bool WindowSettings::Save(const fs::path& file) const {
    Json root = Json::object();
    root["width"] = width;
    root["height"] = height;
    if (x && y) {
        root["x"] = *x;
        root["y"] = *y;
    }
    root["fullScreen"] = fullScreen;
    root["maximized"] = maximized;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::string temporary = file.string() + ".new-XXXXXX";
    const int fd = error ? -1 : mkstemp(temporary.data());
    if (fd < 0) {
        engine::Log::Line("Window settings: cannot write in " + file.parent_path().string());
        return false;
    }
    const std::string text = root.dump(2) + "\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (written) fs::rename(temporary, file, error);
    if (!written || error) {
        fs::remove(temporary, error);
        engine::Log::Line("Window settings: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace app
