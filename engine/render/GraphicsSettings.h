// Scene-wide drawing settings the graphics options change: shadows, vertical sync, resolution,
// anti-aliasing, ambient light.
#pragma once

#include "engine/core/WorldSystem.h"
#include "engine/render/Color.h"

namespace engine {

class World;

// A system of the World, read by the drawing backend every frame. The frame rate the game asks
// for is Time::targetFrameRate.
struct GraphicsSettings : WorldSystem {
    explicit GraphicsSettings(World&) {}
    static GraphicsSettings& Of(World& world);

    float shadowDistance = 60.0f;  // metres from the camera that get shadows; 0 turns shadows off
    int vSyncCount = 0;            // 0: frames are paced by the target frame rate instead
    // The share of the screen's width and height the 3D scene is drawn at, then stretched over the
    // screen (the UI is always drawn at the screen's own resolution). 1 draws every pixel.
    float resolutionScale = 1.0f;
    // Samples per pixel the scene is drawn with, which smooths its edges; 0 or 1 draws one. The
    // backend takes at most what the GPU offers and draws one sample where it offers none.
    int antiAliasing = 4;
    Color ambientLight{0.42f, 0.45f, 0.52f, 1.0f};

    // The pixels the scene is drawn at on a screen of width x height: each side scaled and
    // truncated, never below one pixel nor above the screen's.
    void SceneSize(int width, int height, int& sceneWidth, int& sceneHeight) const;
};

}  // namespace engine
