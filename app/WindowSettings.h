// The window as the player left it (size, place, maximized, full screen): a setting of this machine, not of
// the saved game, kept in $XDG_CONFIG_HOME/vantrel/window.json and restored at the next start.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/DateTime.h"

namespace app {

struct WindowSettings {
    // The least window the game stays playable in: two thirds of the phone-shaped first window
    // across, and tall enough for a landscape window on a small desktop.
    static constexpr int MIN_WIDTH = 360;
    static constexpr int MIN_HEIGHT = 540;

    int width = 540;
    int height = 960;
    std::optional<int> x;  // the window's top left on the desktop; none: centred
    std::optional<int> y;
    bool fullScreen = false;
    // The size and place are then the ones it comes back to when no longer maximized.
    bool maximized = false;

    // $XDG_CONFIG_HOME/vantrel/window.json (when that is an absolute path), else
    // ~/.config/vantrel/window.json; nullopt when there is no home to fall back on.
    static std::optional<std::filesystem::path> DefaultFile();

    // The settings in `file`; the defaults when there is none. A file that does not parse is moved
    // aside ("window.json.unreadable-<stamp>") with one line, and the defaults are used; a member
    // out of range keeps its default, and a size below the least grows to it.
    static WindowSettings Load(const std::filesystem::path& file, const engine::DateTime& now);
    // Writes the settings whole or not at all (a temporary file renamed over the old one), making
    // the folder when needed. False, with one log line, when it cannot.
    bool Save(const std::filesystem::path& file) const;
};

}  // namespace app
