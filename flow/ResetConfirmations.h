// Whether the bonus reset and the year reset still ask "are you sure?": the player can tick
// "don't ask again" on either dialog and undo it in the saves panel. Kept in the preference store
// beside the records; a store that says nothing asks, as the game always has.
#pragma once

#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace vantrel {

// Static helpers only.
class ResetConfirmations {
public:
    static constexpr std::u16string_view KEY_SKIP_RESET = u"skipResetConfirmation";
    static constexpr std::u16string_view KEY_SKIP_YEAR_RESET = u"skipYearResetConfirmation";

    static bool Asks(const engine::PreferenceStore& store, char16_t scrambleKey, bool resetYear);
    // Both write the store at once: the choice outlasts a crash before the next save.
    static void StopAsking(engine::PreferenceStore& store, char16_t scrambleKey, bool resetYear);
    static void AskAgain(engine::PreferenceStore& store, char16_t scrambleKey);
    // Whether either confirmation has been turned off.
    static bool AnySkipped(const engine::PreferenceStore& store, char16_t scrambleKey);
};

}  // namespace vantrel
