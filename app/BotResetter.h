// The autoplayer's resets: it takes a bonus reset when the bonus on offer is at least x2, and moves
// to the next year as soon as the year sign offers it, through the same badge, panel, sign and
// dialog buttons a player presses.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class World;
}

namespace app {

// Owned by the Bot; reads the scene only to see what is on screen and where to press.
class BotResetter {
public:
    // The smallest bonus on offer worth starting the team over for.
    static constexpr float kWorthwhileBonus = 2.0f;

    // Where a finger should tap this frame for a reset, if anywhere.
    std::optional<engine::Vector2> NextTouch(engine::World& world, double time);
    // Between its first tap and the end of the reset: the other fingers keep off the screen.
    bool Busy() const { return step_ != Step::Watching; }

    // ", 1 bonus reset, 0 year resets, earnings x4, year 2016": what it did and where the team is.
    std::string Summary(engine::World& world) const;

    int bonusResets() const { return bonusResets_; }
    int yearResets() const { return yearResets_; }

private:
    enum class Step { Watching, YearHelpAsked, ConfirmAsked, AnswerGiven, Resetting };

    void Expect(Step step, double time);

    Step step_ = Step::Watching;
    bool yearReset_ = false;  // the reset being taken is the year's
    bool answering_ = false;  // a dialog it asked for is showing
    double deadline_ = 0.0;   // a screen that has not come by then is not coming
    int bonusResets_ = 0;
    int yearResets_ = 0;
};

}  // namespace app
