/*
 * Passes text to the installed backend, or uses text_ where the backend function is empty; set and
 * get are tested separately.
 */
#include "engine/core/Clipboard.h"

#include "engine/core/World.h"

namespace engine {

Clipboard& Clipboard::Of(World& world) { return world.System<Clipboard>(); }

bool Clipboard::SetText(const std::string& text) {
    if (backend_.set) return backend_.set(text);
    text_ = text;
    return true;
}

std::string Clipboard::GetText() const { return backend_.get ? backend_.get() : text_; }

}  // namespace engine
