/*
 * Keeps the player's live statistics and shows them. A routine started in Awake adds up what parts
 * and sponsors earn, in four phases that each have their own time stamp in stamps_. A pause runs
 * all four early and a return resets the stamps, so income for time away enters through
 * AddIncomeWhileGone. For display, Texts formats the record, Lines puts the strings in screen
 * order and UpdateUI copies them to the widgets by index. Which rows are visible is decided
 * separately, from the state of the cars, parts and sponsors.
 */
#include "flow/StatsController.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"

#include <utility>

#include "economy/Building.h"
#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/Part.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "flow/GameController.h"
#include "flow/LoadedEverything.h"
#include "interaction/TouchControl.h"

namespace vantrel {

namespace {

constexpr double PHASE_SECONDS = 0.3;  // the accrual's four phases are this far apart
// Stands for no lap record, and for no GameController; Texts shows it as 99:99.999 rather than as
// the 16 min 39 s it would come to.
constexpr float NO_TRACK_RECORD = 999.0f;

void SetRowActive(engine::GameObject* row, bool active) {
    if (row != nullptr) row->SetActive(active);
}

}  // namespace

void StatsController::Awake() { StartRoutine(GatherStats()); }

void StatsController::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnTouchStart,
               [this](engine::GameObject* g, engine::Vector2 at) { OnTouchStart(g, at); });
    Listen(Building::OnBuildingLevelChanged,
           [this](Buildings building) { OnBuildingLevelChanged(building); });
    StartRoutine(UpdateUI());
}

engine::Routine StatsController::UpdateUI() {
    for (;;) {
        // The wait comes first, so that every way round the loop, the skip below included, gives
        // up the frame. screenRefresh is read each time, so a change takes effect from the next
        // wait.
        co_await engine::WaitSeconds(screenRefresh);
        const UIController* ui = UIController::Instance();
        if (ui == nullptr || ui->DynoPanel == nullptr || !ui->DynoPanel->activeInHierarchy()) continue;
        const std::vector<Line> lines = Lines(Texts());
        // Widget i shows line i, so a scene with fewer widgets than lines shows just the first
        // ones. Text is assigned only when it differs, which spares widgets whose value stands
        // still.
        for (size_t i = 0; i < lines.size() && i < screenValues.size(); ++i)
            if (screenValues[i] != nullptr && screenValues[i]->text != lines[i].value)
                screenValues[i]->text = lines[i].value;
    }
}

std::vector<StatsController::Line> StatsController::Lines(const ScreenTexts& t) {
    // The parts' names in Parts order, as the upgrade rows name them.
    static constexpr std::array<std::string_view, Constants::PARTS_COUNT> PART_NAMES = {
        "CarUpgradePanel.FrontTires",   "CarUpgradePanel.FrontSus", "CarUpgradePanel.Steering",
        "CarUpgradePanel.Exhaust",      "CarUpgradePanel.RearSus",  "CarUpgradePanel.Electronics",
        "CarUpgradePanel.RearTires",    "CarUpgradePanel.Cooling",  "CarUpgradePanel.Chasis",
        "CarUpgradePanel.FrontWing",    "CarUpgradePanel.Fluids",   "CarUpgradePanel.Brakes",
        "CarUpgradePanel.Gearbox",      "CarUpgradePanel.RearWing", "CarUpgradePanel.ERS",
        "CarUpgradePanel.Aerodynamics", "CarUpgradePanel.Engine",   "CarUpgradePanel.Turbo",
        "CarUpgradePanel.Diffuser"};
    // The order has to match the scene's screenValues: 18 lines here, then the parts from index
    // 18, then the sponsors from index 37. A line put in between moves every later value to the
    // next widget unless the widgets move too.
    std::vector<Line> lines = {{"Stats.CarBonus", {}, 0, t.CarBonusText},
                               {"Stats.LapRecord", {}, 0, t.TrackRecordText},
                               {"Stats.Taps", {}, 0, t.TotalTapsText},
                               {"Stats.TapsOnCar", {}, 0, t.TotalTapsOnCarText},
                               {"Stats.GameStarts", {}, 0, t.NoOfGameStartsText},
                               {"Stats.TimePlayed", {}, 0, t.TotalTimeSpentInGameText},
                               {"Stats.RPEarned", {}, 0, t.TotalRPEarnedText},
                               {"Stats.RPSpent", {}, 0, t.TotalRPSpentText},
                               {"Stats.MostRP", {}, 0, t.MaxRPText},
                               {"Stats.MoneyEarned", {}, 0, t.TotalMoneyEarnedText},
                               {"Stats.MoneySpent", {}, 0, t.TotalMoneySpentText},
                               {"Stats.MostMoney", {}, 0, t.MaxMoneyText},
                               {"Stats.RPFromTapping", {}, 0, t.RPEarnedFromTappingText},
                               {"Stats.RPFromVideos", {}, 0, t.RPEarnedFromAdsText},
                               {"Stats.RPFromDrives", {}, 0, t.RPEarnedFromDrivingText},
                               {"Stats.MoneyOnDrives", {}, 0, t.MoneySpentOnDrivingText},
                               {"Stats.Resets", {}, 0, t.NoOfResetsText},
                               {"Stats.ResetBonus", {}, 0, t.TotalResetBonusText}};
    for (size_t i = 0; i < PART_NAMES.size(); ++i)
        lines.push_back({"Stats.RPFromPart", PART_NAMES[i], 0, t.RPFromPartsText[i]});
    // Sponsor IDs start at 0 but are shown from 1: ID 4 reads as number 5. The shift also keeps
    // the first sponsor off 0, which Caption takes as no number.
    for (size_t i = 0; i < t.RPFromSponsorsText.size(); ++i)
        lines.push_back({"Stats.MoneyFromSponsor", {}, static_cast<int>(i) + 1, t.RPFromSponsorsText[i]});
    return lines;
}

std::string StatsController::Caption(const Line& line, const engine::Localization& texts) {
    const std::string caption = texts.Get(line.captionKey);
    if (!line.nameKey.empty()) return texts.Format(caption, texts.Get(line.nameKey));
    if (line.number > 0) return texts.Format(caption, line.number);
    return caption;
}

void StatsController::OnTouchStart(engine::GameObject* g, engine::Vector2 /*position*/) {
    Touched();
    // The null test matters while carRight is unset: a touch on nothing would otherwise equal it
    // and count as a hit on the car.
    if (g != nullptr && g == carRight) ++Stats.tapsOnCar;
}

void StatsController::Touched() { ++Stats.taps; }

// The work is spread over four phases so that no frame pays for all thirty-nine items. Each phase
// measures its own interval on the clock, so every total covers all the time played whatever the
// frame rate, and time played grows in the first phase only, by a whole cycle.
engine::Routine StatsController::GatherStats() {
    // Without this the first interval would run from a default DateTime instead of from now.
    stamps_.fill(world().clock().Now());
    for (;;) {
        while (!LoadedEverything()) co_await engine::NextFrame();
        for (int phase = 0; phase < PHASES; ++phase) {
            // One wait before each phase makes a cycle of at least 4 * 0.3 = 1.2 s, so once
            // running a phase measures about 1.2 s, not 0.3. Loading is checked again only between
            // cycles.
            co_await engine::WaitSeconds(PHASE_SECONDS);
            RunPhase(phase);
        }
    }
}

// Phase n uses stamp n and no other. The ranges are inclusive and have to meet without gap or
// overlap: a part in none would gain nothing here, and one in two would be counted twice for the
// same time.
void StatsController::RunPhase(int phase) {
    switch (phase) {
        case 0: {
            // Taken once and shared, because SecondsSince moves the stamp: a second call here
            // would return next to nothing.
            const float cycle = SecondsSince(stamps_[0]);
            Stats.timeSpentInGame += cycle;
            AccrueParts(Parts::FrontTires, Parts::Cooling, cycle);
            SampleHistory(cycle);
            break;
        }
        case 1:
            AccrueParts(Parts::Chasis, Parts::Diffuser, SecondsSince(stamps_[1]));
            break;
        case 2:
            AccrueSponsors(0, 9, SecondsSince(stamps_[2]));
            break;
        default:
            AccrueSponsors(10, 19, SecondsSince(stamps_[3]));
            break;
    }
}

void StatsController::OnApplicationPause(bool pause) {
    // On return the stamps jump to now, which keeps the time away out of the next intervals.
    // GatherStats needs no word of the pause: wherever it stopped in its cycle, its next phase
    // measures from the new stamp.
    if (!pause) {
        stamps_.fill(world().clock().Now());
        return;
    }
    // Every phase counts its play up to this moment, so the stretch before the pause is not lost
    // when the clocks restart.
    if (LoadedEverything())
        for (int phase = 0; phase < PHASES; ++phase) RunPhase(phase);
}

// One reading of the clock ends this interval and starts the next, so that nothing falls between
// them. The difference must be taken before the stamp is overwritten.
float StatsController::SecondsSince(engine::DateTime& stamp) {
    const engine::DateTime now = world().clock().Now();
    const auto seconds = static_cast<float>((now - stamp).TotalSeconds());
    stamp = now;
    return seconds;
}

void StatsController::AccrueParts(Parts first, Parts last, float seconds) {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr) return;
    // The rate at the end of the interval stands for all of it: 50 a second over 1.2 s adds 60,
    // even if an upgrade came halfway.
    for (const Part* part : registry->AllCarParts)
        if (part->Type >= first && part->Type <= last)
            Stats.PartTotal(part->Type) += part->CurrentRPPS() * seconds;
}

void StatsController::AccrueSponsors(int firstID, int lastID, float seconds) {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr) return;
    // The ID is also the index into the totals; the phases' ranges keep it within 0 to 19.
    for (const Sponsor* sponsor : registry->AllSponsors)
        if (sponsor->ID >= firstID && sponsor->ID <= lastID)
            Stats.sponsorTotalMoney[static_cast<size_t>(sponsor->ID)] += sponsor->CurrentMPS() * seconds;
}

// The cycle is counted at the rates and balances at its end: a purchase shows a minute later at
// the latest, and no frame pays for more than one sample.
void StatsController::SampleHistory(float seconds) {
    const MoneyController* ledger = MoneyController::Instance();
    if (ledger == nullptr) return;
    Stats.history.Add(seconds, {ledger->rpps, ledger->mps, ledger->researchPoints(), ledger->money()});
}

// To be called once for each absence: nothing here remembers what was already added, so a second
// call with the same time adds that income again. Time played and the overall earned totals are
// left alone.
void StatsController::AddIncomeWhileGone(engine::DateTime old) {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr || registry->Office == nullptr) return;  // nothing loaded: nothing earned
    // An hour away at a share of 5 % counts as about 180 s, so a part making 10 a second gains
    // about 1800.
    double s = (world().clock().Now() - old).TotalSeconds();
    // The share is a float: 5 % takes part as 0.05000000074505806.
    s *= static_cast<float>(registry->Office->CurrentBonus()) / 100.0f;
    for (const Part* part : registry->AllCarParts) Stats.PartTotal(part->Type) += s * part->CurrentRPPS();
    for (const Sponsor* sponsor : registry->AllSponsors)
        Stats.sponsorTotalMoney[static_cast<size_t>(sponsor->ID)] += s * sponsor->CurrentMPS();
}

void StatsController::SetUIElementsActive() {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr) return;
    SetRowActive(TrackRecord, registry->HaveTwoCars());
    const std::pair<const Part*, engine::GameObject*> rows[] = {
        {registry->FSuspension.get(), RPFromFSus},
        {registry->Steering.get(), RPFromSteering},
        {registry->Exhaust.get(), RPFromExhaust},
        {registry->RSuspension.get(), RPFromRSus},
        {registry->Electronics.get(), RPFromElectronics},
        {registry->RTires.get(), RPFromRTires},
        {registry->Cooling.get(), RPFromCooling},
        {registry->Chasis.get(), RPFromChasis},
        {registry->FWing.get(), RPFromFWing},
        {registry->Fluids.get(), RPFromFluids},
        {registry->Brakes.get(), RPFromBrakes},
        {registry->Gearbox.get(), RPFromGearbox},
        {registry->RWing.get(), RPFromRearWing},
        {registry->ERS.get(), RPFromERS},
        {registry->Aerodynamics.get(), RPFromAerodynamics},
        {registry->Engine.get(), RPFromEngine},
        {registry->Turbo.get(), RPFromTurbo},
        {registry->Diffuser.get(), RPFromDiffuser}};
    // A part that does not exist leaves its row as it was, neither shown nor hidden.
    for (const auto& [part, row] : rows)
        if (part != nullptr) SetRowActive(row, part->IsVisible());
}

void StatsController::SetSponsorUIActive() {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr) return;
    const auto& sponsors = registry->AllSponsors;
    // Rows go by sponsor ID and the loop by position, so AllSponsors has to be in ID order for a
    // row to follow its own sponsor. A change of building level does not run this.
    for (size_t i = 0; i < RPFromSponsors.size() && i < sponsors.size(); ++i)
        SetRowActive(RPFromSponsors[i], sponsors[i]->IsVisible());
}

// Which building changed does not matter: the visibility of all the part rows is worked out again.
void StatsController::OnBuildingLevelChanged(Buildings /*building*/) { SetUIElementsActive(); }

StatsController::ScreenTexts StatsController::Texts() const {
    const GameController* game = GameController::Instance();
    const float trackRecord = game != nullptr ? game->trackRecord : NO_TRACK_RECORD;
    const auto good = [](double amount) { return Extensions::ToGoodString(amount); };

    ScreenTexts t;
    // In float, as the bonus itself: every part at level 0 or 1 gives "0.00%".
    t.CarBonusText = Extensions::ToFixedString((Part::totalSpeedBonus - 1.0f) * 100.0f, 2) + "%";
    t.TrackRecordText = trackRecord == NO_TRACK_RECORD
                            ? "99:99.999"
                            : Extensions::ToTimeString(trackRecord, false, true, true, true);
    t.TotalTapsText = std::to_string(Stats.taps);
    t.TotalTapsOnCarText = std::to_string(Stats.tapsOnCar);
    t.NoOfGameStartsText = std::to_string(Stats.noOfGameStarts);
    t.TotalTimeSpentInGameText = Extensions::ToTimeString(Stats.timeSpentInGame, true, true, true, false);
    t.TotalRPEarnedText = good(Stats.totalRPEarned);
    t.TotalRPSpentText = good(Stats.totalRPSpent);
    t.MaxRPText = good(Stats.maxRPs);
    t.TotalMoneyEarnedText = good(Stats.totalMoneyEarned);
    t.TotalMoneySpentText = good(Stats.totalMoneySpent);
    t.MaxMoneyText = good(Stats.maxMoney);
    t.RPEarnedFromTappingText = good(Stats.RPEarnedFromTapping);
    t.RPEarnedFromAdsText = good(Stats.RPEarnedFromAds);
    t.RPEarnedFromDrivingText = good(Stats.RPEarnedFromDriving);
    t.MoneySpentOnDrivingText = good(Stats.moneySpentOnDriving);
    for (size_t i = 0; i < t.RPFromPartsText.size(); ++i) t.RPFromPartsText[i] = good(Stats.partTotalRP[i]);
    for (size_t i = 0; i < t.RPFromSponsorsText.size(); ++i)
        t.RPFromSponsorsText[i] = good(Stats.sponsorTotalMoney[i]);
    // Without a GameController the screen still fills, with no resets and a bonus of 1.0.
    t.NoOfResetsText = std::to_string(game != nullptr ? game->noOfResets : 0);
    t.TotalResetBonusText =
        Extensions::BonusToPercentString(game != nullptr ? game->resetBonus : 1.0, true) + "%";
    return t;
}

}  // namespace vantrel
