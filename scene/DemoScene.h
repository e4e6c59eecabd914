// A small scene that shows the engine's pieces at work (ground, boxes under a sun with shadows, an
// outlined label, a button that counts clicks, texts in Korean and Chinese) until the game's own
// scene takes its place.
#pragma once

namespace engine {
class World;
}

namespace scene {

// Names of the objects tests look for.
inline constexpr const char* kDemoTitle = "Demo/Title";
inline constexpr const char* kDemoButton = "Demo/ClickButton";
inline constexpr const char* kDemoKorean = "Demo/Greetings/Korean";
inline constexpr const char* kDemoChinese = "Demo/Greetings/Chinese";

void BuildDemoScene(engine::World& world);

}  // namespace scene
