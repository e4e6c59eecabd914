// The autoplayer's drives: it opens a drive offer it can pay for, pays through the offer's button,
// keeps its fingers off the screen on the way to the track and back, and taps through the race.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class World;
}

namespace app {

// Owned by the Bot; reads the scene and the game only to see what is on screen and where to press.
class BotRacer {
public:
    // Where a finger should tap this frame for a drive, if anywhere. `tapInterval` is the bot's
    // pace on the car, kept during the race.
    std::optional<engine::Vector2> NextTouch(engine::World& world, double time, float tapInterval);
    // From the payment until the car is home: the other fingers keep off the screen, where a tap
    // would land on the compound the camera is following the car across.
    bool Busy() const { return step_ != Step::Watching; }

    // ", 2 drives, 2 wins, lap record 47.3 s": the drives it paid, the ones it won, and the
    // team's record race time (none before the first race).
    std::string Summary(engine::World& world) const;

    int drives() const { return drives_; }
    int wins() const { return wins_; }

private:
    enum class Step { Watching, OfferOpened, Paid, Driving };

    void Count(engine::World& world);

    Step step_ = Step::Watching;
    double deadline_ = 0.0;  // a screen that has not come by then is not coming
    double nextTap_ = 0.0;   // during the race
    int drivesBefore_ = 0;   // the game's counts when this drive was paid
    int winsBefore_ = 0;
    bool paidPending_ = false;  // paid, and its race not yet counted
    int drives_ = 0;
    int wins_ = 0;
};

}  // namespace app
