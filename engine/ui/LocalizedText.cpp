/*
 * Keeps a label's words in step with the language tables. All binding goes through the Compose
 * overload of Bind, which adds the component, stores how to build the words and subscribes to
 * language changes. Refresh does the writing, whether called from a binding, from the language
 * event or from Awake once the world's tables have been replaced.
 */
#include "engine/ui/LocalizedText.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TextCase.h"
#include "engine/ui/Text.h"

namespace engine {

LocalizedText& LocalizedText::Bind(Text& label, std::string key, bool upperCase) {
    LocalizedText& bound = Bind(label, Compose(), upperCase);
    bound.key_ = std::move(key);
    bound.Refresh();
    return bound;
}

LocalizedText& LocalizedText::Bind(Text& label, Compose compose, bool upperCase) {
    auto& bound = label.gameObject().AddComponent<LocalizedText>();
    bound.compose_ = std::move(compose);
    bound.upperCase_ = upperCase;
    bound.SetEnabled(false);
    bound.Follow(bound.world().localization());
    // Empty when the key overload is calling: key_ is not stored yet at this point, so that
    // overload refreshes by itself afterwards.
    if (bound.compose_) bound.Refresh();
    return bound;
}

LocalizedText& LocalizedText::BindComposed(Text& label, std::string key, Compose compose, bool upperCase) {
    LocalizedText& bound = Bind(label, std::move(compose), upperCase);
    bound.key_ = std::move(key);
    return bound;
}

void LocalizedText::Follow(Localization& texts) {
    followed_ = &texts;
    subscription_ = texts.OnLanguageChanged.Subscribe([this](Localization&) { Refresh(); });
}

void LocalizedText::Awake() {
    // Still subscribed to the tables in use (a replaced one has ended the subscription, even if the
    // new one happens to live at the same address).
    if (&world().localization() == followed_ && subscription_.Active()) return;
    Follow(world().localization());
    Refresh();
}

void LocalizedText::Refresh() {
    Text* label = gameObject().GetComponent<Text>();
    if (label == nullptr) return;
    const Localization& texts = world().localization();
    std::string text = compose_ ? compose_(texts) : texts.Get(key_);
    // Capitals come last, so values that compose_ filled in are raised along with the words around
    // them.
    label->text = upperCase_ ? TextCase::ToUpper(text, texts.language()) : std::move(text);
}

}  // namespace engine
