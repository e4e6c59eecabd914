// Keeps the shared libraries the game's window has loaded in memory until the process ends, in the
// sanitized build only, so that the leak checker's report at exit can name them.
#pragma once

namespace engine::sdl {

// The OpenGL driver (Mesa's) and the X libraries SDL loads are unloaded when the window closes,
// before the leak checker looks: what they leave behind is then reported from an unnamed module,
// which no suppression can match. Pinned, they stay named, and the suppressions of the system
// libraries (cmake/lsan-system-libraries.supp) apply. The game calls it once its window is open;
// a build without the address sanitizer pins nothing.
class LoadedLibraries {
public:
    // Every shared library loaded now stays loaded until exit.
    static void KeepUntilExit();
};

}  // namespace engine::sdl
