/*
 * Keeps two notification options and, when asked, works out the notifications they add. Start
 * reads both from the preference store into the fields and shows them on the toggles; the setters
 * go from field to store to toggle. ScheduleNotifications passes its results to the
 * NotificationController it is given: one from FirstAffordable, which searches the registry for
 * the item the forecast income pays for soonest, and one timed at the offline cap.
 */
#include "services/PredictiveNotificationController.h"

#include <string>

#include "economy/Building.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Toggle.h"
#include "services/IncomeForecast.h"
#include "services/LanguageController.h"
#include "services/NotificationController.h"

namespace vantrel {

namespace {

// The exact spellings kept in the player's store, compared letter for letter in Load; changing one
// would make options already saved with it read as off.
constexpr std::u16string_view ON = u"on";
constexpr std::u16string_view OFF = u"off";

}  // namespace

void PredictiveNotificationController::Start() {
    Load();
    ShowOnToggles();
}

void PredictiveNotificationController::Load() {
    const engine::PreferenceStore& store = world().prefs();
    // Anything but "on" keeps the option off; a value this game cannot read is left in the store.
    const auto read = [&store](std::u16string_view key) {
        // A key never stored is simply off and is not logged, so a first run stays quiet.
        if (!store.HasKey(key)) return false;
        const std::u16string value = store.GetString(key);
        if (value != ON && value != OFF)
            engine::Log::Line("PREDICTIVE NOTIFICATIONS - " + engine::Utf16ToUtf8(key) + " = " +
                              engine::Utf16ToUtf8(value) + " is not an option; it stays off");
        return value == ON;
    };
    canAfford_ = read(CAN_AFFORD_KEY);
    earningsFull_ = read(EARNINGS_FULL_KEY);
}

void PredictiveNotificationController::Store(std::u16string_view key, bool on) {
    engine::PreferenceStore& store = world().prefs();
    store.SetString(key, on ? ON : OFF);
    // At once, as the player chose it; a store that cannot write now keeps the change for the
    // game's next save.
    if (!store.Save()) engine::Log::Line("PREDICTIVE NOTIFICATIONS - not stored yet: " + store.saveProblem());
}

void PredictiveNotificationController::SetCanAfford(bool on) {
    // An unchanged value returns before the store is touched, so no save is spent on it. Otherwise
    // the field is set first, since ShowOnToggles reads the field and not the argument.
    if (on == canAfford_) return;
    canAfford_ = on;
    Store(CAN_AFFORD_KEY, on);
    ShowOnToggles();
}

void PredictiveNotificationController::SetEarningsFull(bool on) {
    if (on == earningsFull_) return;
    earningsFull_ = on;
    Store(EARNINGS_FULL_KEY, on);
    ShowOnToggles();
}

void PredictiveNotificationController::ShowOnToggles() const {
    if (CanAffordOption != nullptr) CanAffordOption->SetIsOn(canAfford_, false);
    if (EarningsFullOption != nullptr) EarningsFullOption->SetIsOn(earningsFull_, false);
}

std::optional<PredictiveNotificationController::Forecast> PredictiveNotificationController::FirstAffordable()
    const {
    const MoneyController* ledger = MoneyController::Instance();
    const StateController* registry = StateController::Instance();
    const LanguageController* language = LanguageController::Instance();
    // Without any one of these there is no balance, price list, bonus or item name to work with,
    // so no forecast is made.
    if (ledger == nullptr || registry == nullptr || registry->Office == nullptr || language == nullptr)
        return std::nullopt;
    // The share the welcome-back rule takes, as the notification controller computes it.
    const auto percent = static_cast<float>(registry->Office->CurrentBonus());
    const engine::Localization& texts = world().localization();
    std::optional<Forecast> first;
    // The message is composed only for an item that beats the one found so far.
    const auto consider = [&](double cost, bool inRP, std::string_view key, const auto& name) {
        // An item is passed over when no time can be given, when it is affordable now, or when it
        // is not sooner than the best so far. With a best of 600 seconds, 450 replaces it and
        // another 600 does not, so on a tie the item considered earlier stays.
        const std::optional<double> seconds =
            inRP ? IncomeForecast::SecondsUntilAffordable(ledger->researchPoints(), cost, ledger->rpps,
                                                          percent)
                 : IncomeForecast::SecondsUntilAffordable(ledger->money(), cost, ledger->mps, percent);
        if (!seconds || *seconds <= 0.0 || (first && *seconds >= first->delaySeconds)) return;
        first = Forecast{*seconds, texts.Format(texts.Get(key), name())};
    };
    // What the shops offer now: the unlocked parts and sponsors, every building, and the
    // specialists on offer.
    for (const Part* part : registry->AllCarParts)
        if (part->IsVisible())
            consider(part->CurrentCost(), true, AFFORD_PART_KEY,
                     [&] { return language->GetPartString(part->Type); });
    // A building carries its own currency, so CostInRP decides which balance and rate it is
    // measured against; parts and sponsors are fixed to research points, specialists to money.
    for (const Building* building : registry->AllBuildings)
        consider(building->CurrentCost(), building->CostInRP, AFFORD_BUILDING_KEY,
                 [&] { return language->GetBuildingString(building->Type); });
    for (const Sponsor* sponsor : registry->AllSponsors)
        if (sponsor->IsVisible())
            consider(sponsor->CurrentCost(), true, AFFORD_SPONSOR_KEY,
                     [&] { return language->GetSponsorString(sponsor->ID); });
    for (const Person* person : registry->AllPeople)
        if (person->IsVisible())
            consider(person->CurrentCost(), false, AFFORD_SPECIALIST_KEY,
                     [&] { return language->GetPartString(person->PartToUpgrade); });
    return first;
}

void PredictiveNotificationController::ScheduleNotifications(NotificationController& notifications) const {
    const engine::Localization& texts = world().localization();
    if (canAfford_)
        if (const std::optional<Forecast> forecast = FirstAffordable())
            notifications.SetNotification(forecast->delaySeconds, texts.Get(AFFORD_TITLE_KEY),
                                          forecast->message);
    // One positive rate is enough: with rpps 0 and mps 5 the notification is still set. Its delay
    // is the fixed cap whatever the rates, and it does not depend on whether an affordable item
    // was found.
    const MoneyController* ledger = MoneyController::Instance();
    // A team that earns nothing has nothing to fill up.
    if (earningsFull_ && ledger != nullptr && (ledger->rpps > 0.0 || ledger->mps > 0.0))
        notifications.SetNotification(MoneyController::MAX_OFFLINE_SECONDS, texts.Get(FULL_TITLE_KEY),
                                      texts.Get(FULL_TEXT_KEY));
}

}  // namespace vantrel
