// Frame time of one world: scaled game time (frozen by a time scale of 0) and real time kept apart.
#pragma once

namespace engine {

// Owned by the World; advanced once at the start of every frame.
struct Time {
    float deltaTime = 0.0f;          // scaled by timeScale and clamped to maximumDeltaTime
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame, clamped the same way
    float timeScale = 1.0f;          // 0 freezes every scaled routine and tween
    float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch never becomes one giant step
    int frameCount = 0;
    int targetFrameRate = 60;
    double time = 0.0;          // scaled seconds since the world began
    double unscaledTime = 0.0;  // real seconds since the world began

    // Starts a new frame that took realSeconds of wall time.
    void Advance(float realSeconds);
};

}  // namespace engine
