#include "ui/ModalPanelController.h"

#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "interaction/TouchControl.h"
#include "services/LanguageController.h"
#include "ui/DialogWidgets.h"

namespace vantrel {

namespace {

// The threshold is checked on every tenth frame: the money rarely crosses it between two.
constexpr int THRESHOLD_FRAMES = 10;

using dialog::IsActive;
using dialog::SetActive;
using dialog::SetLabel;
using dialog::Upper;

void SetInteractable(engine::Button* button, bool interactable) {
    if (button != nullptr) button->SetInteractable(interactable);
}
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// The first label under a button: the one the widget factory gives it.
engine::Text* LabelOf(engine::Button* button) {
    if (button == nullptr) return nullptr;
    for (engine::Transform* child : button->gameObject().transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
    return nullptr;
}

}  // namespace

void ModalPanelController::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnBackButtonPressed, [this] { OnBackButtonPressed(); });
    // The cross is a second face of the no button, so it runs whatever the no button runs.
    if (noButtonCross != nullptr)
        noButtonCross->onClick.AddListener([this] {
            if (noButton != nullptr) noButton->onClick.Invoke();
        });
    for (engine::GameObject* place : {RPPlace, MoneyPlace})
        amountRestX_.push_back(RectOf(place) != nullptr ? RectOf(place)->anchoredPosition.x : 0.0f);
    // A request made before this start-up (by another behaviour's wake-up or start-up) stays: closing
    // it here would drop it with its actions.
    if (IsShowing())
        ArrangeAmounts();
    else
        ClosePanel();
}

void ModalPanelController::Choice(const std::string& titleText, const std::string& questionText,
                                  Action yesEvent, Action noEvent, Action OKEvent, double rp, double money,
                                  const std::string& okText, double yesThreshold, bool adButtonActive) {
    if (IsShowing()) return;
    SetAction(yesButton, yesEvent);
    SetAction(noButton, noEvent);
    SetAction(OKButton, OKEvent);
    // Labels follow the language in use, which may have changed since the last dialog.
    const LanguageController* language = LanguageController::Instance();
    if (OKButtonText != nullptr) {
        if (OKEvent && !okText.empty())
            OKButtonText->text = okText;
        else
            SetLabel(OKButtonText, language != nullptr ? language->MODAL_PANEL_OK : "");
    }
    SetLabel(LabelOf(yesButton), language != nullptr ? language->MODAL_PANEL_YES : "");
    if (adButtonActive) SetActive(AdButton, true);

    if (title != nullptr) title->text = Upper(titleText);
    if (question != nullptr) question->text = Upper(questionText);
    if (RPText != nullptr) RPText->text = Extensions::ToGoodString(rp, true);
    if (MoneyText != nullptr) MoneyText->text = Extensions::ToGoodString(money, true);
    SetActive(RPPlace, rp > 0.0);
    SetActive(MoneyPlace, money > 0.0);
    SetActive(dontAskAgain, false);

    SetActive(modalPanelObject, true);
    // The box rises from below every time, also when the dialog was last hidden some other way
    // than ClosePanel, or never closed since the scene was built.
    if (modalPanelContent != nullptr) modalPanelContent->anchoredPosition.y = CLOSED_CONTENT_HEIGHT;
    SetActive(yesButton, static_cast<bool>(yesEvent));
    SetActive(noButtonBackground, static_cast<bool>(noEvent));
    SetActive(noButtonCross, static_cast<bool>(noEvent));
    SetActive(OKButton, static_cast<bool>(OKEvent));
    YesButtonThreshold = yesThreshold;
    const bool separated = (IsActive(yesButton) && IsActive(OKButton)) || IsActive(AdButton);
    for (engine::GameObject* separator : separators) SetActive(separator, separated);
    ArrangeAmounts();
    ArrangeButtons();
}

void ModalPanelController::SetAction(engine::Button* button, const Action& action) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    // An absent action leaves nothing behind from an earlier request: the back key presses the
    // no button even when this request gave none, and must not replay another dialog's answer.
    if (action) button->onClick.AddListener(action);
    button->onClick.AddListener([this] { ClosePanel(); });
}

void ModalPanelController::ClosePanel() {
    SetActive(modalPanelObject, false);
    for (engine::GameObject* separator : separators) SetActive(separator, false);
    SetInteractable(yesButton, true);
    SetInteractable(noButton, true);
    SetInteractable(OKButton, true);
    SetActive(AdButton, false);
    YesButtonThreshold = -1.0;
    if (const LanguageController* language = LanguageController::Instance())
        SetLabel(OKButtonText, language->MODAL_PANEL_OK);
    if (modalPanelContent != nullptr) modalPanelContent->anchoredPosition.y = CLOSED_CONTENT_HEIGHT;
}

void ModalPanelController::OnBackButtonPressed() {
    if (!IsShowing() || noButton == nullptr) return;
    backKeyFrame_ = world().time().frameCount;
    noButton->onClick.Invoke();
}

bool ModalPanelController::IsShowing() const {
    return modalPanelObject != nullptr && modalPanelObject->activeSelf();
}

bool ModalPanelController::AnsweredBackKeyThisFrame() const {
    return backKeyFrame_ == world().time().frameCount;
}

bool ModalPanelController::HasBackKey() {
    const ModalPanelController* dialog = Instance();
    return dialog != nullptr && (dialog->IsShowing() || dialog->AnsweredBackKeyThisFrame());
}

void ModalPanelController::Update() {
    RiseContent();
    if (world().time().frameCount % THRESHOLD_FRAMES != 0) return;
    if (!IsShowing() || !IsActive(yesButton) || YesButtonThreshold <= 0.0) return;
    const MoneyController* ledger = MoneyController::Instance();
    // Only ever enabled here: whoever opened the dialog decides whether it starts disabled.
    if (ledger != nullptr && ledger->money() >= YesButtonThreshold) yesButton->SetInteractable(true);
}

void ModalPanelController::RiseContent() {
    if (IsShowing())
        dialog::RiseContent(modalPanelContent, world().time().unscaledDeltaTime, contentRiseSpeed);
}

void ModalPanelController::ArrangeAmounts() {
    // A lone amount sits in the middle of its line rather than at one side of it.
    engine::RectTransform* places[] = {RectOf(RPPlace), RectOf(MoneyPlace)};
    const bool both = IsActive(places[0]) && IsActive(places[1]);
    for (size_t i = 0; i < 2 && i < amountRestX_.size(); ++i)
        if (places[i] != nullptr) places[i]->anchoredPosition.x = both ? amountRestX_[i] : 0.0f;
}

void ModalPanelController::ArrangeButtons() { dialog::ArrangeButtonRow({yesButton, OKButton, AdButton}); }

}  // namespace vantrel
