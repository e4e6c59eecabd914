// The desktop's browser behind the engine's URL opener.
#pragma once

#include <filesystem>
#include <string>

namespace engine::sdl {

// The program SDL hands an address to on this desktop, as the process would find it on PATH; empty
// when there is none to run.
std::filesystem::path DesktopUrlHandler();

// Hands an address the URL opener has accepted to SDL_OpenURL, which passes it to the desktop's
// handler as one argument (no shell reads it). Empty when it went to the handler; otherwise why the
// desktop could not open it.
std::string OpenInBrowser(const std::string& url);

}  // namespace engine::sdl
