// The quest notification: a button that shows the quest's state (new, a percentage, done, or the
// countdown to the next quest) and opens the quest in the quest panel.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. The icon
// holder shows one of two icons (open, done) or neither; the text holds a percentage or a countdown.
class QuestUIController final : public engine::Behaviour {
public:
    static QuestUIController* Instance() { return engine::Instance<QuestUIController>(); }

    // Scene.
    engine::GameObject* questNotification = nullptr;
    engine::Text* questNotificationText = nullptr;
    engine::GameObject* questNotificationImage = nullptr;
    engine::GameObject* questNotDoneIcon = nullptr;
    engine::GameObject* questDoneIcon = nullptr;

    // Shown in the idle game, hidden during drives and resets; showing refreshes it first.
    void ShowNotification(bool show);
    void UpdateNotificationIcon();
    // "05:07" for 307.9 seconds left.
    void UpdateTime(float timeLeft);
    static std::string TimeText(float timeLeft);
    // The notification's tap: opens the quest in the quest panel.
    void SeeQuest();

protected:
    void Start() override;

private:
    // The quest panel's OK: claims a done quest; while the tutorial was on when the panel opened,
    // the tapping hand then points at the control the open quest needs next.
    void OnOK(bool tutorialWasOn);
    void PointAtNextControl();
};

}  // namespace vantrel
