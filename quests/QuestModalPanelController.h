// The quest panel: a dialog with the quest's text, its progress bar and counter, its rewards, and
// the buttons to close or claim it, to skip it, and to claim it doubled by a rewarded video.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); it sits on an object that stays
// active while the panel (modalPanelObject) comes and goes. The panel is closed or shows one
// quest; a second Show while it is open is ignored. Every button Show gives an action runs it and
// then closes the panel; the no button (the backdrop and the close cross) only closes it.
class QuestModalPanelController final : public engine::Behaviour {
public:
    static QuestModalPanelController* Instance() { return engine::Instance<QuestModalPanelController>(); }

    using Action = std::function<void()>;
    using OnPanelClosedEvent = engine::Event<>;
    OnPanelClosedEvent OnPanelClosed;

    // Where the content waits, closed, to rise from the next time; the same as the game's dialog.
    static constexpr float CLOSED_CONTENT_HEIGHT = -510.0f;

    // Scene.
    engine::Text* title = nullptr;
    engine::Text* question = nullptr;
    engine::Button* OKButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Button* adButton = nullptr;
    engine::Button* infoButton = nullptr;
    engine::Text* OKButtonText = nullptr;
    engine::GameObject* RPPlace = nullptr;
    engine::GameObject* MoneyPlace = nullptr;
    engine::Text* RPText = nullptr;
    engine::Text* MoneyText = nullptr;
    engine::Slider* questProgressSlider = nullptr;
    engine::Text* questTextProgress = nullptr;
    std::vector<engine::GameObject*> separators;
    engine::RectTransform* modalPanelContent = nullptr;
    engine::GameObject* modalPanelObject = nullptr;
    float contentRiseSpeed = 12.0f;  // per real second, of the distance left

    // Opens the panel; every action may be absent, and absent ones leave their buttons hidden.
    void Show(const std::string& questionText, Action OKAction, double rp, double money,
              const std::string& okText, bool sliderOn, int questCurrentValue, int questGoalValue,
              Action skipButtonAction, Action adAction, Action infoButtonAction);
    void ClosePanel();
    // While the panel is open the back key presses its no button.
    void OnBackButtonPressed();

    bool IsShowing() const;
    // The back key of this frame belongs to the panel (as for the game's dialog): other listeners
    // of the key leave it alone.
    static bool HasBackKey();

protected:
    void Start() override;
    void Update() override;

private:
    void SetAction(engine::Button* button, const Action& action);
    void ArrangeButtons();

    int backKeyFrame_ = -1;
};

}  // namespace vantrel
