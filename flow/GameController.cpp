#include "flow/GameController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "economy/Building.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "flow/LoadedEverything.h"
#include "flow/SaveController.h"
#include "flow/StatsController.h"
#include "services/AdController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/TouchControl.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialController.h"
#include "services/LanguageController.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

constexpr double MIN_DAILY_REWARD = 1000000.0;
constexpr double RATE_OFFER_MIN_RP_EARNED = 10000000.0;  // total RP ever earned before the offer
constexpr int FIRST_YEAR = 2016;
constexpr int SECOND_YEAR = 2017;
constexpr int BREAKDOWN_PAINT_JOB = 4;  // only this paint job's car breaks down
constexpr float BREAKDOWN_CHANCE = 0.1f;
constexpr double BREAKDOWN_WAIT = 70.0;
constexpr double BREAKDOWN_AFTER_DIALOG_WAIT = 2.0;
constexpr double WELCOME_DIALOG_AFTER = 60.0;  // seconds away; shorter absences are credited at once
constexpr double DRIVE_BASE_COST = 800.0;
constexpr double DRIVE_BASE_GOAL = 15000.0;
constexpr float DRIVE_GOAL_GROWTH = 1.88f;  // widened from single precision, as every growth factor

void SetObjectActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void HideMarkers(std::initializer_list<engine::GameObject*> markers) {
    for (engine::GameObject* marker : markers) SetObjectActive(marker, false);
}

void ShowMarker(engine::GameObject* shown, std::initializer_list<engine::GameObject*> hidden) {
    HideMarkers(hidden);
    SetObjectActive(shown, true);
}

}  // namespace

void GameController::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnTouch, [this](engine::GameObject* g, engine::Vector2 at) { OnTouch(g, at); });
    Listen(Part::OnPartLevelChanged, [this](Parts part) { OnPartLevelChanged(part); });
    if (CameraMoveController* camera = CameraMoveController::Instance())
        Listen(camera->OnCameraUp, [this] { OnCameraUp(); });
    ListenForYearReset();
}

void GameController::LateStart() {
    LoadGame();
    StartRoutine(CheckIfPlayedEnoughForReset());
    StartRoutine(OfferRateGame());
    const StateController* registry = StateController::Instance();
    // Drawn only for the one paint job, so other cars leave the random sequence as it was.
    if (registry != nullptr && registry->paintJobNumber == BREAKDOWN_PAINT_JOB &&
        world().random().Value() < BREAKDOWN_CHANCE)
        StartRoutine(BrakeOndaCar());
    // After the load, whose levels must not schedule drive offers of their own.
    Listen(Building::OnBuildingLevelChanged, [this](Buildings building) { OnBuildingLevelChanged(building); });
}

// The save controller's Load gives every controller its saved values and ends by setting
// loadedEverything; a scene without one (some tests) plays a game that is never loaded or saved.
void GameController::LoadGame() {
    if (SaveController* save = SaveController::Instance()) save->Load();
}
void GameController::SaveGame() {
    if (SaveController* save = SaveController::Instance()) save->Save(false, false);
}

void GameController::Update() {
    if (_gameState != GameState::Race) return;
    if (const MoneyController* ledger = MoneyController::Instance())
        currentDriveScore += ledger->rpps * world().time().deltaTime;
}

void GameController::SetGameState(GameState value) {
    if (value == _gameState) return;
    // The entry actions of each state, in one place: the drive states' in EnterDriveState.
    switch (value) {
        case GameState::None:
            // The offers tucked away for the drive come back.
            if (UIController* ui = UIController::Instance()) {
                // The advert offer comes back valued at the income of now, grown since it came out.
                AdController* ads = AdController::Instance();
                if (ads != nullptr && ads->showingAdOffer) {
                    ads->RevalueAdReward();
                    ui->SlideAdOffer(true);
                }
                if (showingRateOffer) ui->SlideRateOffer(true);
                if (showingResetBonus) ui->SlideResetBonusOfferOut(true);
            }
            if (QuestUIController* quests = QuestUIController::Instance()) quests->ShowNotification(true);
            HideMarkers({driveToPaintPath, driveFromPaintPath, driveToDynoPath, driveFromDynoPath,
                         driveFromRacetrackPath});
            break;
        case GameState::DriveToRace:
            if (UIController* ui = UIController::Instance()) {
                ui->SlideAdOffer(false);
                ui->SlideRateOffer(false);
                ui->SlideResetBonusOfferOut(false);
            }
            if (QuestUIController* quests = QuestUIController::Instance()) quests->ShowNotification(false);
            break;
        case GameState::DriveToPaint:
            ShowMarker(driveToPaintPath, {driveFromPaintPath, driveToDynoPath, driveFromDynoPath});
            break;
        case GameState::DriveFromPaint:
            ShowMarker(driveFromPaintPath, {driveToPaintPath, driveToDynoPath, driveFromDynoPath});
            break;
        case GameState::DriveToDyno:
            ShowMarker(driveToDynoPath, {driveFromDynoPath, driveToPaintPath, driveFromPaintPath});
            break;
        case GameState::DriveFromDyno:
            ShowMarker(driveFromDynoPath, {driveToDynoPath, driveToPaintPath, driveFromPaintPath});
            break;
        case GameState::CountdownToRace:
        case GameState::Race:
        case GameState::DriveFromRace:
            break;
    }
    EnterDriveState(value);
    _gameState = value;
}

void GameController::SetClickedYear(bool value) {
    const StateController* registry = StateController::Instance();
    const bool gearboxNotBought =
        registry != nullptr && registry->Gearbox != nullptr && registry->Gearbox->Level() == 0;
    if ((value && gearboxNotBought) || year == SECOND_YEAR) SetObjectActive(Hand3D, false);
    _clickedYear = value;
}

void GameController::OnPartLevelChanged(Parts part) {
    if (part < Parts::Gearbox || year != FIRST_YEAR) return;
    const StateController* registry = StateController::Instance();
    if (registry != nullptr && registry->Gearbox != nullptr && registry->Gearbox->Level() >= 1)
        SetObjectActive(Hand3D, true);
}

void GameController::OnTouch(engine::GameObject* /*touched*/, engine::Vector2 /*position*/) {
    if (_gameState != GameState::Race) return;
    const MoneyController* ledger = MoneyController::Instance();
    if (ledger == nullptr) return;
    // A quarter of a second's income when that beats a tap, so late-game taps still count; a tie
    // takes the tap.
    const double quarterSecond = ledger->rpps / 4.0;
    const double increment = quarterSecond > ledger->rppt ? quarterSecond : ledger->rppt;
    if (UIController* ui = UIController::Instance()) ui->FlashProgressBarFill();
    tapping = true;
    currentDriveScore += increment;
}

void GameController::SpinRollers(float s) {
    const float degrees = world().time().deltaTime * s * 0.25f * 180.0f;
    for (engine::GameObject* roller : rollers)
        if (roller != nullptr) roller->transform().Rotate({degrees, 0.0f, 0.0f});
}

void GameController::SetEveryDayReward() {
    ++noOfDaysInARow;
    const int r = world().random().Range(250, 299);
    const MoneyController* ledger = MoneyController::Instance();
    const double rpps = ledger != nullptr ? ledger->rpps : 0.0;
    // The days are counted as a whole number first, then widened.
    everyDayBonusReward = std::max(rpps * static_cast<double>(r * noOfDaysInARow), MIN_DAILY_REWARD);
    SetObjectActive(everyDayBonus, true);
}

void GameController::CreditWelcomeEarnings() {
    MoneyController* ledger = MoneyController::Instance();
    if (ledger == nullptr) return;
    ledger->SetResearchPoints(ledger->researchPoints() + StartRPReward);
    ledger->SetMoney(ledger->money() + StartMoneyReward);
}

void GameController::DoEndStuff() {
    // The doubling advert will not pay out any more, and a dialog left open is not closed by the
    // player: the single amounts are theirs. The save below stamps the date the absence was counted
    // to, so unpaid now they could never be paid.
    if (AdFromStart || welcomeUnpaid) CreditWelcomeEarnings();
    if (welcomeUnpaid) {
        welcomeUnpaid = false;
        if (ModalPanelController* dialog = ModalPanelController::Instance()) dialog->ClosePanel();
    }
    SaveGame();
    prevDate = world().clock().Now();
}

void GameController::OnApplicationPause(bool pause) {
    // A scene without a save controller has nothing to keep or pay out.
    if (SaveController::Instance() == nullptr) return;
    if (pause)
        DoEndStuff();
    else
        OnResume();
}

void GameController::OnResume() {
    // Not while an advert is showing or a doubling advert is pending (the advert's own pause and
    // return); not before a first pause in this run.
    const AdController* ads = AdController::Instance();
    if ((ads != nullptr && ads->showingAd) || AdFromStart || prevDate.Year() < FIRST_YEAR) return;
    const engine::DateTime now = world().clock().Now();
    if (now <= prevDate || !LoadedEverything()) return;
    const MoneyController* ledger = MoneyController::Instance();
    const StateController* registry = StateController::Instance();
    if (ledger == nullptr || registry == nullptr || registry->Office == nullptr) return;
    const auto percent = static_cast<float>(registry->Office->CurrentBonus());
    StartRPReward = ledger->CalculateIncome(prevDate, ledger->rpps, percent);
    StartMoneyReward = ledger->CalculateIncome(prevDate, ledger->mps, percent);
    // From a minute away the earnings dialog offers them with its doubling advert and credits them
    // when closed; a shorter absence is credited at once.
    // A dialog left open when the game was minimised would drop the welcome dialog with its
    // earnings: they are credited at once then.
    UIController* ui = UIController::Instance();
    const ModalPanelController* dialog = ModalPanelController::Instance();
    const bool dialogFree = dialog != nullptr && !dialog->IsShowing();
    if ((now - prevDate).TotalSeconds() >= WELCOME_DIALOG_AFTER && ui != nullptr && dialogFree)
        // The advert button only where a video can be had at all.
        ui->ShowEarnedPoints(StartRPReward, StartMoneyReward, false, ads != nullptr && ads->AdsAvailable());
    else
        CreditWelcomeEarnings();
    if (StatsController* stats = StatsController::Instance()) stats->AddIncomeWhileGone(prevDate);
}

engine::Routine GameController::OfferRateGame() {
    if (ratedGame) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await engine::WaitSeconds(world().random().Range(minRateOfferWait, maxRateOfferWait));
    co_await engine::WaitWhile([this] {
        const StatsController* stats = StatsController::Instance();
        const double earned = stats != nullptr ? stats->Stats.totalRPEarned : 0.0;
        return earned < RATE_OFFER_MIN_RP_EARNED || _gameState == GameState::Race ||
               _gameState == GameState::DriveToRace || _gameState == GameState::DriveFromRace;
    });
    showingRateOffer = true;
    if (UIController* ui = UIController::Instance()) ui->SlideRateOffer(true);
}

// Never over another dialog: it waits for the open one to close, then a moment more.
engine::Routine GameController::BrakeOndaCar() {
    co_await engine::WaitSeconds(BREAKDOWN_WAIT);
    co_await engine::WaitWhile([] {
        const ModalPanelController* dialog = ModalPanelController::Instance();
        return dialog != nullptr && dialog->IsShowing();
    });
    co_await engine::WaitSeconds(BREAKDOWN_AFTER_DIALOG_WAIT);
    ModalPanelController* dialog = ModalPanelController::Instance();
    const LanguageController* language = LanguageController::Instance();
    if (dialog != nullptr && language != nullptr)
        dialog->Choice(
            ":(", language->INGAME_YOUR_ONDA_BROKE_DOWN_AGAIN, nullptr, [] {}, [] {});
}

double GameController::DriveCost() const {
    return YearMultiplier() * DRIVE_BASE_COST * std::pow(2.0, noOfSuccessfulDrives);
}

double GameController::DriveGoal() const {
    return DRIVE_BASE_GOAL * std::pow(static_cast<double>(DRIVE_GOAL_GROWTH), noOfSuccessfulDrives);
}

void GameController::GetStartAdReward() {
    AdFromStart = true;
    welcomeUnpaid = false;  // the advert's answer pays them now
    UIController* ui = UIController::Instance();
    if (ui == nullptr) return;
    ui->SetLoadingAdPanelActive(true);
    // The advert controller answers through the UI's ShowEarnedPointsFromStartAd: doubled when the
    // video pays out, single when it is closed early or cannot be had.
    if (AdController* ads = AdController::Instance())
        ads->ShowVideoAd();
    else
        ui->ShowEarnedPointsFromStartAd(false);
}

void GameController::CancelAdReward() {
    if (UIController* ui = UIController::Instance()) ui->ShowEarnedPointsFromStartAd(false);
}

void GameController::RateGame() {
    ratedGame = true;
    engine::Log::Line("RATE - " + ratePageUrl);
    engine::UrlOpener::Of(world()).Open(ratePageUrl);
}

float GameController::CurrentSingleResetBonus() const {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr) return 1.0f;
    struct Step {
        const std::unique_ptr<Part>& part;
        float multiplier;
    };
    // Highest first; the turbo, the diffuser and the parts before the chassis do not count.
    const std::array<Step, 9> steps = {{{registry->Engine, 4.0f},
                                        {registry->Aerodynamics, 3.5f},
                                        {registry->ERS, 3.0f},
                                        {registry->RWing, 2.5f},
                                        {registry->Gearbox, 2.0f},
                                        {registry->Brakes, 1.6f},
                                        {registry->Fluids, 1.4f},
                                        {registry->FWing, 1.2f},
                                        {registry->Chasis, 1.1f}}};
    float m = 1.0f;
    for (const Step& step : steps) {
        if (step.part != nullptr && step.part->Level() > 0) {
            m = step.multiplier;
            break;
        }
    }
    // All in float: with only the chassis, 1.1 − 1 is 0.10000002384185791.
    return (m - 1.0f) / static_cast<float>(noOfResetsInYear + 1) + 1.0f;
}

}  // namespace vantrel
