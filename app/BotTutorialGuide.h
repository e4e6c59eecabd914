// The autoplayer's reading of the quests and the tutorial: it puts the tutorial's texts away,
// taps where a hand points, opens and claims quests, and works at the quest in hand (the part,
// building or sponsor it asks for) when no hand shows the way.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class World;
}

namespace app {

// Plain state, owned by the Bot. Each call decides at most one touch for this frame, always at a
// widget or object that is on the screen; nothing when it has nothing to do, which leaves the
// frame to the bot's own tapping of the car.
class BotTutorialGuide {
public:
    struct Action {
        enum class Kind { Tap, Back, Hold };
        Kind kind = Kind::Tap;
        engine::Vector2 at{0.0f};  // where a tap lands
    };

    // This frame's touch, if the quests or the tutorial want one; `time` is the bot's clock. A
    // hold is no touch, but the frame is still the guide's: a panel is open, or a flight or a
    // building's panel is under way, and the bot's own taps would land in the wrong place.
    // `botMidStreak`: the bot is in the middle of a streak of taps, which the guide lets finish.
    std::optional<Action> Decide(engine::World& world, double time, bool botMidStreak);

    // Quests claimed since the guide first looked (this run of the game).
    int questsClaimed(engine::World& world) const;
    // ", tutorial step 5 (FrontTiresUpgradedToLevel10), 4 quests claimed"
    std::string Summary(engine::World& world) const;

private:
    std::optional<Action> WorkAtQuest(engine::World& world);
    std::optional<Action> Tap(engine::Vector2 at, double wait);
    std::optional<Action> Back();
    static std::optional<Action> Hold();

    double now_ = 0.0;
    double nextAction_ = 0.0;
    int firstCounter_ = -1;
    engine::Vector2 lastHandAt_{-1.0f};
    int sameHandTaps_ = 0;
};

}  // namespace app
