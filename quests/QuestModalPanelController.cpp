/*
 * Fills, opens and closes the quest dialog. Show writes the texts, gives each button its action
 * and switches the panel object on; a tap then runs the action and ends in ClosePanel, which
 * resets the shared parts and tells the listeners of OnPanelClosed. The back key goes through the
 * no button, so it closes the same way. While the panel is open, Update slides its content from
 * the closed height to zero, where ClosePanel puts it back for the next opening.
 */
#include "quests/QuestModalPanelController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "economy/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/localization/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interaction/TouchControl.h"
#include "services/LanguageController.h"

namespace vantrel {

namespace {

// Used both to work out the button width and to space the buttons, so the two stay in step.
constexpr float BUTTON_GAP = 40.0f;  // canvas units between two buttons of the row
constexpr float MAX_BUTTON_WIDTH = 520.0f;

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject().SetActive(active);
}
// Show asks this before the panel object is switched on, so it relies on the button's own flag and
// not on whether its parents are active.
bool IsActive(const engine::Component* component) {
    return component != nullptr && component->gameObject().activeSelf();
}

std::string Upper(const std::string& text) {
    const LanguageController* language = LanguageController::Instance();
    return engine::TextCase::ToUpper(text, language != nullptr ? language->CurrentLanguageCode() : "");
}

// Until a language is chosen its texts are empty: the label keeps the scene's word meanwhile.
void SetLabel(engine::Text* label, const std::string& text) {
    if (label != nullptr && !text.empty()) label->text = text;
}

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
    // Checked before anything is changed, so the open quest keeps its texts and actions.
    if (IsShowing()) return;
    SetAction(infoButton, infoButtonAction);
    SetAction(OKButton, OKAction);
    // Otherwise the label stays as ClosePanel last left it, the ordinary OK text.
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
    // Read after the buttons have been switched, since it is their new state that counts.
    const bool separated = IsActive(skipButton) || IsActive(adButton);
    for (engine::GameObject* separator : separators) SetActive(separator, separated);

    // A goal of 0 reads as complete here and in the slider below, which also avoids dividing by
    // zero there.
    if (questTextProgress != nullptr)
        questTextProgress->text =
            questGoalValue == 0 ? "1/1" : fmt::format("{}/{}", questCurrentValue, questGoalValue);

    SetActive(modalPanelObject, true);
    SetActive(OKButton, static_cast<bool>(OKAction));
    if (questProgressSlider != nullptr) {
        // The cast comes before the division: 15 of 60 gives 0.25, where integers would give 0.
        questProgressSlider->SetValue(
            questGoalValue == 0 ? 1.0f
                                : static_cast<float>(questCurrentValue) / static_cast<float>(questGoalValue),
            false);
        SetActive(questProgressSlider, sliderOn);
    }
    SetActive(RPPlace, rp > 0.0);
    SetActive(MoneyPlace, money > 0.0);
    // Last, because it places just the buttons that are active by now.
    ArrangeButtons();
}

// Clearing first keeps the actions of earlier quests from piling up on the button. An absent
// action leaves it with no listener at all, not even the one that closes the panel.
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
    // Undoes the label Show may have set, such as the one for claiming.
    if (const LanguageController* language = LanguageController::Instance())
        SetLabel(OKButtonText, language->MODAL_PANEL_OK);
    if (modalPanelContent != nullptr) modalPanelContent->anchoredPosition.y = CLOSED_CONTENT_HEIGHT;
    // Invoked after the panel is hidden and reset, so a listener sees it closed and may open it
    // again.
    OnPanelClosed.Invoke();
}

void QuestModalPanelController::OnBackButtonPressed() {
    if (!IsShowing() || noButton == nullptr) return;
    // Noted before the click, which closes the panel. HasBackKey stays true for the rest of this
    // frame, so a listener that hears the same key press later does not act on it too.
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
    if (!IsShowing() || modalPanelContent == nullptr) return;
    float& y = modalPanelContent->anchoredPosition.y;
    if (y == 0.0f) return;
    // Real time, as the game's dialog rises.
    const float step = std::min(1.0f, world().time().unscaledDeltaTime * contentRiseSpeed);
    // Shrinking by a share would approach zero without landing on it, so the last unit is skipped.
    y = std::abs(y) < 1.0f ? 0.0f : y * (1.0f - step);
}

void QuestModalPanelController::ArrangeButtons() {
    // The shown buttons share their row, evenly and centred, in the order OK, skip, advert.
    std::vector<engine::RectTransform*> shown;
    for (engine::Button* button : {OKButton, skipButton, adButton})
        if (IsActive(button)) shown.push_back(button->gameObject().GetComponent<engine::RectTransform>());
    // A button without a RectTransform cannot be placed and must not take up a share of the row.
    std::erase(shown, nullptr);
    if (shown.empty()) return;
    const engine::RectTransform* row = shown.front()->parentRect();
    const float rowWidth = row != nullptr ? row->sizeDelta.x : 0.0f;
    const auto count = static_cast<float>(shown.size());
    // In a row 1600 wide, three buttons get (1600 - 80) / 3, about 507 each; two would get 780 and
    // are capped at 520.
    const float width = std::min(MAX_BUTTON_WIDTH, (rowWidth - BUTTON_GAP * (count - 1.0f)) / count);
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->sizeDelta.x = width;
        // Offsets from the middle of the row: two buttons of 520 stand at -280 and 280, and a
        // single one at 0.
        shown[i]->anchoredPosition.x = (static_cast<float>(i) - (count - 1.0f) / 2.0f) * (width + BUTTON_GAP);
    }
}

}  // namespace vantrel
