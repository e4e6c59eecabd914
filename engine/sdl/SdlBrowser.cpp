#include "engine/sdl/SdlBrowser.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

bool OpenInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine::sdl
