// The tutorial's speech panel: the character's texts typed out letter by letter, a tap to finish
// the one being typed or to go on, and an action when the last one is put away.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace vantrel {

class LanguageController;

// One behaviour in the game scene, reached through Instance(); it sits on an object that stays
// active while the panel comes and goes, so its typewriter keeps running. A request for texts
// while one is being typed is dropped, unless it is one that must not be lost (the first race's
// countdown hangs on it): that one cuts the typing short, and no ordinary request replaces it
// before it is put away.
class TutorialPanelController final : public engine::Behaviour {
public:
    static TutorialPanelController* Instance() { return engine::Instance<TutorialPanelController>(); }

    using Action = std::function<void()>;
    // A text of the language controller, so the panel can speak it again in another language.
    using TextKey = std::string LanguageController::*;

    // Scene.
    engine::GameObject* tutorialPanel = nullptr;
    engine::Text* textField = nullptr;
    float timeBetweenLetters = 0.03f;
    // A tap that finishes a text cannot also put the panel away for this long.
    static constexpr double SPEED_UP_GUARD = 0.5;

    engine::RoutineId fillTextCoroutine;
    std::deque<std::string> textsToShow;
    std::string currentTextToShow;
    Action textsEndAction;
    bool showingText = false;  // a text is being typed
    engine::DateTime textSpeedUpTime;

    void ShowPanel(bool show);
    bool IsShowing() const;
    // Speaks `texts` (in upper case) and runs `endAction` when the last is put away. Dropped while
    // a text is being typed; `mustNotBeLost` makes a request that is never dropped.
    void ShowTexts(Action endAction, const std::vector<std::string>& texts, bool mustNotBeLost = false);
    // The same for texts of the language controller: when the player picks another language, the
    // one on the panel and those waiting are spoken in it at once.
    void ShowTexts(Action endAction, const std::vector<TextKey>& keys, bool mustNotBeLost = false);
    // The panel's tap: finishes the text being typed, else types the next, else puts the panel
    // away and runs the end action.
    void SpeedUp();

    void LateStart() override;

private:
    engine::Routine FillTextField();
    // Rewrites the text on the panel and those waiting in the language just picked.
    void SpeakInTheNewLanguage();

    bool mustNotBeLost_ = false;  // the texts on the panel carry an end action that must run
    // Where the texts came from, when they came from the language controller: the one on the panel
    // and those waiting, in textsToShow's order. Empty for texts given as they are.
    TextKey currentKey_ = nullptr;
    std::deque<TextKey> keysToShow_;
};

}  // namespace vantrel
