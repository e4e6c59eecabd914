/*
 * Keeps one flag per dialog as scrambled text, through the helpers the records use. The entry's
 * name is scrambled too, so a flag is found again only with the scrambleKey it was written with.
 */
#include "flow/ResetConfirmations.h"

#include "engine/prefs/PreferenceStore.h"
#include "flow/SaveController.h"

namespace vantrel {

namespace {

std::u16string_view KeyOf(bool resetYear) {
    return resetYear ? ResetConfirmations::KEY_SKIP_YEAR_RESET : ResetConfirmations::KEY_SKIP_RESET;
}

}  // namespace

bool ResetConfirmations::Asks(const engine::PreferenceStore& store, char16_t scrambleKey, bool resetYear) {
    // Only the exact text "1" silences a dialog; a missing entry, "0" or other text asks.
    return SaveController::ReadText(store, KeyOf(resetYear), scrambleKey).value_or("") != "1";
}

void ResetConfirmations::StopAsking(engine::PreferenceStore& store, char16_t scrambleKey, bool resetYear) {
    SaveController::WriteText(store, KeyOf(resetYear), "1", scrambleKey);
    store.Save();
}

void ResetConfirmations::AskAgain(engine::PreferenceStore& store, char16_t scrambleKey) {
    for (bool resetYear : {false, true}) SaveController::WriteText(store, KeyOf(resetYear), "0", scrambleKey);
    store.Save();
}

bool ResetConfirmations::AnySkipped(const engine::PreferenceStore& store, char16_t scrambleKey) {
    return !Asks(store, scrambleKey, false) || !Asks(store, scrambleKey, true);
}

}  // namespace vantrel
