// The guided tutorial on screen: the character's speech panel under the counters and the three
// pointing hands above everything.
#pragma once

namespace engine {
class World;
}

namespace vantrel {
class TutorialController;
class TutorialPanelController;
}  // namespace vantrel

namespace scene {

class SceneValues;

// Names of their objects, for tests and screenshots.
inline constexpr const char* kTutorialPanelCanvas = "TutorialPanel";
inline constexpr const char* kTutorialPanel = "TutorialPanel/Panel";
inline constexpr const char* kTutorialHandsCanvas = "TutorialHands";

// The speech panel on its canvas, hidden, with its controller; a tap on it goes on.
vantrel::TutorialPanelController& BuildTutorialPanel(engine::World& world, const SceneValues& values);
// The tapping, pointing and swiping hands on their canvas, hidden, given to the tutorial.
void BuildTutorialHands(engine::World& world, vantrel::TutorialController& tutorial);

}  // namespace scene
