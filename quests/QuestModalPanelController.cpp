#include "quests/QuestModalPanelController.h"

#include <fmt/format.h>

#include "economy/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interaction/TouchControl.h"
#include "services/LanguageController.h"
#include "ui/DialogWidgets.h"

namespace vantrel {

namespace {

using dialog::IsActive;
using dialog::SetActive;
using dialog::SetLabel;
using dialog::Upper;

}  // namespace

void QuestModalPanelController::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnBackButtonPressed, [this] { OnBackButtonPressed(); });
    // The no button only closes: the scene's tap action, set once here.
    if (noButton != nullptr) noButton->onClick.AddListener([this] { ClosePanel(); });
    SetActive(modalPanelObject, false);
}

void QuestModalPanelController::Show(const std::string& questionText, Action OKAction, double rp,
                                     double money, const std::string& okText, bool sliderOn,
                                     int questCurrentValue, int questGoalValue, Action skipButtonAction,
                                     Action adAction, Action infoButtonAction) {
    if (IsShowing()) return;
    SetAction(infoButton, infoButtonAction);
    SetAction(OKButton, OKAction);
    if (OKAction && !okText.empty() && OKButtonText != nullptr) OKButtonText->text = okText;
    SetAction(skipButton, skipButtonAction);
    SetAction(adButton, adAction);

    const LanguageController* language = LanguageController::Instance();
    if (title != nullptr && language != nullptr) title->text = Upper(language->QUEST_MODAL_PANEL_TITLE);
    if (skipButton != nullptr && language != nullptr)
        for (engine::Transform* child : skipButton->gameObject().transform().children())
            if (auto* label = child->gameObject().GetComponent<engine::Text>())
                SetLabel(label, Upper(language->QUEST_MODAL_PANEL_SKIP));
    if (question != nullptr) question->text = Upper(questionText);
    if (RPText != nullptr) RPText->text = Extensions::ToGoodString(rp, true);
    if (MoneyText != nullptr) MoneyText->text = Extensions::ToGoodString(money, true);

    SetActive(infoButton, static_cast<bool>(infoButtonAction));
    SetActive(skipButton, static_cast<bool>(skipButtonAction));
    SetActive(adButton, static_cast<bool>(adAction));
    const bool separated = IsActive(skipButton) || IsActive(adButton);
    for (engine::GameObject* separator : separators) SetActive(separator, separated);

    if (questTextProgress != nullptr)
        questTextProgress->text =
            questGoalValue == 0 ? "1/1" : fmt::format("{}/{}", questCurrentValue, questGoalValue);

    SetActive(modalPanelObject, true);
    SetActive(OKButton, static_cast<bool>(OKAction));
    if (questProgressSlider != nullptr) {
        questProgressSlider->SetValue(
            questGoalValue == 0 ? 1.0f
                                : static_cast<float>(questCurrentValue) / static_cast<float>(questGoalValue),
            false);
        SetActive(questProgressSlider, sliderOn);
    }
    SetActive(RPPlace, rp > 0.0);
    SetActive(MoneyPlace, money > 0.0);
    ArrangeButtons();
}

void QuestModalPanelController::SetAction(engine::Button* button, const Action& action) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    if (!action) return;
    // The action first, then the panel closes: an action that opens the next quest's panel
    // finds this one still open and is ignored, as a second Show is.
    button->onClick.AddListener(action);
    button->onClick.AddListener([this] { ClosePanel(); });
}

void QuestModalPanelController::ClosePanel() {
    SetActive(modalPanelObject, false);
    if (noButton != nullptr) noButton->SetInteractable(true);
    if (OKButton != nullptr) OKButton->SetInteractable(true);
    if (const LanguageController* language = LanguageController::Instance())
        SetLabel(OKButtonText, language->MODAL_PANEL_OK);
    if (modalPanelContent != nullptr) modalPanelContent->anchoredPosition.y = CLOSED_CONTENT_HEIGHT;
    OnPanelClosed.Invoke();
}

void QuestModalPanelController::OnBackButtonPressed() {
    if (!IsShowing() || noButton == nullptr) return;
    backKeyFrame_ = world().time().frameCount;
    noButton->onClick.Invoke();
}

bool QuestModalPanelController::IsShowing() const {
    return modalPanelObject != nullptr && modalPanelObject->activeSelf();
}

bool QuestModalPanelController::HasBackKey() {
    const QuestModalPanelController* panel = Instance();
    return panel != nullptr &&
           (panel->IsShowing() || panel->backKeyFrame_ == panel->world().time().frameCount);
}

void QuestModalPanelController::Update() {
    // Rises as the game's dialog does.
    if (IsShowing())
        dialog::RiseContent(modalPanelContent, world().time().unscaledDeltaTime, contentRiseSpeed);
}

void QuestModalPanelController::ArrangeButtons() {
    dialog::ArrangeButtonRow({OKButton, skipButton, adButton});
}

}  // namespace vantrel
