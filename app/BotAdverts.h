// The autoplayer and the sponsor clips: a rewarded clip is watched to the end, an interstitial
// closed with its cross after a glance; meanwhile it touches nothing else.
#pragma once

namespace engine {
class World;
}

namespace app {

class BotAdverts {
public:
    // True while a clip plays: the rest of the bot waits.
    bool Watching(engine::World& world, double time);

    int clipsSeen() const { return clipsSeen_; }

private:
    double startedAt_ = -1.0;  // when the current clip appeared; -1 while none plays
    int clipsSeen_ = 0;
};

}  // namespace app
