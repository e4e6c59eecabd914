// The desktop's clipboard behind the engine's Clipboard.
#pragma once

#include "engine/core/Clipboard.h"

namespace engine::sdl {

// SDL_SetClipboardText and SDL_GetClipboardText; needs SDL's video started (the window is open).
Clipboard::Backend DesktopClipboard();

}  // namespace engine::sdl
