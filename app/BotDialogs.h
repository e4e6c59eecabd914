// The autoplayer's answers to what the game asks: the privacy consent of a new game and every
// request of the modal dialog (earnings while away, the daily reward, the steam, the breakdown
// notice, the rating offer, the buy offers of the paint garage and the dyno).
#pragma once

namespace engine {
class GameObject;
class Input;
class World;
}  // namespace engine

namespace app {

class BotFinger;

// Answers with a touch on the button a player would choose, after a moment to read: the consent
// is accepted; the rating offer is closed without rating; a yes is taken when it is enabled (a
// building offered for money the bot has), else no; a notice or a reward is taken with its OK.
class BotDialogs {
public:
    // True while something asks: the rest of the bot waits. A touch goes out once the question
    // has been on screen for the reading time.
    bool Answer(engine::World& world, engine::Input& input, BotFinger& finger, double time);

    int answers() const { return answers_; }

private:
    // The button this question is answered with; nullptr while nothing asks.
    static const engine::GameObject* Choose(engine::World& world);

    double askedAt_ = -1.0;  // when the current question appeared; -1 while none shows
    int answers_ = 0;
};

}  // namespace app
