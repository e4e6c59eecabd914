/*
 * Shows, labels and lays out dialog widgets, and moves a box towards its rest one frame at a time.
 * The helpers keep no state of their own: they read and write the widgets passed in.
 * ArrangeButtonRow goes by which buttons are active, so buttons have to be shown or hidden before
 * it is called. RiseContent has to be called every frame until the box has arrived.
 */
#include "ui/DialogWidgets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/localization/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/LanguageController.h"

namespace vantrel::dialog {

namespace {

constexpr float BUTTON_GAP = 40.0f;  // canvas units between two buttons of the row
constexpr float MAX_BUTTON_WIDTH = 520.0f;

}  // namespace

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject().SetActive(active);
}
bool IsActive(const engine::Component* component) {
    return component != nullptr && component->gameObject().activeSelf();
}

std::string Upper(const std::string& text) {
    const LanguageController* language = LanguageController::Instance();
    return engine::TextCase::ToUpper(text, language != nullptr ? language->CurrentLanguageCode() : "");
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (label != nullptr && !text.empty()) label->text = text;
}

void ArrangeButtonRow(std::initializer_list<engine::Button*> buttons) {
    std::vector<engine::RectTransform*> shown;
    for (engine::Button* button : buttons)
        if (IsActive(button))
            if (auto* rect = button->gameObject().GetComponent<engine::RectTransform>())
                shown.push_back(rect);
    // Also keeps front() and the division by count below from running on an empty list.
    if (shown.empty()) return;
    const engine::RectTransform* row = shown.front()->parentRect();
    const float rowWidth = row != nullptr ? row->sizeDelta.x : 0.0f;
    const auto count = static_cast<float>(shown.size());
    // In a row 1000 wide, two buttons get (1000 - 40) / 2 = 480 each; a single one would get 1000
    // and is held to 520.
    const float width = std::min(MAX_BUTTON_WIDTH, (rowWidth - BUTTON_GAP * (count - 1.0f)) / count);
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->sizeDelta.x = width;
        // Offsets are symmetric about 0: two buttons of width 480 land at -260 and 260.
        shown[i]->anchoredPosition.x = (static_cast<float>(i) - (count - 1.0f) / 2.0f) * (width + BUTTON_GAP);
    }
}

void RiseContent(engine::RectTransform* content, float unscaledDeltaTime, float speed) {
    if (content == nullptr) return;
    float& y = content->anchoredPosition.y;
    if (y == 0.0f) return;
    // Capped at 1, so a long frame ends at the rest position and does not overshoot it.
    const float step = std::min(1.0f, unscaledDeltaTime * speed);
    // Scaling alone would only creep towards 0, so the last unit is skipped.
    y = std::abs(y) < 1.0f ? 0.0f : y * (1.0f - step);
}

}  // namespace vantrel::dialog
