/*
 * Keeps the size positive: without an applier a request is stored at once, while an installed
 * applier decides alone and its answer is returned with nothing stored here.
 */
#include "engine/render/Screen.h"

#include "engine/core/World.h"

namespace engine {

Screen& Screen::Of(World& world) { return world.System<Screen>(); }

bool Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return false;
    if (applier_) return applier_(width, height, fullScreen);
    SetSize(width, height);
    fullScreen_ = fullScreen;
    return true;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
}

}  // namespace engine
