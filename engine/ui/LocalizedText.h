// A label whose words come from the language tables and follow every change of language.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

class Localization;
class Text;

// Sits on the object of a Text. It fills the text from its key (or from its own composition of
// several texts) when it is bound and after every language change from then on, asleep or awake,
// so a label of a panel that was never opened is right the first time it shows. A world that
// installs other language tables after its labels were bound has them follow the new tables from
// their first wake-up. It has no per-frame work: it is disabled, and costs the frame loop nothing
// but a check.
class LocalizedText : public Behaviour {
public:
    // What the label shows in the current language.
    using Compose = std::function<std::string(const Localization&)>;

    // Binds `label` to the text of `key`, capitalised in the language's way when `upperCase`.
    static LocalizedText& Bind(Text& label, std::string key, bool upperCase = false);
    static LocalizedText& Bind(Text& label, Compose compose, bool upperCase = false);
    // The text of `key` as `compose` makes it (its placeholders filled); key() names the key, for
    // whoever lists the keys the game reads.
    static LocalizedText& BindComposed(Text& label, std::string key, Compose compose, bool upperCase = false);

    const std::string& key() const { return key_; }
    // Fills the label from the world's current language.
    void Refresh();

protected:
    void Awake() override;

private:
    void Follow(Localization& texts);

    std::string key_;
    Compose compose_;
    bool upperCase_ = false;
    const Localization* followed_ = nullptr;
    Subscription subscription_;
};

}  // namespace engine
