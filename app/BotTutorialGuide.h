// The autoplayer's reading of the quests and the tutorial: it puts the tutorial's texts away,
// taps where a hand points, opens and claims quests, and while the tutorial is on keeps the rest
// of the bot to what the tutorial's quest asks for, visiting the buildings it is paid in.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class Button;
class World;
}  // namespace engine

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
    // `botMidStreak`: the bot is in a streak of taps on the car, which only the quest notification
    // and the tutorial's hands interrupt (a player follows them at once); `botLeaving`: it is
    // pressing the back key to leave a building, which nothing interrupts.
    std::optional<Action> Decide(engine::World& world, double time, bool botMidStreak, bool botLeaving);

    // A tap on the tutorial's speech panel, if it shows: the first finishes the text being typed,
    // the next puts it away once the panel takes it. Asked before the rest of the bot, the racer
    // included: the first race's countdown waits for its text.
    std::optional<engine::Vector2> ReadText(engine::World& world, double time);

    // While the tutorial is on, the rest of the bot does what its quest asks and nothing else: the
    // tutorial's rewards are tuned for a player who follows it, and a level bought elsewhere keeps
    // its quest waiting. The button of the row the quest is bought at, nullptr when it asks for
    // nothing a building's panel sells; nullopt once the tutorial is over.
    static std::optional<const engine::Button*> TutorialRow(engine::World& world);
    // A drive may be paid: the tutorial is over, or its quest is the drive (the first race is one
    // of its steps).
    static bool DrivesAllowed(engine::World& world);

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
    double nextRead_ = 0.0;
    int firstCounter_ = -1;
    engine::Vector2 lastHandAt_{-1.0f};
    int sameHandTaps_ = 0;
};

}  // namespace app
