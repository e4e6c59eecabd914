// The autoplayer's one finger: taps and swipes fed to engine::Input a frame at a time, aimed at
// scene objects through the camera or at widgets through their laid-out rectangles.
#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class GameObject;
class Input;
}  // namespace engine

namespace app {

// Owned by the Bot and lent to its parts. One gesture at a time: a tap is down in one frame and
// up in the next; a swipe is down, a few moves and up. Where it lands is a few pixels off the aim,
// as a finger is, drawn from the bot's one generator so that a seed replays the same touches.
class BotFinger {
public:
    explicit BotFinger(engine::Random& random) : random_(random) {}

    // Continues a gesture under way; true when it used this frame.
    bool Continue(engine::Input& input);
    bool Busy() const { return movesLeft_ >= 0; }

    void Tap(engine::Input& input, engine::Vector2 at);
    // Down at `from` this frame, `steps` moves to `to` in the next ones, then up.
    void Swipe(engine::Input& input, engine::Vector2 from, engine::Vector2 to, int steps);

    // A point on the widget's rectangle near its middle; nothing when it is not shown.
    std::optional<engine::Vector2> OnWidget(const engine::GameObject* widget);
    // Where the camera sees the object's collider: its top for a building, its centre for the
    // car; nothing when the object is missing or off screen.
    std::optional<engine::Vector2> OnObject(const engine::Camera& camera, const engine::GameObject* object,
                                            bool top);

private:
    static constexpr int kFinger = 0;

    engine::Random& random_;
    engine::Vector2 at_{0.0f};
    engine::Vector2 to_{0.0f};
    int movesLeft_ = -1;  // -1: no gesture; 0: lift next frame
    int moves_ = 0;
};

}  // namespace app
