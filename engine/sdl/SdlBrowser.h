// The desktop's browser behind the engine's URL opener.
#pragma once

#include <string>

namespace engine::sdl {

// Hands an address the URL opener has accepted to SDL_OpenURL, which passes it to the desktop's
// handler as one argument (no shell reads it). False when the desktop could not open it.
bool OpenInBrowser(const std::string& url);

}  // namespace engine::sdl
