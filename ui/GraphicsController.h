// The graphics options: 30 frames per second with a reduced resolution, shadows and snow, with the
// toggles that switch them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. The load
// applies the saved options in the order Switch30fps, ShowSnow, ShowShadows, and the save takes
// the three values back. Each setter also sets its toggle, without running the toggle's action;
// each ignores calls made while it is already at work (a toggle that echoes the change back).
class GraphicsController final : public engine::Behaviour {
public:
    static GraphicsController* Instance() { return engine::Instance<GraphicsController>(); }

    bool showShadows = false;
    bool fps30 = false;
    bool showSnow = true;

    // Scene values and objects; any object may be absent.
    float shadowDistance = 2000.0f;  // how far shadows reach while they are on
    engine::Toggle* ShadowsOption = nullptr;
    engine::Toggle* FPS30Option = nullptr;
    engine::Toggle* SnowOption = nullptr;
    engine::GameObject* Snow = nullptr;

    // 30 frames per second instead of 60. Switching it on also turns shadows and snow off (they
    // stay off when it goes off again) and draws the scene at three quarters of the screen's width
    // and height without anti-aliasing; switching it off draws it at the resolution and with the
    // anti-aliasing it had before.
    void Switch30fps(bool on);
    void Toggle60fps() { Switch30fps(!fps30); }
    void ShowShadows(bool show);
    // Ignores further calls for 0.1 s, so a toggle that echoes its change back cannot flip it twice.
    void ShowSnow(bool show);

    bool changingFPS = false;
    bool changingShadows = false;
    bool changingSnow = false;
    // The scene is drawn at the reduced resolution; prevResolutionScale is the one to go back to,
    // and prevAntiAliasing the anti-aliasing.
    bool decreasedResolution = false;
    float prevResolutionScale = 1.0f;
    int prevAntiAliasing = 0;  // the samples a pixel had before the reduction

protected:
    void Start() override;

private:
    engine::Routine EndSnowChange();
};

}  // namespace vantrel
