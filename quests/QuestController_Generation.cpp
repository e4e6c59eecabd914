// How quests are made: the next tutorial quest adapted to the player's levels, or a random quest
// worth about a minute of income whose level goals take about three minutes of earnings.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "economy/Building.h"
#include "economy/DynoBuilding.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "quests/QuestController.h"
#include "quests/TutorialController.h"
#include "services/LanguageController.h"

namespace vantrel {

namespace {

// A level limit for being picked: at level 69 the office can still be chosen, at 70 it is left out
// of the list of buildings.
constexpr int OFFICE_QUEST_LEVEL_LIMIT = 70;   // office quests stop here: its prices triple each level
constexpr double LEVEL_COUNT_SECONDS = 180.0;  // a level goal asks for this much of the income
constexpr double TAPS_IN_MEASURE = 15.0;       // the RP measure: RP per second and this many taps
constexpr int TAP_GOAL_STEP = 5;
// No record holds a higher level, and no price past it is finite.
constexpr int MAX_LEVELS_COUNTED = 10000;
// Widened to double this is about 0.69999999, a hair below 0.7, so the thresholds built from it
// sit slightly lower than a double constant would put them.
constexpr float SHORTCUT_SHARE = 0.7f;              // of a bonus building's first price, in single precision
constexpr double FIRST_LEVEL_PRICE_FACTOR = 100.0;  // the dyno's and paint garage's first level
// Multiplied by REWARD_SECONDS, the shares make a reward worth between 30 and 48 seconds of
// income.
constexpr float MIN_REWARD_SHARE = 0.5f, MAX_REWARD_SHARE = 0.8f;  // of a minute of income
constexpr float REWARD_SECONDS = 60.0f;
// Applies to the RP reward alone; the money reward has no floor and is 0 while there is no income
// in money.
constexpr double MIN_RP_REWARD = 1000.0;

// The item whose level a quest of `quest`'s kind counts, as level and base cost; false when the
// kind counts no level or the item does not exist.
struct Subject {
    // Read once when the quest is made: a later rise in level does not reach a Subject already
    // filled.
    int level = 0;
    double baseCost = 0.0;
};
// Leaves `subject` as it came when it returns false, so callers read it only after a true result.
// GenerateQuestGoal and GenerateProgressAtStart both take their level from here and so agree on
// where the quest starts.
bool SubjectOf(const Quest& quest, Subject& subject) {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr) return false;
    switch (quest.goalType) {
        case QuestGoalType::Part:
            if (const Part* part = registry->NamedPart(quest.part)) {
                subject = {part->Level(), part->BaseCost};
                return true;
            }
            return false;
        case QuestGoalType::Building:
            // Buildings are found by a search on their type, the first match winning, while parts
            // and sponsors have a lookup in the registry.
            for (const Building* building : registry->AllBuildings)
                if (building->Type == quest.building) {
                    subject = {building->Level(), building->BaseCost};
                    return true;
                }
            return false;
        case QuestGoalType::Sponsor:
            if (const Sponsor* sponsor = registry->NamedSponsor(quest.sponsorNumber)) {
                subject = {sponsor->Level(), sponsor->BaseCost};
                return true;
            }
            return false;
        // Kinds such as taps, drives and hires count events, not levels, and have no subject here.
        default:
            return false;
    }
}

// One of `items`, uniformly.
template <class T>
T Pick(engine::Random& random, const std::vector<T>& items) {
    // The list must hold at least one item. The upper bound is the last index, so both ends of the
    // range have to be possible results for every item to get its chance.
    return items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size()) - 1))];
}

}  // namespace

// Replaces whatever quest is current. A tutorial quest is a template copied and then fitted to the
// player's levels; a random quest is filled in place. Either way the quest is stored in
// questSaveData before the generation steps run, because they work on currentQuest().
void QuestController::GenerateNewQuest() {
    const TutorialController* tutorial = TutorialController::Instance();
    if (tutorial != nullptr && tutorial->IsTutorialOn()) {
        // The count of claimed quests is the position in the tutorial list, so a claim is what
        // moves the tutorial on to its next entry.
        const Quest& from =
            tutorial->tutorialData.quests[static_cast<size_t>(questSaveData.currentQuestCounter)];
        Quest quest;  // skippable, seen, done false; no progress, no description
        quest.rpReward = from.rpReward;
        quest.moneyReward = from.moneyReward;
        quest.goalType = from.goalType;
        quest.hasProgressiveGoal = from.hasProgressiveGoal;
        quest.goal = from.goal;
        quest.building = from.building;
        quest.part = from.part;
        quest.anySponsor = from.anySponsor;
        quest.sponsorNumber = from.sponsorNumber;
        quest.anyPerson = from.anyPerson;
        quest.personPart = from.personPart;
        // Must come before the next two calls, which read and change the stored quest and not this
        // local copy.
        questSaveData.currentQuest = quest;
        GenerateQuestGoal();
        GenerateProgressAtStart();
    } else {
        // Read before the next statement wipes the quest. With no quest at all, Ads stands in as
        // the previous kind, so a player's first random quest cannot ask for adverts.
        const QuestGoalType previous =
            currentQuest() != nullptr ? currentQuest()->goalType : QuestGoalType::Ads;
        // A fresh Quest, so that no goal, progress or description of the old one is carried over
        // into fields the chosen kind does not set.
        questSaveData.currentQuest = Quest();
        GenerateRandomQuest(previous);
        // Marks the quest as random: the panel offers the skip button and the doubled reward only
        // for skippable quests.
        currentQuest()->skippable = true;
    }
    ShowNotification();
}

// Fits a template's goal to the player. With a progressive goal of 10, a part at level 4 keeps 10,
// but one at level 12 gets 13, since a goal already passed would leave nothing to do. Kinds not
// handled here, such as taps, keep the template's goal.
void QuestController::GenerateQuestGoal() {
    Quest* quest = currentQuest();
    if (quest == nullptr) return;
    Subject subject;
    if (SubjectOf(*quest, subject)) {
        // A template's target stands while it is still ahead; otherwise the next level will do.
        if (!(quest->hasProgressiveGoal && quest->goal > subject.level)) quest->goal = subject.level + 1;
    } else if (quest->goalType == QuestGoalType::DriveCar || quest->goalType == QuestGoalType::Hire) {
        quest->goal = 1;
    }
}

// Records the level the subject has now, so that progress can be told from levels gained before
// the quest. Kinds without a level keep the value of the fresh quest.
void QuestController::GenerateProgressAtStart() {
    Quest* quest = currentQuest();
    if (quest == nullptr) return;
    Subject subject;
    if (SubjectOf(*quest, subject)) quest->progressAtStart = subject.level;
}

// Adds up the price of one level after another until the earnings are used up. With base cost 10,
// multiplier 2, level 0 and earnings 50, the costs are 20 and 40; their sum of 60 passes 50 at the
// second, so the result is 2.
int QuestController::GetLevels(double earnings, double baseCost, float multiplier, int currentLevel) {
    int n = 0;
    // Written as a negation so that NaN also ends here with 0, which a plain `earnings <= 0.0`
    // would let through.
    if (!(earnings > 0.0)) return n;
    const auto factor = static_cast<double>(multiplier);
    double sum = 0.0;
    // The costs only grow, so the sum passes any finite target; past the highest level a record can
    // hold no price is finite, which also ends an infinite target.
    do {
        // Counted before the test, so any positive earnings give at least one level, even when the
        // first costs far more than they cover.
        ++n;
        sum += baseCost * std::pow(factor, currentLevel + n);
    } while (sum < earnings && n < MAX_LEVELS_COUNTED);
    return n;
}

// Fills the current quest, which must exist. Without the ledger, the registry or the garage it
// returns early and leaves the quest as it came. The random draws follow one another (kind, its
// details, reward shares), so adding or moving one changes what the later ones receive.
void QuestController::GenerateRandomQuest(QuestGoalType prevQuest) {
    Quest& quest = *currentQuest();
    const MoneyController* ledger = MoneyController::Instance();
    const StateController* registry = StateController::Instance();
    if (ledger == nullptr || registry == nullptr || registry->Garage == nullptr) return;
    engine::Random& random = world().random();
    const double money = ledger->money();
    const auto share = static_cast<double>(SHORTCUT_SHARE);
    const int windTunnelLevel = registry->WindTunnel->Level();
    const int dynoLevel = registry->Dyno->Level();
    const int paintLevel = registry->PaintGarage->Level();

    // A player who can nearly afford a missing bonus building is sent to build it.
    std::optional<Buildings> shortcut;
    // Tested in this order, and the first match wins. With a base cost of 1000 for each, the wind
    // tunnel is asked for from about 700 money, the dyno and paint garage from about 70,000, as
    // their first level costs a hundred times the base.
    if (money >= registry->WindTunnel->BaseCost * share && windTunnelLevel == 0)
        shortcut = Buildings::Aero;
    else if (money >= registry->Dyno->BaseCost * FIRST_LEVEL_PRICE_FACTOR * share && dynoLevel == 0)
        shortcut = Buildings::Dyno;
    else if (money >= registry->PaintGarage->BaseCost * FIRST_LEVEL_PRICE_FACTOR * share && paintLevel == 0)
        shortcut = Buildings::Paint;

    // This branch does not look at prevQuest, so two building quests can follow each other here.
    if (shortcut) {
        quest.goalType = QuestGoalType::Building;
        quest.building = *shortcut;
        quest.goal = 1;
        quest.progressAtStart = 0;
        quest.hasProgressiveGoal = false;
    } else {
        std::vector<QuestGoalType> kinds = {QuestGoalType::TapCar, QuestGoalType::Part,
                                            QuestGoalType::Building, QuestGoalType::Sponsor,
                                            QuestGoalType::Ads};
        // A hire quest is offered only while some person is visible, so that there is someone to
        // hire.
        const bool someoneToHire = std::any_of(registry->AllPeople.begin(), registry->AllPeople.end(),
                                               [](const Person* person) { return person->IsVisible(); });
        if (someoneToHire) kinds.push_back(QuestGoalType::Hire);
        if (registry->HaveTwoCars()) {
            kinds.push_back(QuestGoalType::DriveCar);
            kinds.push_back(QuestGoalType::BeatLapRecord);
        }
        // Keeps the same kind from coming twice in a row. A previous kind that is not in the list
        // removes nothing.
        std::erase(kinds, prevQuest);
        quest.goalType = Pick(random, kinds);
        // The goal for kinds that set none below, hiring and the lap record; the others overwrite
        // it.
        quest.goal = 1;

        // The level counting of part, building and sponsor goals: its measure and growth factor.
        const double rpMeasure = ledger->rpps + TAPS_IN_MEASURE * ledger->rppt;
        double measure = 0.0;
        float growth = 0.0f;
        Subject subject;
        bool countsLevels = false;
        switch (quest.goalType) {
            case QuestGoalType::TapCar: {
                quest.hasProgressiveGoal = true;
                const int taps =
                    random.Range(static_cast<int>(tapCountRange[0]), static_cast<int>(tapCountRange[1]));
                // Integer division first, to round down to a multiple of five: 47 / 5 is 9, giving
                // 45. A minimum below 5 in the scene could therefore come out as 0.
                quest.goal = taps / TAP_GOAL_STEP * TAP_GOAL_STEP;
                break;
            }
            case QuestGoalType::Part: {
                std::vector<const Part*> visible;
                for (const Part* part : registry->AllCarParts)
                    if (part->IsVisible()) visible.push_back(part);
                const Part* part = Pick(random, visible);
                quest.part = part->Type;
                subject = {part->Level(), part->BaseCost};
                measure = rpMeasure;
                growth = Constants::RP_COST_MULTIPLIER;
                countsLevels = true;
                break;
            }
            case QuestGoalType::Building: {
                // The garage is in the list unconditionally, so there is something to pick even
                // when every other building is left out.
                std::vector<const Building*> buildings = {registry->Garage.get()};
                // The bonus buildings join only once built; their first level is the business of
                // the shortcut above.
                if (windTunnelLevel > 0) buildings.push_back(registry->WindTunnel.get());
                if (dynoLevel > 0) buildings.push_back(registry->Dyno.get());
                if (paintLevel > 0) buildings.push_back(registry->PaintGarage.get());
                if (registry->Office->Level() < OFFICE_QUEST_LEVEL_LIMIT)
                    buildings.push_back(registry->Office.get());
                const Building* building = Pick(random, buildings);
                quest.building = building->Type;
                subject = {building->Level(), building->BaseCost};
                if (building->Type == Buildings::Garage) {
                    measure = rpMeasure;
                    growth = Constants::COST_PER_TAP_MULTIPLIER;
                } else if (building->Type == Buildings::Office) {
                    measure = rpMeasure;
                    growth = Constants::COST_OFFICE_MULTIPLIER;
                } else {
                    // The bonus buildings are weighed against income in money, as the shortcut
                    // weighs them against the money held, and get no allowance for taps.
                    measure = ledger->mps;
                    growth = Constants::BONUS_COST_MULTIPLIER;
                }
                countsLevels = true;
                break;
            }
            case QuestGoalType::Sponsor: {
                std::vector<const Sponsor*> visible;
                for (const Sponsor* sponsor : registry->AllSponsors)
                    if (sponsor->IsVisible()) visible.push_back(sponsor);
                const Sponsor* sponsor = Pick(random, visible);
                quest.sponsorNumber = sponsor->ID;
                subject = {sponsor->Level(), sponsor->BaseCost};
                measure = rpMeasure;
                growth = Constants::RP_COST_MULTIPLIER;
                countsLevels = true;
                break;
            }
            case QuestGoalType::DriveCar:
                quest.goal =
                    random.Range(static_cast<int>(driveCarRange[0]), static_cast<int>(driveCarRange[1]));
                // A single drive is simply done or not done, so it gets no progress bar or
                // percentage.
                quest.hasProgressiveGoal = quest.goal > 1;
                break;
            case QuestGoalType::Hire:
                quest.anyPerson = true;
                break;
            case QuestGoalType::Ads:
                quest.goal = random.Range(1, 3);
                quest.hasProgressiveGoal = quest.goal > 1;
                break;
            // Beating the lap record needs nothing beyond the goal of 1 set above.
            default:
                break;
        }
        if (countsLevels) {
            const int levels =
                GetLevels(measure * LEVEL_COUNT_SECONDS, subject.baseCost, growth, subject.level);
            // The goal is an absolute level, not a number of levels to gain: from level 12 with 3
            // levels counted it is 15, with progress starting at 12.
            quest.goal = subject.level + levels;
            quest.hasProgressiveGoal = levels > 1;
            quest.progressAtStart = subject.level;
        }
    }

    quest.seen = quest.done = false;
    // Each share is taken in single precision before it meets the rates.
    const float rpShare = random.Range(MIN_REWARD_SHARE, MAX_REWARD_SHARE);
    // With 20 RP per second, 4 per tap, 3 taps and a share of 0.6 the reward is (20 + 12) × 36 =
    // 1152 RP. The taps here are unrelated to TAPS_IN_MEASURE.
    const int tapsInReward = random.Range(2, 4);
    quest.rpReward =
        (ledger->rpps + ledger->rppt * tapsInReward) * static_cast<double>(rpShare * REWARD_SECONDS);
    // Drawn anew, so the money and RP rewards of one quest vary independently.
    const float moneyShare = random.Range(MIN_REWARD_SHARE, MAX_REWARD_SHARE);
    quest.moneyReward = ledger->mps * static_cast<double>(moneyShare * REWARD_SECONDS);
    if (quest.rpReward < MIN_RP_REWARD) quest.rpReward = MIN_RP_REWARD;
}

std::string QuestController::GetQuestSubject() const {
    const Quest* quest = currentQuest();
    const LanguageController* language = LanguageController::Instance();
    if (quest == nullptr || language == nullptr) return "";
    // The kinds match those of SubjectOf: a new kind with a named subject needs a case in both.
    switch (quest->goalType) {
        case QuestGoalType::Part:
            return language->GetPartString(quest->part);
        case QuestGoalType::Building:
            return language->GetBuildingString(quest->building);
        case QuestGoalType::Sponsor:
            return language->GetSponsorString(quest->sponsorNumber);
        default:
            return "";
    }
}

}  // namespace vantrel
