/*
 * Picks the one button that answers whatever is asking on screen and taps it through the shared
 * finger once a wait has passed. Answer calls Choose afresh on every call, so the choice follows
 * the screen, and askedAt_ carries the wait from one call to the next.
 */
#include "app/BotDialogs.h"

#include "app/BotFinger.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/localization/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/ConsentPanel.h"
#include "services/LanguageController.h"
#include "ui/ModalPanelController.h"

namespace app {

namespace {

// Long enough for the dialog's box to rise into place under the finger.
constexpr double kReadingTime = 0.8;

const engine::GameObject* Shown(const engine::Component* widget) {
    return widget != nullptr && widget->gameObject().activeInHierarchy() ? &widget->gameObject() : nullptr;
}

// The dialog is recognised only by its title, so the comparison must upper-case the phrase for the
// current language exactly as the shown title was.
bool IsRatingOffer(const vantrel::ModalPanelController& dialog) {
    const auto* language = vantrel::LanguageController::Instance();
    return language != nullptr && dialog.title != nullptr &&
           dialog.title->text ==
               engine::TextCase::ToUpper(language->INGAME_GREAT_TO_HAVE_YOU, language->CurrentLanguageCode());
}

}  // namespace

const engine::GameObject* BotDialogs::Choose(engine::World& world) {
    const engine::GameObject* consent = world.scene().Find(scene::kConsentPanel);
    if (consent != nullptr && consent->activeInHierarchy())
        return world.scene().Find(std::string(scene::kConsentBox) + "/Accept");
    const auto* dialog = world.FindInstance<vantrel::ModalPanelController>();
    if (dialog == nullptr || !dialog->IsShowing()) return nullptr;
    const engine::GameObject* close = Shown(dialog->noButtonCross);
    if (close == nullptr) close = Shown(dialog->noButton);
    // Tested before the yes button, because a rating offer that also shows a yes would otherwise
    // be accepted below.
    if (IsRatingOffer(*dialog) && close != nullptr) return close;
    // A disabled yes is still returned when there is no close button, so Answer keeps reporting a
    // question.
    if (const engine::GameObject* yes = Shown(dialog->yesButton))
        return dialog->yesButton->interactable() || close == nullptr ? yes : close;
    if (const engine::GameObject* ok = Shown(dialog->OKButton)) return ok;
    return close;
}

bool BotDialogs::Answer(engine::World& world, engine::Input& input, BotFinger& finger, double time) {
    const engine::GameObject* button = Choose(world);
    if (button == nullptr) {
        askedAt_ = -1.0;
        return false;
    }
    if (askedAt_ < 0.0) askedAt_ = time;
    if (time - askedAt_ < kReadingTime) return true;
    // Without a point to touch, askedAt_ stays as it is and the next call tries again at once.
    if (const auto at = finger.OnWidget(button)) {
        finger.Tap(input, *at);
        ++answers_;
        // The next question, or this one if the touch missed, is read afresh.
        askedAt_ = time;
    }
    return true;
}

}  // namespace app
