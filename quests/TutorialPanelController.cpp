#include "quests/TutorialPanelController.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/localization/TextCase.h"
#include "engine/ui/Text.h"
#include "services/LanguageController.h"

namespace vantrel {

namespace {

// The length in bytes of the UTF-8 letter that starts with `lead`, so the typewriter never shows
// half a letter.
size_t LetterLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

std::string Upper(const std::string& text) {
    const LanguageController* language = LanguageController::Instance();
    return engine::TextCase::ToUpper(text, language != nullptr ? language->CurrentLanguageCode() : "");
}

}  // namespace

void TutorialPanelController::ShowPanel(bool show) {
    if (tutorialPanel != nullptr) tutorialPanel->SetActive(show);
}

bool TutorialPanelController::IsShowing() const {
    return tutorialPanel != nullptr && tutorialPanel->activeSelf();
}

void TutorialPanelController::LateStart() {
    // After the language controller's own Start: its texts are refilled before these are read.
    Listen(world().localization().OnLanguageChanged,
           [this](engine::Localization&) { SpeakInTheNewLanguage(); });
}

void TutorialPanelController::ShowTexts(Action endAction, const std::vector<std::string>& texts,
                                        bool mustNotBeLost) {
    if (!mustNotBeLost && (showingText || mustNotBeLost_)) return;
    if (!IsShowing()) ShowPanel(true);
    StopRoutine(fillTextCoroutine);
    textsEndAction = std::move(endAction);
    mustNotBeLost_ = mustNotBeLost;
    textsToShow.clear();
    keysToShow_.clear();
    currentKey_ = nullptr;
    for (const std::string& text : texts) textsToShow.push_back(Upper(text));
    fillTextCoroutine = StartRoutine(FillTextField());
}

void TutorialPanelController::ShowTexts(Action endAction, const std::vector<TextKey>& keys,
                                        bool mustNotBeLost) {
    if (!mustNotBeLost && (showingText || mustNotBeLost_)) return;
    const LanguageController* language = LanguageController::Instance();
    if (language == nullptr) return;
    std::vector<std::string> texts;
    for (TextKey key : keys) texts.push_back(language->*key);
    ShowTexts(std::move(endAction), texts, mustNotBeLost);
    // The first is on the panel already, taken from the queue as the typewriter started.
    keysToShow_.assign(keys.begin(), keys.end());
    if (!keysToShow_.empty() && textsToShow.size() + 1 == keysToShow_.size()) {
        currentKey_ = keysToShow_.front();
        keysToShow_.pop_front();
    }
}

void TutorialPanelController::SpeakInTheNewLanguage() {
    const LanguageController* language = LanguageController::Instance();
    // Texts put on the queue by hand, or changed since, have no key to be read again from.
    if (language == nullptr || keysToShow_.size() != textsToShow.size()) return;
    for (size_t i = 0; i < keysToShow_.size(); ++i) textsToShow[i] = Upper(language->*keysToShow_[i]);
    if (currentKey_ == nullptr || !IsShowing()) return;
    currentTextToShow = Upper(language->*currentKey_);
    if (showingText) {
        // Typed again from its first letter, in the new language.
        StopRoutine(fillTextCoroutine);
        textsToShow.push_front(currentTextToShow);
        keysToShow_.push_front(currentKey_);
        fillTextCoroutine = StartRoutine(FillTextField());
    } else if (textField != nullptr) {
        textField->text = currentTextToShow;
    }
}

engine::Routine TutorialPanelController::FillTextField() {
    showingText = true;
    if (!textsToShow.empty()) {
        // Keys go with the texts only while they stand in step with them.
        const bool keyed = keysToShow_.size() == textsToShow.size();
        currentTextToShow = std::move(textsToShow.front());
        textsToShow.pop_front();
        currentKey_ = keyed ? keysToShow_.front() : nullptr;
        if (keyed)
            keysToShow_.pop_front();
        else
            keysToShow_.clear();
    }
    if (currentTextToShow.empty()) co_return;
    size_t shown = LetterLength(static_cast<unsigned char>(currentTextToShow[0]));
    if (textField != nullptr) textField->text = currentTextToShow.substr(0, shown);
    while (shown < currentTextToShow.size()) {
        co_await engine::WaitSeconds(timeBetweenLetters);
        shown += LetterLength(static_cast<unsigned char>(currentTextToShow[shown]));
        if (textField != nullptr) textField->text = currentTextToShow.substr(0, shown);
    }
    showingText = false;
}

void TutorialPanelController::SpeedUp() {
    StopRoutine(fillTextCoroutine);
    if (showingText) {
        if (textField != nullptr) textField->text = currentTextToShow;
        textSpeedUpTime = world().clock().Now();
        showingText = false;
    } else if (!textsToShow.empty()) {
        fillTextCoroutine = StartRoutine(FillTextField());
    } else if (std::abs((world().clock().Now() - textSpeedUpTime).TotalSeconds()) >= SPEED_UP_GUARD) {
        ShowPanel(false);
        mustNotBeLost_ = false;
        // Taken first: the action may ask for the next texts.
        Action action = std::move(textsEndAction);
        textsEndAction = nullptr;
        if (action) action();
    }
}

}  // namespace vantrel
