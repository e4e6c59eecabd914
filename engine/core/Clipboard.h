// The desktop's clipboard as the game sees it: a saved game copied out as text and pasted back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// A system of the World. Headless, the clipboard is a text the world keeps for itself, so tests
// copy and paste as a player would; the window backend installs the desktop's clipboard.
class Clipboard : public WorldSystem {
public:
    explicit Clipboard(World&) {}
    static Clipboard& Of(World& world);

    // False when the desktop would not take the text.
    bool SetText(const std::string& text);
    // The clipboard's text (UTF-8); empty when it holds none.
    std::string GetText() const;

    // --- for backends ---
    struct Backend {
        std::function<bool(const std::string&)> set;
        std::function<std::string()> get;
    };
    // An empty backend goes back to the world's own text.
    void SetBackend(Backend backend) { backend_ = std::move(backend); }

private:
    Backend backend_;
    std::string text_;
};

}  // namespace engine
