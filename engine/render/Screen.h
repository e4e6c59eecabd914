// The size of what the game draws into, and asking for another size or full screen.
#pragma once

#include <functional>

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// A system of the World. Headless it is a fixed 540x960 that accepts any resolution; the window
// backend installs an applier that asks the display and reports the size it really got.
class Screen : public WorldSystem {
public:
    explicit Screen(World&) {}
    static Screen& Of(World& world);

    int width() const { return width_; }
    int height() const { return height_; }
    bool fullScreen() const { return fullScreen_; }

    // Asks for a new size; one the display refuses keeps the current size. Returns whether it took.
    bool SetResolution(int width, int height, bool fullScreen);

    // --- for backends ---
    // The drawable area changed (the player resized the window).
    void SetSize(int width, int height);
    void SetFullScreenState(bool fullScreen) { fullScreen_ = fullScreen; }
    // Returns false when the display refuses; on success the backend calls SetSize itself.
    using Applier = std::function<bool(int width, int height, bool fullScreen)>;
    void SetApplier(Applier applier) { applier_ = std::move(applier); }

private:
    int width_ = 540;
    int height_ = 960;
    bool fullScreen_ = false;
    Applier applier_;
};

}  // namespace engine
