// The quest's two pieces of screen: the notification button under the counters and the quest
// panel, a dialog over the whole screen.
#pragma once

namespace engine {
class World;
}

namespace vantrel {
class QuestModalPanelController;
class QuestUIController;
}  // namespace vantrel

namespace scene {

class SceneValues;

// Names of their objects, for tests and screenshots.
inline constexpr const char* kQuestNotificationCanvas = "QuestNotification";
inline constexpr const char* kQuestNotification = "QuestNotification/QuestButton";
inline constexpr const char* kQuestPanelCanvas = "QuestPanel";
inline constexpr const char* kQuestPanelBox = "QuestPanel/Dialog/Box";

// The notification on its own canvas above the HUD, hidden until a quest exists, with its controller.
vantrel::QuestUIController& BuildQuestNotification(engine::World& world, const SceneValues& values);
// The quest panel on its canvas just under the game's dialog, closed, with its controller.
vantrel::QuestModalPanelController& BuildQuestPanel(engine::World& world, const SceneValues& values);

}  // namespace scene
