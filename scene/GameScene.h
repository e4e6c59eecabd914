// Builds the game's scene: the objects that exist and the controllers placed on them.
#pragma once

namespace engine {
class World;
}

namespace scene {

// Fills an empty world with the game. Every run of the game, headless or windowed, starts here.
void BuildGameScene(engine::World& world);

// What the game does when the player leaves it (the window closed, the back key's quit, the end of
// a headless run): pays what is pending, saves under the manual key, notes the time. False, with
// a warning line, when that last save failed: the program then exits with its code for it.
bool EndGame(engine::World& world);

// The save's settings among the scene values: the store's scrambling constant and the paint job of
// a new game. The command line's save tools read the same ones.
struct SaveSettings {
    char16_t scrambleKey = 0;
    int defaultPaint = 0;
};
SaveSettings ReadSaveSettings();

}  // namespace scene
