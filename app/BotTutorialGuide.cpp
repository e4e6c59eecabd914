#include "app/BotTutorialGuide.h"

#include <array>
#include <cstdio>

#include "economy/Building.h"
#include "economy/DynoBuilding.h"
#include "economy/GarageBuilding.h"
#include "economy/OfficeBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "quests/QuestController.h"
#include "quests/QuestModalPanelController.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialController.h"
#include "quests/TutorialHand.h"
#include "quests/TutorialPanelController.h"
#include "quests/TutorialQuestsConstants.h"
#include "scene/SceneNames.h"
#include "ui/AnimationController.h"
#include "ui/UIController.h"

namespace app {

namespace {

namespace names = scene::names;
using vantrel::Buildings;
using vantrel::QuestGoalType;

constexpr double kTapWait = 0.35;   // seconds between two of the guide's taps
constexpr double kPanelWait = 0.6;  // a panel or dialog rises into place first
constexpr double kSlideWait = 0.5;  // a building's panel slides out
// The bot reads nothing: a tap finishes the typing, the next puts the text away as soon as the
// speech panel's guard lets it, and the one after waits for the next text to begin.
constexpr double kGuardWait = vantrel::TutorialPanelController::SPEED_UP_GUARD + 0.05;
constexpr double kReadWait = 0.2;

constexpr std::array<const char*, 13> kStepNames = {"Greetings",
                                                    "FollowFirstQuest",
                                                    "FirstQuestCompleted",
                                                    "LetsUpgradeFirstPart",
                                                    "FrontTiresUpgradedToLevel1",
                                                    "FrontTiresUpgradedToLevel10",
                                                    "UpgradedGarageToLevel20",
                                                    "UpgradedFirstSponsor",
                                                    "LetsDrive",
                                                    "PrepareToRace",
                                                    "UpgradeAero",
                                                    "BuildDyno",
                                                    "BuildPaintGarage"};

bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
template <class T>
bool Shown(const T* component) {
    return component != nullptr && component->gameObject().activeInHierarchy();
}

// The middle of a widget when it is on the screen.
std::optional<engine::Vector2> CentreOf(engine::World& world, const engine::GameObject* widget) {
    if (!Shown(widget)) return std::nullopt;
    const auto* rect = widget->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return std::nullopt;
    const engine::Rect screenRect = rect->screenRect();
    const engine::Vector2 centre = screenRect.center();
    const engine::Screen& screen = engine::Screen::Of(world);
    if (screenRect.width <= 0.0f || centre.x < 0.0f || centre.y < 0.0f || centre.x >= screen.width() ||
        centre.y >= screen.height())
        return std::nullopt;
    return centre;
}
template <class T>
std::optional<engine::Vector2> CentreOf(engine::World& world, const T* component) {
    return component != nullptr ? CentreOf(world, &component->gameObject()) : std::nullopt;
}

bool Pressable(const engine::Button* button) { return Shown(button) && button->interactable(); }

// Where a finger taps a building: the top of its collider.
std::optional<engine::Vector2> BuildingPoint(engine::World& world, const char* name) {
    const engine::GameObject* object = world.scene().Find(name);
    const engine::GameObject* cameraObject = world.scene().Find(names::kMainCamera);
    const auto* camera = cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    const auto* collider = object != nullptr ? object->GetComponent<engine::BoxCollider>() : nullptr;
    if (camera == nullptr || collider == nullptr) return std::nullopt;
    const engine::OrientedBox box = collider->WorldBox();
    const engine::Vector3 screen =
        camera->WorldToScreenPoint(box.center + engine::Vector3(0.0f, box.halfExtents.y * 0.9f, 0.0f));
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x >= camera->pixelWidth() ||
        screen.y >= camera->pixelHeight())
        return std::nullopt;
    return engine::Vector2(screen);
}

// What a quest for an item asks of the player: the building it is bought in, the tab that slides
// its panel out, the row's button, and whether it can be paid now.
struct Work {
    Buildings building = Buildings::Garage;
    const char* buildingObject = names::kGarage;
    engine::GameObject* tabNormal = nullptr;
    engine::GameObject* tabPressed = nullptr;
    engine::Button* button = nullptr;
    bool affordable = false;
    bool offeredByDialog = false;  // the paint garage and the dyno: a dialog offers them on arrival
};

std::optional<Work> WorkFor(const vantrel::Quest& quest) {
    auto* registry = vantrel::StateController::Instance();
    auto* ui = vantrel::UIController::Instance();
    auto* animations = vantrel::AnimationController::Instance();
    if (registry == nullptr || ui == nullptr || animations == nullptr || registry->Garage == nullptr)
        return std::nullopt;
    Work work;
    const auto buildingRow = [&](Buildings b) { return ui->BuildingRows[static_cast<size_t>(b)].button; };
    switch (quest.goalType) {
        case QuestGoalType::Part: {
            const vantrel::Part* part = registry->NamedPart(quest.part);
            if (part == nullptr) return std::nullopt;
            work = {Buildings::Garage,
                    names::kGarage,
                    animations->CarUpgradesButtonNormal,
                    animations->CarUpgradesButtonPressed,
                    ui->PartRows[static_cast<size_t>(quest.part)].button,
                    part->CanBeBought()};
            return work;
        }
        case QuestGoalType::Sponsor: {
            const vantrel::Sponsor* sponsor = registry->NamedSponsor(quest.sponsorNumber);
            if (sponsor == nullptr) return std::nullopt;
            work = {Buildings::Office,
                    names::kOffice,
                    animations->SponsorsButtonNormal,
                    animations->SponsorsButtonPressed,
                    ui->S[static_cast<size_t>(quest.sponsorNumber)].button,
                    sponsor->CanBeBought()};
            return work;
        }
        case QuestGoalType::Building:
            switch (quest.building) {
                case Buildings::Garage:
                    work = {Buildings::Garage,
                            names::kGarage,
                            animations->GarageUpgradesButtonNormal,
                            animations->GarageUpgradesButtonPressed,
                            buildingRow(Buildings::Garage),
                            registry->Garage->CanBeBought()};
                    return work;
                case Buildings::Office:
                    work = {Buildings::Office,
                            names::kOffice,
                            animations->OfficeButtonNormal,
                            animations->OfficeButtonPressed,
                            buildingRow(Buildings::Office),
                            registry->Office->CanBeBought()};
                    return work;
                case Buildings::Aero:
                    work = {Buildings::Aero,
                            names::kWindTunnel,
                            animations->AeroButtonNormal,
                            animations->AeroButtonPressed,
                            buildingRow(Buildings::Aero),
                            registry->WindTunnel->CanBeBought()};
                    return work;
                case Buildings::Dyno:
                    work = {Buildings::Dyno,
                            names::kDyno,
                            nullptr,
                            nullptr,
                            nullptr,
                            registry->Dyno->CanBeBought(),
                            true};
                    return work;
                case Buildings::Paint:
                    work = {Buildings::Paint,
                            names::kPaintGarage,
                            nullptr,
                            nullptr,
                            nullptr,
                            registry->PaintGarage->CanBeBought(),
                            true};
                    return work;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<BotTutorialGuide::Action> BotTutorialGuide::Tap(engine::Vector2 at, double wait) {
    nextAction_ = now_ + wait;
    return Action{Action::Kind::Tap, at};
}

std::optional<BotTutorialGuide::Action> BotTutorialGuide::Back() {
    nextAction_ = now_ + kPanelWait;
    return Action{Action::Kind::Back, {}};
}

std::optional<BotTutorialGuide::Action> BotTutorialGuide::Hold() { return Action{Action::Kind::Hold, {}}; }

std::optional<BotTutorialGuide::Action> BotTutorialGuide::Decide(engine::World& world, double time,
                                                                 bool botMidStreak, bool botLeaving) {
    now_ = time;
    auto* quests = world.FindInstance<vantrel::QuestController>();
    if (quests == nullptr) return std::nullopt;
    if (firstCounter_ < 0) firstCounter_ = quests->questSaveData.currentQuestCounter;

    // The quest panel open: the guide answers it, and nothing else may tap meanwhile. (The game's
    // dialogs are the bot's BotDialogs', asked before the guide.)
    auto* panel = world.FindInstance<vantrel::QuestModalPanelController>();
    if (panel != nullptr && panel->IsShowing()) {
        if (now_ < nextAction_) return Hold();
        if (auto at = CentreOf(world, panel->OKButton)) return Tap(*at, kPanelWait);
        return Hold();
    }
    // What the guide has opened it sees through before the bot taps again.
    auto* animations = world.FindInstance<vantrel::AnimationController>();
    const bool panelOut =
        animations != nullptr && !(animations->ArePanelsHidden(Buildings::Garage, true, false, false) &&
                                   animations->ArePanelsHidden(Buildings::Office, true, false, false) &&
                                   animations->ArePanelsHidden(Buildings::Aero, true, false, false));
    auto* camera = world.FindInstance<vantrel::CameraMoveController>();
    const bool visiting =
        camera != nullptr && camera->IsCameraDown && !vantrel::ClickHandle::IsInBuilding(Buildings::Garage);
    const bool guideOwns = panelOut || visiting;
    if (now_ < nextAction_) return guideOwns ? Hold() : std::nullopt;
    if (botLeaving && !guideOwns) return std::nullopt;
    if (camera != nullptr && camera->playingTween) return Hold();

    const vantrel::Quest* quest = quests->currentQuest();
    auto* notification = world.FindInstance<vantrel::QuestUIController>();
    if (quest == nullptr || notification == nullptr) return std::nullopt;
    if (quest->goalType != QuestGoalType::WaitingForQuest && (quest->done || !quest->seen))
        if (auto at = CentreOf(world, notification->questNotification)) return Tap(*at, kPanelWait);
    // After the tutorial the quests are claimed as they come; what they ask for is the shopper's
    // and the racer's to weigh with everything else.
    auto* guide = world.FindInstance<vantrel::TutorialController>();
    if (guide == nullptr || !guide->IsTutorialOn()) return std::nullopt;
    // The hand on the garage sends the player in to tap the car, which is the bot's own round. A
    // hand that stays where it was after two taps points at nothing that answers (a row that has
    // scrolled away, say): the quest is worked at instead.
    // A hand a dialog's dimming hides is not followed, as a player cannot see it.
    const auto* hand =
        guide->ClickHand != nullptr ? guide->ClickHand->GetComponent<vantrel::TutorialHand>() : nullptr;
    if (quest->goalType != QuestGoalType::TapCar && (hand == nullptr || hand->visible()))
        if (auto at = CentreOf(world, guide->ClickHand)) {
            sameHandTaps_ = glm::distance(*at, lastHandAt_) < 1.0f ? sameHandTaps_ + 1 : 0;
            lastHandAt_ = *at;
            if (sameHandTaps_ < 2) return Tap(*at, kSlideWait);
        }
    if (botMidStreak && !guideOwns) return std::nullopt;
    return WorkAtQuest(world);
}

std::optional<engine::Vector2> BotTutorialGuide::ReadText(engine::World& world, double time) {
    auto* panel = world.FindInstance<vantrel::TutorialPanelController>();
    if (panel == nullptr || !panel->IsShowing() || time < nextRead_) return std::nullopt;
    const auto at = CentreOf(world, panel->tutorialPanel);
    if (!at) return std::nullopt;
    // A tap that finishes the typing cannot put the text away until the panel's guard has passed.
    nextRead_ = time + (panel->showingText ? kGuardWait : kReadWait);
    return at;
}

std::optional<const engine::Button*> BotTutorialGuide::TutorialRow(engine::World& world) {
    const auto* tutorial = world.FindInstance<vantrel::TutorialController>();
    const auto* quests = world.FindInstance<vantrel::QuestController>();
    if (tutorial == nullptr || quests == nullptr || !tutorial->IsTutorialOn()) return std::nullopt;
    const vantrel::Quest* quest = quests->currentQuest();
    const std::optional<Work> work = quest != nullptr ? WorkFor(*quest) : std::nullopt;
    return work ? work->button : nullptr;
}

bool BotTutorialGuide::DrivesAllowed(engine::World& world) {
    const auto* tutorial = world.FindInstance<vantrel::TutorialController>();
    const auto* quests = world.FindInstance<vantrel::QuestController>();
    if (tutorial == nullptr || quests == nullptr || !tutorial->IsTutorialOn()) return true;
    const vantrel::Quest* quest = quests->currentQuest();
    return quest != nullptr && quest->goalType == QuestGoalType::DriveCar;
}

std::optional<BotTutorialGuide::Action> BotTutorialGuide::WorkAtQuest(engine::World& world) {
    const vantrel::Quest* quest = world.FindInstance<vantrel::QuestController>()->currentQuest();
    auto* camera = world.FindInstance<vantrel::CameraMoveController>();
    if (quest == nullptr || quest->done || camera == nullptr) return std::nullopt;
    const std::optional<Work> work = WorkFor(*quest);
    if (!work) return std::nullopt;
    const bool inside = camera->IsCameraDown && vantrel::ClickHandle::IsInBuilding(work->building);
    const bool garage = work->building == Buildings::Garage;
    if (!inside) {
        // The garage is the bot's own round; the others are visited only to pay.
        if (garage || !work->affordable) return std::nullopt;
        if (camera->IsCameraDown) return Back();
        if (auto at = BuildingPoint(world, work->buildingObject)) return Tap(*at, kPanelWait);
        return std::nullopt;
    }
    if (work->offeredByDialog) return Back();  // its dialog was answered
    const bool open = Shown(work->tabPressed);
    if (work->affordable) {
        if (!open)
            if (auto at = CentreOf(world, work->tabNormal)) return Tap(*at, kSlideWait);
        if (Pressable(work->button))
            if (auto at = CentreOf(world, work->button)) return Tap(*at, kTapWait);
        return std::nullopt;  // the row's button is refreshed a moment later
    }
    // Not yet: the panel goes in so the car can be tapped, and a visit elsewhere ends.
    if (open)
        if (auto at = CentreOf(world, work->tabPressed)) return Tap(*at, kSlideWait);
    if (!garage) return Back();
    return std::nullopt;
}

int BotTutorialGuide::questsClaimed(engine::World& world) const {
    const auto* quests = world.FindInstance<vantrel::QuestController>();
    return quests != nullptr && firstCounter_ >= 0 ? quests->questSaveData.currentQuestCounter - firstCounter_
                                                   : 0;
}

std::string BotTutorialGuide::Summary(engine::World& world) const {
    const auto* tutorial = world.FindInstance<vantrel::TutorialController>();
    const int step = tutorial != nullptr ? static_cast<int>(tutorial->step()) : -1;
    const char* name = step >= 0 && step < static_cast<int>(kStepNames.size())
                           ? kStepNames[static_cast<size_t>(step)]
                           : "TutorialEnded";
    char line[160];
    std::snprintf(line, sizeof line, ", tutorial step %d (%s)%s, %d quests claimed", step, name,
                  tutorial != nullptr && tutorial->IsTutorialOn() ? "" : " and over", questsClaimed(world));
    return line;
}

}  // namespace app
