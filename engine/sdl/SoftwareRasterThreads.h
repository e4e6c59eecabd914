// How many threads Mesa's software renderer (llvmpipe) rasterises with, chosen for the game's
// window while the player's environment leaves it open.
#pragma once

namespace engine::sdl {

// Lives as long as the window: the renderer reads the count once, when the display's GL screen is
// made. Sets LP_NUM_THREADS only when the environment does not, and takes it away again when it
// goes. It is made before the start's threads and goes after them, because setenv and unsetenv
// race with a getenv on another thread (fontconfig's); so a program the game starts meanwhile (the
// browser) sees the count too, which only a software-rendered one reads. Other drivers never read
// the variable.
class SoftwareRasterThreads {
public:
    // By default llvmpipe starts a thread for every core. For a 540x960 window that buys nothing:
    // the busiest view keeps its frame rate on four (on one or two it falls to 45-53 a second),
    // while each further thread adds wake-ups to every frame: on a 15-core machine a still
    // overview spent about a third more processor time with them all, the busiest view a quarter.
    static constexpr int kThreads = 4;

    SoftwareRasterThreads();
    SoftwareRasterThreads(const SoftwareRasterThreads&) = delete;
    SoftwareRasterThreads& operator=(const SoftwareRasterThreads&) = delete;
    ~SoftwareRasterThreads();

    // False when the environment already said how many threads: the player's choice holds.
    bool chosen() const { return chosen_; }

private:
    bool chosen_ = false;
};

}  // namespace engine::sdl
