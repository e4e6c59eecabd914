// A small scene of the engine's pieces (ground, boxes under a sun with shadows, an outlined label, a
// button that counts clicks, texts in Korean and Chinese), for the tests of the UI and the window
// that the game's scene does not exercise yet.
#pragma once

namespace engine {
class World;
}

namespace testsupport {

// Names of the objects tests look for.
inline constexpr const char* kDemoTitle = "Demo/Title";
inline constexpr const char* kDemoButton = "Demo/ClickButton";
inline constexpr const char* kDemoKorean = "Demo/Greetings/Korean";
inline constexpr const char* kDemoChinese = "Demo/Greetings/Chinese";

void BuildDemoScene(engine::World& world);

}  // namespace testsupport
