#include "ui/GraphicsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/ui/Toggle.h"

namespace vantrel {

namespace {

constexpr int REDUCED_FRAME_RATE = 30;
constexpr int NORMAL_FRAME_RATE = 60;
constexpr float REDUCED_RESOLUTION = 0.75f;  // of each side
constexpr double SNOW_CHANGE_GUARD = 0.1;    // seconds

void SetToggle(engine::Toggle* toggle, bool on) {
    if (toggle != nullptr) toggle->SetIsOn(on, false);
}

}  // namespace

void GraphicsController::Start() {
    // Frames are paced by the target frame rate, which is what the 30-frames option changes.
    engine::GraphicsSettings::Of(world()).vSyncCount = 0;
}

// The desktop keeps its window as it is: the reduced resolution is the scene's, drawn at fewer
// pixels and stretched over the window, while the UI stays sharp. Anti-aliasing goes and comes
// back with the resolution.
void GraphicsController::Switch30fps(bool on) {
    if (changingFPS) return;
    changingFPS = true;
    fps30 = on;
    SetToggle(FPS30Option, on);
    world().time().targetFrameRate = on ? REDUCED_FRAME_RATE : NORMAL_FRAME_RATE;
    engine::GraphicsSettings& settings = engine::GraphicsSettings::Of(world());
    if (on) {
        ShowShadows(false);
        ShowSnow(false);
        if (!decreasedResolution) {
            prevResolutionScale = settings.resolutionScale;
            settings.resolutionScale = prevResolutionScale * REDUCED_RESOLUTION;
            // Each pixel's several samples cost what the mode is there to save.
            prevAntiAliasing = settings.antiAliasing;
            settings.antiAliasing = 0;
            engine::Log::Line("Decreased");
            decreasedResolution = true;
        }
    } else if (decreasedResolution) {
        engine::Log::Line("Normal");
        settings.resolutionScale = prevResolutionScale;
        settings.antiAliasing = prevAntiAliasing;
        decreasedResolution = false;
    }
    changingFPS = false;
}

void GraphicsController::ShowShadows(bool show) {
    if (changingShadows) return;
    changingShadows = true;
    showShadows = show;
    engine::GraphicsSettings::Of(world()).shadowDistance = show ? shadowDistance : 0.0f;
    SetToggle(ShadowsOption, show);
    changingShadows = false;
}

void GraphicsController::ShowSnow(bool show) {
    // A refused change leaves the toggle showing the snow as it is, not as the tap left it.
    if (changingSnow) {
        SetToggle(SnowOption, showSnow);
        return;
    }
    changingSnow = true;
    showSnow = show;
    if (Snow != nullptr) Snow->SetActive(show);
    SetToggle(SnowOption, show);
    StartRoutine(EndSnowChange());
}

// Real seconds: the options work the same while a video has stopped game time.
engine::Routine GraphicsController::EndSnowChange() {
    co_await engine::WaitRealSeconds(SNOW_CHANGE_GUARD);
    changingSnow = false;
}

}  // namespace vantrel
