#include "engine/sdl/SdlClipboard.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

Clipboard::Backend DesktopClipboard() {
    Clipboard::Backend backend;
    backend.set = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; };
    backend.get = [] {
        // SDL hands back an empty string, never null, when the clipboard holds no text; the copy
        // is ours to free either way.
        char* text = SDL_GetClipboardText();
        if (text == nullptr) return std::string();
        std::string copy(text);
        SDL_free(text);
        return copy;
    };
    return backend;
}

}  // namespace engine::sdl
