/*
 * Runs a shopping visit as a small state machine. The free functions turn the purchasable rows
 * into offers, and Best ranks those by gain for cost. Begin arms a visit to one building. Step
 * then goes from Choose through Opening, Aiming, Pressing and Checking, and back to Choose for the
 * next purchase, until the budget is spent or nothing is left and Closing slides the panels in.
 * chosen_ and bulkMode_ carry the pick between frames, and until_ holds the next move back while a
 * slide, a scroll or a press takes effect.
 */
#include "app/BotShopper.h"

#include <algorithm>

#include "app/BotBulkBuyer.h"
#include "app/BotFinger.h"
#include "app/BotTutorialGuide.h"
#include "economy/Building.h"
#include "economy/DynoBuilding.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/AnimationController.h"
#include "ui/UIController.h"

namespace app {

namespace {

using vantrel::AnimationController;
using vantrel::Buildings;
using vantrel::UIController;

// A building's tab: the panel it slides out and its two looks.
struct Shelf {
    // Pointers to members, so the table can be built before any AnimationController exists; each
    // use applies them to the current instance.
    engine::Animator* AnimationController::*panel;
    // Tapped to slide the panel out; its counterpart below is tapped to slide it in again.
    engine::GameObject* AnimationController::*normal;
    engine::GameObject* AnimationController::*pressed;
};
using C = AnimationController;
// By Buildings value; each building's tabs in the order of its tab row.
const std::array<std::vector<Shelf>, vantrel::Constants::BUILDINGS_COUNT> kShelves = {{
    {{&C::CarUpgradesPanelAnimator, &C::CarUpgradesButtonNormal, &C::CarUpgradesButtonPressed},
     {&C::GarageUpgradesPanelAnimator, &C::GarageUpgradesButtonNormal, &C::GarageUpgradesButtonPressed}},
    {{&C::PaintGarageUpgradesPanelAnimator, &C::PaintGarageButtonNormal, &C::PaintGarageButtonPressed}},
    {{&C::DynoGarageUpgradesPanelAnimator, &C::DynoButtonNormal, &C::DynoButtonPressed}},
    {{&C::AeroUpgradesPanelAnimator, &C::AeroButtonNormal, &C::AeroButtonPressed}},
    {{&C::OfficeUpgradesPanelAnimator, &C::OfficeButtonNormal, &C::OfficeButtonPressed},
     {&C::HireUpgradesPanelAnimator, &C::HireButtonNormal, &C::HireButtonPressed},
     {&C::SponsorUpgradesPanelAnimator, &C::SponsorsButtonNormal, &C::SponsorsButtonPressed}},
}};

// A panel slides in 0.5 s; a list flung by a finger settles within a second.
constexpr double kSlideWait = 0.7;
constexpr double kScrollWait = 1.0;
constexpr double kPressWait = 0.5;  // for the buttons routine to enable a row just come in view
constexpr double kCheckWait = 0.25;
// Counts presses, not levels: a bulk press uses up one of these like a single one.
constexpr int kPurchasesPerVisit = 10;
// The budget starts afresh with each pick; a row still out of view when it is spent ends the
// visit.
constexpr int kSwipesPerRow = 8;
constexpr int kSwipeSteps = 10;

// A missing controller or panel counts as not out, so Close has nothing to tap there.
bool Out(const Shelf& shelf) {
    const AnimationController* animations = AnimationController::Instance();
    const engine::Animator* panel = animations != nullptr ? animations->*shelf.panel : nullptr;
    return panel != nullptr && !panel->GetBool("isHidden");
}

// Rows the player can see in the building's panels: shown, and in a panel that opens.
bool PanelOpens(const vantrel::StateController& registry, Buildings building) {
    // At level 0 the paint garage and the dyno offer no upgrade here, even if their rows are
    // active.
    if (building == Buildings::Paint)
        return registry.PaintGarage != nullptr && registry.PaintGarage->Level() > 0;
    if (building == Buildings::Dyno) return registry.Dyno != nullptr && registry.Dyno->Level() > 0;
    return true;
}

// Looks at the row's own flag, not its parents', so a row can be weighed while the panel around it
// is inactive, as Destination needs before the bot has gone there.
bool Shown(const engine::GameObject* row) { return row != nullptr && row->activeSelf(); }

void AddParts(const UIController& ui, const vantrel::StateController& registry,
              std::vector<BotShopper::Offer>& out) {
    for (vantrel::Part* part : registry.AllCarParts) {
        // The part's type is the index, so PartRows must keep the order of that enum.
        const auto& row = ui.PartRows[static_cast<size_t>(part->Type)];
        if (!Shown(row.row) || !part->CanBeBought()) continue;
        // The quote keeps a pointer to the part, so the offer must not outlive it.
        out.push_back({Buildings::Garage, 0, row.button, part->CurrentCost(), true, part->SingleRPPS(),
                       [part](vantrel::BulkBuyMode mode) { return vantrel::BulkBuy::Quote(*part, mode); }});
    }
}

void AddStaff(const UIController& ui, const vantrel::StateController& registry,
              std::vector<BotShopper::Offer>& out) {
    for (vantrel::Person* person : registry.AllPeople) {
        const auto& row = ui.StaffRows[static_cast<size_t>(person->ID)];
        const vantrel::Part* part = registry.NamedPart(person->PartToUpgrade);
        if (!Shown(row.row) || part == nullptr || !person->CanBeBought()) continue;
        // A hire multiplies the part's yield by its bonus.
        const double gain = part->CurrentRPPS() * (static_cast<double>(person->BonusToGet) - 1.0);
        // With a part yielding 200 points per second and a bonus of 3, the gain is 200 * (3 - 1) =
        // 400. A part that yields nothing yet gives 0, and Affordable drops the hire. The quote
        // stays empty because a hire has no bulk count.
        out.push_back({Buildings::Office, 1, row.button, person->CurrentCost(), false, gain, {}});
    }
}

void AddSponsors(const UIController& ui, const vantrel::StateController& registry,
                 std::vector<BotShopper::Offer>& out) {
    for (vantrel::Sponsor* sponsor : registry.AllSponsors) {
        const auto& row = ui.S[static_cast<size_t>(sponsor->ID)];
        if (!Shown(row.row) || !sponsor->CanBeBought()) continue;
        // Sponsors cost research points but earn money, and their money per second goes into the
        // gain unconverted.
        out.push_back(
            {Buildings::Office, 2, row.button, sponsor->CurrentCost(), true, sponsor->SingleMPS(),
             [sponsor](vantrel::BulkBuyMode mode) { return vantrel::BulkBuy::Quote(*sponsor, mode); }});
    }
}

// What a building's next level adds: research points per tap at the bot's tapping rate, a share
// of the earnings the bonus buildings multiply; the office adds nothing while the game runs.
double BuildingGain(const vantrel::Building& building, const vantrel::StateController& registry,
                    const vantrel::MoneyController& ledger, double tapsPerSecond) {
    // With a step of 0.1, say, and 500 money per second, the dyno's next level is worth 500 * 0.1
    // = 50.
    const double step = vantrel::Building::NEXT_BONUS_STEP;
    switch (building.Type) {
        case Buildings::Garage:
            return registry.Garage->SingleRPPT() * tapsPerSecond;
        case Buildings::Paint:
            return ledger.rppt * step * tapsPerSecond;
        case Buildings::Dyno:
            return ledger.mps * step;
        case Buildings::Aero:
            return ledger.rpps * step;
        case Buildings::Office:
            // A gain of zero keeps the office's own level out of the offers, as AddBuildings skips
            // it.
            return 0.0;
    }
    return 0.0;
}

void AddBuildings(const UIController& ui, const vantrel::StateController& registry,
                  const vantrel::MoneyController& ledger, double tapsPerSecond,
                  std::vector<BotShopper::Offer>& out) {
    for (vantrel::Building* building : registry.AllBuildings) {
        const auto& row = ui.BuildingRows[static_cast<size_t>(building->Type)];
        const double gain = BuildingGain(*building, registry, ledger, tapsPerSecond);
        // The bulk quote's gain is the bonus's growth; one level of it is NEXT_BONUS_STEP.
        const double perGain =
            building->Type == Buildings::Garage ? tapsPerSecond : gain / vantrel::Building::NEXT_BONUS_STEP;
        // Brings the bulk gain to the measure of the single one. Dividing by the step leaves the
        // plain earnings: with 500 money per second, a dyno bonus growing by 0.3 gives 0.3 * 500 =
        // 150. The garage's quote is in points per tap, so only the tapping rate is applied.
        const auto quote = [building, perGain](vantrel::BulkBuyMode mode) {
            vantrel::BulkQuote q = vantrel::BulkBuy::Quote(*building, mode);
            q.gain *= perGain;
            return q;
        };
        if (!Shown(row.row) || gain <= 0.0 || !PanelOpens(registry, building->Type) ||
            !building->CanBeBought())
            continue;
        // The garage's row is on its second tab; every other building's on its first.
        const int shelf = building->Type == Buildings::Garage ? 1 : 0;
        out.push_back(
            {building->Type, shelf, row.button, building->CurrentCost(), building->CostInRP, gain, quote});
    }
}

// An empty filter lets everything through. The result points into the caller's vector, so it is
// valid only while that vector lives unchanged.
const BotShopper::Offer* Best(const std::vector<BotShopper::Offer>& offers, std::optional<bool> inRP,
                              std::optional<Buildings> in) {
    const BotShopper::Offer* best = nullptr;
    for (const BotShopper::Offer& offer : offers) {
        // Skipping costs of zero or less also keeps Value from dividing by zero.
        if ((inRP && offer.inRP != *inRP) || (in && offer.building != *in) || offer.cost <= 0.0) continue;
        // A gain of 8 for 100 (0.08) beats 50 for 1000 (0.05). On a tie the earlier offer stays,
        // so parts go before staff, sponsors and buildings.
        if (best == nullptr || offer.Value() > best->Value()) best = &offer;
    }
    return best;
}

// The list the button scrolls in, or the button's own rectangle when it is in none.
engine::Rect Viewport(const engine::Button& button) {
    for (const engine::Transform* t = &button.gameObject().transform(); t != nullptr; t = t->parent())
        if (const auto* list = t->gameObject().GetComponent<engine::ScrollView>())
            if (const auto* rect = list->gameObject().GetComponent<engine::RectTransform>())
                return rect->screenRect();
    // Measured against itself the button is in view at once, so Aim goes straight on to pressing.
    return button.gameObject().GetComponent<engine::RectTransform>()->screenRect();
}

}  // namespace

std::vector<BotShopper::Offer> BotShopper::Affordable(engine::World& world, double tapsPerSecond) {
    std::vector<Offer> offers;
    const auto* ui = world.FindInstance<UIController>();
    const auto* registry = world.FindInstance<vantrel::StateController>();
    const auto* ledger = world.FindInstance<vantrel::MoneyController>();
    if (ui == nullptr || registry == nullptr || ledger == nullptr) return offers;
    AddParts(*ui, *registry, offers);
    AddStaff(*ui, *registry, offers);
    AddSponsors(*ui, *registry, offers);
    AddBuildings(*ui, *registry, *ledger, tapsPerSecond, offers);
    // Must run before the tutorial filter: that one may look for a null button, which an offer
    // without a button would match.
    std::erase_if(offers, [](const Offer& offer) { return offer.button == nullptr || offer.gain <= 0.0; });
    // No value means no tutorial, and all offers stay. During the tutorial only the quest's row is
    // kept; a null button there matches nothing, so the list comes back empty and the bot saves
    // its balance.
    if (const auto wanted = BotTutorialGuide::TutorialRow(world))
        std::erase_if(offers, [wanted](const Offer& offer) { return offer.button != *wanted; });
    return offers;
}

Buildings BotShopper::Destination(engine::World& world, double tapsPerSecond) {
    const std::vector<Offer> offers = Affordable(world, tapsPerSecond);
    // Money buys nothing else the bot wants; research points go where they add the most.
    if (const Offer* money = Best(offers, false, std::nullopt)) return money->building;
    if (const Offer* rp = Best(offers, true, std::nullopt)) return rp->building;
    return Buildings::Garage;
}

void BotShopper::Begin(Buildings building, double time) {
    building_ = building;
    phase_ = Phase::Choose;
    purchasesLeft_ = kPurchasesPerVisit;
    // Clears any wait left from an earlier visit, so the first Step can act in this same frame.
    Wait(time, 0.0);
}

bool BotShopper::Step(engine::World& world, engine::Input& input, BotFinger& finger, double time,
                      double tapsPerSecond) {
    if (phase_ == Phase::Idle) return false;
    // Still counts as shopping while waiting, so the caller keeps getting true.
    if (time < until_) return true;
    switch (phase_) {
        case Phase::Choose:
            Choose(world, input, finger, time, tapsPerSecond);
            break;
        case Phase::Opening:
            phase_ = Phase::Aiming;
            swipesLeft_ = kSwipesPerRow;
            break;
        case Phase::Aiming:
            Aim(input, finger, time);
            break;
        case Phase::Pressing:
            // The count has to be set first, since the buy button sells what the toggle shows. The
            // toggle's tap uses up this frame, and the buy press comes after the wait.
            if (ShowBulkMode(world, input, finger, time)) break;
            if (chosen_->button->interactable()) {
                if (const auto at = finger.OnWidget(&chosen_->button->gameObject())) {
                    finger.Tap(input, *at);
                    phase_ = Phase::Checking;
                    Wait(time, kCheckWait);
                }
            } else if (time > pressDeadline_) {
                phase_ = Phase::Closing;  // the economy said yes, the button still says no
            }
            break;
        // Ten presses make a visit: the tenth check brings the count to 0 and leads to Closing.
        // Before that Choose weighs everything anew, because a purchase changes balances, costs
        // and gains.
        case Phase::Checking:
            // The press has had its time to buy; BotPurchases counts what it bought.
            phase_ = --purchasesLeft_ > 0 ? Phase::Choose : Phase::Closing;
            break;
        case Phase::Closing:
            Close(world, input, finger, time);
            break;
        case Phase::Idle:
            break;
    }
    return phase_ != Phase::Idle;
}

void BotShopper::Choose(engine::World& world, engine::Input& input, BotFinger& finger, double time,
                        double tapsPerSecond) {
    const std::vector<Offer> offers = Affordable(world, tapsPerSecond);
    // Inside the building both currencies compete on value alone, unlike in Destination.
    const Offer* best = Best(offers, std::nullopt, building_);
    if (best == nullptr) {
        phase_ = Phase::Closing;
        return;
    }
    // Copied, because best points into a local list and the pick has to last over the coming
    // frames.
    chosen_ = *best;
    ChooseBulkMode(offers);
    const Shelf& shelf = kShelves[static_cast<size_t>(building_)][static_cast<size_t>(best->shelf)];
    // An open panel needs no tap and no slide wait.
    if (Out(shelf)) {
        phase_ = Phase::Opening;
        return;
    }
    // Its tab slides the panel out (and the building's other panel in).
    const AnimationController* animations = world.FindInstance<AnimationController>();
    const auto at = animations != nullptr ? finger.OnWidget(animations->*shelf.normal) : std::nullopt;
    if (!at) {
        phase_ = Phase::Closing;
        return;
    }
    finger.Tap(input, *at);
    phase_ = Phase::Opening;
    Wait(time, kSlideWait);
}

void BotShopper::ChooseBulkMode(const std::vector<Offer>& offers) {
    // What else the same money would buy here, had the pick not taken it.
    double runnerUp = 0.0;
    // Only offers in the same currency compete for the pick's balance; with none, runnerUp stays
    // 0.
    for (const Offer& offer : offers)
        if (offer.building == building_ && offer.inRP == chosen_->inRP && offer.button != chosen_->button &&
            offer.cost > 0.0)
            runnerUp = std::max(runnerUp, offer.Value());
    bulkMode_ = BotBulkBuyer::Choose(chosen_->quote, runnerUp);
    if (bulkMode_ == vantrel::BulkBuyMode::One) return;
    const vantrel::BulkQuote quote = chosen_->quote(bulkMode_);
    // From here the pick's cost and gain describe the whole bulk press, not one level.
    chosen_->cost = quote.cost;
    chosen_->gain = quote.gain;
}

// True means the frame's tap went to the toggle; false lets Step go on to the buy button.
bool BotShopper::ShowBulkMode(engine::World& world, engine::Input& input, BotFinger& finger, double time) {
    const auto* ui = world.FindInstance<UIController>();
    if (ui == nullptr || ui->bulkBuyMode == bulkMode_) return false;
    // A hire's panel has no toggle: a hire is one whatever the count.
    const engine::Button* segment = BotBulkBuyer::Segment(*ui, *chosen_->button, bulkMode_);
    const auto at = segment != nullptr ? finger.OnWidget(&segment->gameObject()) : std::nullopt;
    if (!at) return false;
    finger.Tap(input, *at);
    Wait(time, kCheckWait);
    // Restarts the deadline so the toggle's wait does not eat into it: a tap at 10.0 s waits until
    // 10.25 and leaves the button until 10.75 to become enabled.
    pressDeadline_ = time + kCheckWait + kPressWait;
    return true;
}

void BotShopper::Aim(engine::Input& input, BotFinger& finger, double time) {
    const engine::Rect list = Viewport(*chosen_->button);
    const engine::Rect button =
        chosen_->button->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    // Screen y grows upwards. The button must fit at both edges, not merely overlap the list,
    // before it is pressed.
    const bool below = button.yMin() < list.yMin();
    const bool above = button.yMax() > list.yMax();
    if (!below && !above) {
        phase_ = Phase::Pressing;
        pressDeadline_ = time + kPressWait;
        return;
    }
    // Compared before the decrement, so all eight swipes are made and the ninth try gives up.
    if (swipesLeft_-- <= 0) {
        phase_ = Phase::Closing;
        return;
    }
    // Upwards brings the rows below into view, downwards those above.
    const engine::Vector2 reach(0.0f, list.height * 0.3f);
    // In a list 600 high the reach is 180, so the finger travels 360, from 180 on one side of the
    // centre to 180 on the other, and stays inside the list.
    const engine::Vector2 centre = list.center();
    if (below)
        finger.Swipe(input, centre - reach, centre + reach, kSwipeSteps);
    else
        finger.Swipe(input, centre + reach, centre - reach, kSwipeSteps);
    // The button is measured again only once the list has settled; a position read mid-scroll
    // would be out of date by the time of the press.
    Wait(time, kScrollWait);
}

// Slides in one panel per call and stays in Closing, so Step returns here after the wait for the
// next; the visit ends on a call that taps nothing.
void BotShopper::Close(engine::World& world, engine::Input& input, BotFinger& finger, double time) {
    const AnimationController* animations = world.FindInstance<AnimationController>();
    if (animations != nullptr)
        for (const Shelf& shelf : kShelves[static_cast<size_t>(building_)]) {
            if (!Out(shelf)) continue;
            if (const auto at = finger.OnWidget(animations->*shelf.pressed)) {
                finger.Tap(input, *at);
                Wait(time, kSlideWait);
                return;
            }
        }
    phase_ = Phase::Idle;
    // Also drops the quote and the economy pointer it holds, so nothing from this visit is kept
    // until the next.
    chosen_.reset();
}

}  // namespace app
