// The drives and races of GameController: the drive offer, paying, the way to the track, the
// starting lights, the race with its score, recording and ghost, the result and the prize.
#include <cmath>

#include "driving/CarMoveController.h"
#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "services/GameServicesController.h"
#include "quests/TutorialController.h"
#include "ui/AnimationController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

constexpr double OFFER_SOON_WAIT = 0.1;
constexpr float LATER_LAUNCH_WAIT_SHARE = 0.25f;  // the first offer of a later launch comes sooner
constexpr double TAP_CHECK_INTERVAL = 1.0;
constexpr double RESULT_WAIT = 1.0;
constexpr float COUNT_UP_TIME = 2.0f;
constexpr double PRIZE_SHOWN_WAIT = 2.0;
constexpr double SCORE_HIDE_WAIT = 0.5;
constexpr double PRIZE_CREDITED_WAIT = 2.5;
constexpr double TIME_HIDE_WAIT = 1.0;
constexpr float GHOST_LOOK_AHEAD = 1.0f;

void SetObjectActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetCarPath(ActivePath path) {
    if (CarMoveController* car = CarMoveController::Instance()) car->SetActivePath(path);
}

// The first sample later than `time`, or (0, 0) when there is none.
std::pair<float, float> FirstAfter(const GhostLap& lap, float time) {
    for (const auto& sample : lap)
        if (sample.first > time) return sample;
    return {0.0f, 0.0f};
}

}  // namespace

bool GameController::GhostLapIsUsable(const std::optional<GhostLap>& lap) {
    if (!lap || lap->empty()) return false;
    float previous = -1.0f;
    for (const auto& [time, distance] : *lap) {
        if (!std::isfinite(time) || !std::isfinite(distance) || time < 0.0f || distance < 0.0f) return false;
        if (!(time > previous)) return false;  // the replay walks the samples in time order
        previous = time;
    }
    return true;
}

double GameController::DrivePrize() const {
    return Constants::FIRST_DRIVE_PRIZE *
           std::pow(static_cast<double>(Constants::DRIVE_PRIZE_MULTIPLIER), noOfSuccessfulDrives) * resetBonus;
}

double GameController::DriveOfferWait() {
    const StatsController* stats = StatsController::Instance();
    const bool firstLaunch = stats != nullptr && stats->Stats.noOfGameStarts == 1;
    if (firstLaunch || showedFirstOffer) return world().random().Range(minDriveOfferWait, maxDriveOfferWait);
    return world().random().Range(minDriveOfferWait * LATER_LAUNCH_WAIT_SHARE,
                                  maxDriveOfferWait * LATER_LAUNCH_WAIT_SHARE);
}

// One offer at a time: a new schedule replaces a pending one, so two offers never stack up.
void GameController::ShowDriveOffer(bool now) {
    StopRoutine(driveCoroutine);
    driveCoroutine = StartRoutine(WaitForDriveOffer(now));
}

void GameController::StartNewDriveWait() { ShowDriveOffer(false); }

engine::Routine GameController::WaitForDriveOffer(bool pointOneSecond) {
    co_await engine::WaitSeconds(pointOneSecond ? OFFER_SOON_WAIT : DriveOfferWait());
    // An offer that falls due during a drive waits for the car to be back home.
    co_await engine::WaitUntil([this] { return _gameState == GameState::None; });
    showedFirstOffer = true;
    if (UIController* ui = UIController::Instance()) ui->SlideDriveOffer(true);
    driveCoroutine = {};
}

void GameController::OnBuildingLevelChanged(Buildings /*building*/) {
    const StateController* registry = StateController::Instance();
    if (registry != nullptr && registry->HaveTwoCars() && !driveOfferPending())
        driveCoroutine = StartRoutine(WaitForDriveOffer(false));
}

void GameController::Drive() {
    // A second tap (or a second finger) on the button while the drive is starting pays nothing.
    if (driving) return;
    MoneyController* ledger = MoneyController::Instance();
    UIController* ui = UIController::Instance();
    const double cost = DriveCost();
    if (ledger == nullptr || ledger->money() < cost) {
        if (ui != nullptr) ui->FlashCostAndOpenPanel();
        return;
    }
    if (ui != nullptr) SetObjectActive(ui->DriveOfferPanel, false);
    ShowDriveOffer(false);  // the next offer's wait starts now; it completes once the car is home
    ledger->SetMoney(ledger->money() - cost);
    if (StatsController* stats = StatsController::Instance()) stats->Stats.moneySpentOnDriving += cost;
    driveRefund = cost;
    driving = true;
    CameraMoveController* camera = CameraMoveController::Instance();
    if (camera == nullptr) {
        StartRoutine(PrepareToRace());
    } else if (camera->IsCameraUp) {
        camera->GoToStartPosition();
        StartRoutine(PrepareToRace());
    } else {
        // From inside a building the camera returns to the start placement; OnCameraUp goes on.
        camera->ResetPosition();
        camera->GoUp();
    }
}

void GameController::OnCameraUp() {
    if (driving) StartRoutine(PrepareToRace());
}

engine::Routine GameController::PrepareToRace() {
    co_await engine::WaitUntil([] {
        const CameraMoveController* camera = CameraMoveController::Instance();
        return camera == nullptr || (camera->canMove && !camera->playingTween);
    });
    co_await engine::WaitWhile([] {
        const CarMoveController* car = CarMoveController::Instance();
        return car != nullptr && car->gettingBack;
    });
    // The car may still be on its way home from the paint garage or the dyno.
    co_await engine::WaitUntil([this] { return _gameState == GameState::None || !driving; });
    // A second call (the camera came up twice) finds the drive already begun or over.
    if (!driving || _gameState != GameState::None) co_return;
    SetGameState(GameState::DriveToRace);
}

void GameController::StartCountdown() {
    if (CameraMoveController* camera = CameraMoveController::Instance()) camera->canMove = false;
    SetObjectActive(driveToRacetrackPath, false);
    SetObjectActive(raceLights, true);
}

engine::Routine GameController::CheckTaps() {
    while (driving) {
        if (UIController* ui = UIController::Instance())
            ui->DrivingHandsSetActive(!tapping && currentDriveScore < DriveGoal());
        tapping = false;
        co_await engine::WaitSeconds(TAP_CHECK_INTERVAL);
    }
}

engine::Routine GameController::Timer() {
    for (;;) {
        driveElapsed += world().time().deltaTime;
        co_await engine::NextFrame();
    }
}

engine::Routine GameController::RecordRace() {
    recordedCarPositions = GhostLap{{0.0f, 0.0f}};
    recordingIsGhost = false;
    // Started just before the state becomes Race.
    co_await engine::WaitWhile([this] { return _gameState == GameState::CountdownToRace; });
    for (;;) {
        if (_gameState != GameState::Race) co_return;
        co_await engine::WaitSeconds(ghostCarStep);
        const CarMoveController* car = CarMoveController::Instance();
        const float distance = car != nullptr ? car->GetRaceDistance() : 0.0f;
        // Times only grow, so a repeated time can only be the last one.
        if (!recordedCarPositions->empty() && recordedCarPositions->back().first == driveElapsed) continue;
        recordedCarPositions->emplace_back(driveElapsed, distance);
        // A record race's recording is already the ghost; the sample after its last lap belongs
        // to it too, so the replay ends exactly when the race did.
        if (recordingIsGhost && ghostCarPositions) ghostCarPositions->emplace_back(driveElapsed, distance);
    }
}

void GameController::PlaceGhost(float distance, float lookAhead) {
    const CarMoveController* car = CarMoveController::Instance();
    if (ghostCar == nullptr || car == nullptr) return;
    ghostCar->transform().SetPosition(car->GetRacePosition(distance));
    const engine::Vector3 ahead = car->GetRacePosition(lookAhead);
    if (glm::distance(ahead, ghostCar->transform().position()) > 0.0f) ghostCar->transform().LookAt(ahead);
}

engine::Routine GameController::DriveGhost() {
    if (!GhostLapIsUsable(ghostCarPositions)) co_return;
    co_await engine::WaitUntil([this] { return _gameState == GameState::Race; });
    PlaceGhost(0.0f, GHOST_LOOK_AHEAD);
    SetObjectActive(ghostCar, true);
    float d = 0.0f;
    co_await engine::NextFrame();
    std::pair<float, float> previous{0.0f, 0.0f};
    std::pair<float, float> target = FirstAfter(*ghostCarPositions, driveElapsed);
    for (;;) {
        // Read afresh every frame: a record set in this race replaces the ghost lap at the end.
        if (!ghostCarPositions || ghostCarPositions->empty() || !(driveElapsed < ghostCarPositions->back().first)) {
            SetObjectActive(ghostCar, false);
            co_return;
        }
        if (!(target.first > driveElapsed)) {
            previous = target;
            target = FirstAfter(*ghostCarPositions, driveElapsed);
        }
        const float before = d;
        if (target.first > previous.first)
            d = previous.second +
                (target.second - previous.second) * (driveElapsed - previous.first) / (target.first - previous.first);
        // At a new lap the recorded distance drops back: the ghost waits, then jumps to the start.
        if (d > before) PlaceGhost(d, target.second + GHOST_LOOK_AHEAD);
        co_await engine::NextFrame();
    }
}

void GameController::StopTimer() {
    if (driveElapsed < trackRecord) {
        trackRecord = driveElapsed;
        if (GameServicesController* services = GameServicesController::Instance()) services->ReportTimeScore();
        if (OnTrackRecordBeaten.HasSubscribers()) OnTrackRecordBeaten.Invoke();
        SetObjectActive(newRecordText, true);
        ghostCarPositions = recordedCarPositions;
        recordingIsGhost = true;
    }
    StopRoutine(lastCoroutine);
}

void GameController::EnterDriveState(GameState value) {
    UIController* ui = UIController::Instance();
    AnimationController* animations = AnimationController::Instance();
    CameraMoveController* camera = CameraMoveController::Instance();
    switch (value) {
        case GameState::DriveToRace:
            if (ui != nullptr) ui->DrivePanelSetActive(true);
            if (camera != nullptr) camera->SetDriveCamera(true);
            if (animations != nullptr) {
                animations->SetTimeTextAnimationValues(false, false);
                animations->SetProgressPanelAnimationValue(false);
                animations->HideTopPanel(true);
            }
            SetObjectActive(driveToRacetrackPath, true);
            SetCarPath(ActivePath::DriveToRacetrackPath);
            break;
        case GameState::CountdownToRace:
            // The save's first race is explained first; the tutorial starts its countdown.
            if (TutorialController* tutorial = TutorialController::Instance(); tutorial != nullptr && noOfDrives == 0)
                tutorial->OnCountdownToRace();
            else
                StartCountdown();
            break;
        case GameState::Race:
            if (camera != nullptr) camera->canMove = false;
            if (animations != nullptr) {
                animations->SetBonusAnimationValue(false, false);
                animations->SetTimeTextAnimationValues(false, true);
            }
            StartRoutine(CheckTaps());
            StartRoutine(RecordRace());
            StartRoutine(DriveGhost());
            SetObjectActive(racePath, true);
            SetCarPath(ActivePath::RacePath);
            lastCoroutine = StartRoutine(Timer());
            break;
        case GameState::DriveFromRace:
            StartRoutine(EndDriving());
            break;
        case GameState::DriveToPaint:
            SetCarPath(ActivePath::DriveToPaintPath);
            break;
        case GameState::DriveFromPaint:
            SetCarPath(ActivePath::DriveFromPaintPath);
            break;
        case GameState::DriveToDyno:
            SetCarPath(ActivePath::DriveToDynoPath);
            break;
        case GameState::DriveFromDyno:
            SetCarPath(ActivePath::DriveFromDynoPath);
            break;
        case GameState::None:
            break;
    }
}

engine::Routine GameController::EndDriving() {
    driving = false;
    ++noOfDrives;
    UIController* ui = UIController::Instance();
    AnimationController* animations = AnimationController::Instance();
    if (ui != nullptr) ui->DrivingHandsSetActive(false);
    if (CameraMoveController* camera = CameraMoveController::Instance()) camera->SetDriveCamera(false);
    if (animations != nullptr) {
        animations->SetTimeTextAnimationValues(false, false);
        animations->SetBonusAnimationValue(true, false);
    }
    SetObjectActive(racePath, false);
    SetObjectActive(driveFromRacetrackPath, true);
    SetCarPath(ActivePath::DriveFromRacePath);
    co_await engine::WaitSeconds(RESULT_WAIT);

    // Decided with the count before this drive; a score equal to the goal does not win.
    const double prize = DrivePrize();
    const bool success = currentDriveScore > DriveGoal();
    driveRefund = 0;
    if (success) {
        ++noOfSuccessfulDrives;
        drivePrizeOwed = prize;
        currentDriveScore = DriveGoal();  // the next goal: the bar shows full
    }
    if (animations != nullptr) animations->SetScoreTextAnimationValues(false, success);
    if (OnDriveEnded.HasSubscribers()) OnDriveEnded.Invoke(success);

    const double startScore = currentDriveScore;
    for (float elapsed = 0.0f; elapsed < COUNT_UP_TIME;) {
        const float dt = world().time().deltaTime;
        currentDriveScore -= startScore * (dt / COUNT_UP_TIME);
        if (success) currentDrivePrize += prize * (dt / COUNT_UP_TIME);
        elapsed += dt;
        co_await engine::NextFrame();
    }
    currentDriveScore = 0;
    if (success) currentDrivePrize = prize;
    if (animations != nullptr) {
        animations->SetScoreTextAnimationValues(false, false);
        animations->SetProgressPanelAnimationValue(true);
        animations->HideTopPanel(false);
    }
    co_await engine::WaitSeconds(PRIZE_SHOWN_WAIT);

    if (animations != nullptr) animations->SetScoreTextAnimationValues(true, false);
    co_await engine::WaitSeconds(SCORE_HIDE_WAIT);

    if (ui != nullptr) ui->FlashResearchPointsText();
    if (MoneyController* ledger = MoneyController::Instance())
        ledger->SetResearchPoints(ledger->researchPoints() + currentDrivePrize);
    if (StatsController* stats = StatsController::Instance()) stats->Stats.RPEarnedFromDriving += currentDrivePrize;
    drivePrizeOwed = 0;
    co_await engine::WaitSeconds(PRIZE_CREDITED_WAIT);

    if (animations != nullptr) animations->SetTimeTextAnimationValues(true, false);
    co_await engine::WaitSeconds(TIME_HIDE_WAIT);

    SetObjectActive(newRecordText, false);
    currentDrivePrize = 0;
    driveElapsed = 0.0f;
    if (ui != nullptr) ui->DrivePanelSetActive(false);
}

}  // namespace vantrel
