// The game's one modal dialog: a title, a message, optional research-points and money amounts and
// up to four buttons (yes, no, OK, watch-advert). Every confirmation, notice and reward goes
// through Choice.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
class RectTransform;
class Text;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); it sits on an object that stays
// active while the dialog (modalPanelObject) comes and goes, so its per-frame hook always runs.
// The dialog is closed or shows exactly one request: a request while it shows is dropped and its
// actions never run.
class ModalPanelController final : public engine::Behaviour {
public:
    static ModalPanelController* Instance() { return engine::Instance<ModalPanelController>(); }

    // An answer to the dialog; an empty one is an absent action.
    using Action = std::function<void()>;

    // The content rests at y = 0 of its parent; on closing it drops to this height, from where it
    // rises into place the next time the dialog opens.
    static constexpr float CLOSED_CONTENT_HEIGHT = -510.0f;

    // Scene objects.
    engine::Text* title = nullptr;
    engine::Text* question = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;  // the dimmed backdrop: a tap beside the box answers no
    engine::Button* OKButton = nullptr;
    engine::Button* AdButton = nullptr;
    engine::Text* OKButtonText = nullptr;
    std::vector<engine::GameObject*> separators;
    engine::GameObject* noButtonBackground = nullptr;
    // The box's close cross, a visible way to answer no; shown together with noButtonBackground.
    engine::Button* noButtonCross = nullptr;
    engine::GameObject* RPPlace = nullptr;
    engine::Text* RPText = nullptr;
    engine::GameObject* MoneyPlace = nullptr;
    engine::Text* MoneyText = nullptr;
    engine::RectTransform* modalPanelContent = nullptr;  // the box
    engine::GameObject* modalPanelObject = nullptr;      // the whole dialog; active = showing
    float contentRiseSpeed = 12.0f;                      // per real second, of the distance left

    // Money needed before the yes button enables itself; 0 or less never; -1 while closed.
    double YesButtonThreshold = -1.0;

    // Opens the dialog unless it is showing. Each given action is followed by ClosePanel; an
    // absent one leaves its button hidden (the no button then only closes). An empty `okText`
    // keeps the OK label. Amounts of 0 or less hide their lines.
    void Choice(const std::string& title, const std::string& question, Action yesEvent, Action noEvent,
                Action OKEvent, double rp = 0.0, double money = 0.0, const std::string& okText = "",
                double yesThreshold = -1.0, bool adButtonActive = false);
    void ClosePanel();
    // The back key presses the no button of a showing dialog.
    void OnBackButtonPressed();

    bool IsShowing() const;
    // The back key of this frame answered the dialog: other listeners of the key (the camera, the
    // building taps), which hear it after the dialog has closed, leave it alone.
    bool AnsweredBackKeyThisFrame() const;
    // The back key of this frame belongs to the dialog: it is showing, or the key just answered it.
    static bool HasBackKey();

    // --- Saves and backups ---
    // The "don't ask again" tick under a confirmation's question; each request starts without it.
    engine::Toggle* dontAskAgain = nullptr;
    // Shows the tick, not ticked, on the request that is showing.
    void OfferDontAskAgain();
    // Whether the showing request's tick is ticked; read by its answers, which run before it closes.
    bool DontAskAgainChosen() const;
    // --- end of saves and backups ---

protected:
    void Start() override;
    void Update() override;

private:
    void SetAction(engine::Button* button, const Action& action);
    void ArrangeAmounts();
    void ArrangeButtons();
    void RiseContent();

    int backKeyFrame_ = -1;
    std::vector<float> amountRestX_;  // the two amount lines' places when both show
};

}  // namespace vantrel
