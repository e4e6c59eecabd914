// The central game controller: the game state machine that moves the car between the garage, the
// race track, the paint garage and the dyno; the race score; the racing year and the reset bonus
// that scale prices and earnings; the daily reward, the welcome-back earnings, the rating offer and
// the rare breakdown message.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace vantrel {

// Samples of a race: elapsed race time in seconds and the distance covered within the lap, in
// recording order (the lap ends at the last entry, so the order is kept).
using GhostLap = std::vector<std::pair<float, float>>;

// One behaviour in the game scene, reached through Instance(); lives for the whole run. Its second
// start-up phase loads the game, so it runs before every other controller's.
class GameController final : public engine::Behaviour {
public:
    static GameController* Instance() { return engine::Instance<GameController>(); }

    int year = 2016;                            // 2016 in the first year, 2017 after the year reset
    double yearMultiplier = 1.0;                // price factor of the second year
    double resetBonus = 1.0;                    // earnings factor built up by bonus resets
    int noOfResetsInYear = 0;                   // bonus resets made in the current year
    int noOfResets = 0;                         // bonus resets ever made
    int noOfDrives = 0;                         // drives finished, successful or not
    int noOfSuccessfulDrives = 0;               // drives that met their goal since the last reset
    int noOfDaysInARow = 1;                     // daily-reward streak
    bool ratedGame = false;                     // the player accepted the rating offer
    float trackRecord = 999.0f;                 // best race time in seconds; 999 means no record yet
    std::optional<GhostLap> ghostCarPositions;  // the record race, replaced when a record is beaten

    bool showEveryDayReward = false;  // the last save was made on the previous calendar day
    double everyDayBonusReward = 0;   // today's daily reward in RP, before the reset bonus
    double StartRPReward = 0;         // RP earned while away, offered in the welcome dialog
    double StartMoneyReward = 0;      // money earned while away
    bool AdFromStart = false;         // a rewarded video is being watched to double the welcome earnings
    bool welcomeUnpaid = false;       // the welcome dialog shows StartRPReward and StartMoneyReward, unpaid
    bool showingRateOffer = false;    // the rate-the-game offer is slid out
    bool showingResetBonus = false;   // the reset-bonus offer is slid out
    double currentDriveScore = 0;     // score of the drive in progress, compared with its goal

    std::string ratePageUrl;  // the game's page in the marketplace; scene

    float minRateOfferWait = 180.0f;  // seconds before the rating offer, drawn between these
    float maxRateOfferWait = 360.0f;

    // Scene objects, set by the scene; any of them may be absent.
    engine::GameObject* Hand3D = nullptr;         // the hand over the year sign, inviting the year reset
    engine::GameObject* everyDayBonus = nullptr;  // the tappable daily reward
    std::vector<engine::GameObject*> rollers;     // the dyno's rollers
    // Markers of the seven car paths; the state shows the one in use.
    engine::GameObject *racePath = nullptr, *driveToRacetrackPath = nullptr,
                       *driveFromRacetrackPath = nullptr, *driveToPaintPath = nullptr,
                       *driveFromPaintPath = nullptr, *driveToDynoPath = nullptr,
                       *driveFromDynoPath = nullptr;

    GameState gameState() const { return _gameState; }
    // From the way to the track to the way home: the states of a drive to the race.
    static bool IsRaceDriveState(GameState state) {
        return state == GameState::DriveToRace || state == GameState::CountdownToRace ||
               state == GameState::Race || state == GameState::DriveFromRace;
    }
    // Performs the new state's entry actions, then switches; setting the current state does nothing.
    void SetGameState(GameState value);

    // The player has tapped the year sign.
    bool ClickedYear() const { return _clickedYear; }
    // Hides the hand once it has no purpose: the year sign tapped before the gearbox is bought, or
    // the second year reached.
    void SetClickedYear(bool value);

    // What every price is multiplied by: 1 in the first year whatever yearMultiplier holds.
    double YearMultiplier() const { return year == 2016 ? 1.0 : yearMultiplier; }
    // The factor resetBonus would grow by with a bonus reset now: set by the highest of nine car
    // parts owned, shrinking with every bonus reset already made this year.
    float CurrentSingleResetBonus() const;

    // The money a drive costs and the score it must beat: both double with every successful drive
    // since the last reset (the goal by 1.88); the second year's prices scale the cost.
    double DriveCost() const;
    double DriveGoal() const;

    // Grows the streak and sets today's reward (at least 1,000,000 RP), then shows the object
    // the player taps to take it.
    void SetEveryDayReward();
    // Before the game is left: pays welcome earnings still owed (their doubling advert pending, or
    // their dialog not yet closed), saves, and remembers when the player left.
    void DoEndStuff();
    // The earnings dialog's advert button: the welcome-back earnings wait for a rewarded video.
    // The advert controller answers with the doubled amounts, or the single ones when it cannot.
    void GetStartAdReward();
    // Giving up on that video: the single amounts.
    void CancelAdReward();
    // The rating offer accepted: the marketplace page, and the offer never returns.
    void RateGame();
    // Turns the dyno's rollers; `s` is the car's speed on them. Called every frame.
    void SpinRollers(float s);

    // A completed tap anywhere on the screen: during a race it adds to the score.
    void OnTouch(engine::GameObject* touched, engine::Vector2 position);
    // Shows the hand over the year sign once the gearbox is bought in the first year.
    void OnPartLevelChanged(Parts part);

    // Slides the rating offer out after a random wait, once the player has earned enough and no
    // drive is under way. Never while the game is rated.
    engine::Routine OfferRateGame();
    // A rare message that the car broke down, some time after start-up.
    engine::Routine BrakeOndaCar();

    // --- Drives and races ---
    using OnDriveEndedEvent = engine::Event<bool>;
    using OnTrackRecordBeatenEvent = engine::Event<>;
    OnDriveEndedEvent OnDriveEnded;                  // once per drive, when its result is known
    OnTrackRecordBeatenEvent OnTrackRecordBeaten;    // a race was faster than the record
    std::optional<GhostLap> recordedCarPositions;   // the race being recorded
    float ghostCarStep = 0.1f;                       // seconds between two samples of the recording
    double currentDrivePrize = 0;                    // the prize counted up on screen after a drive
    float driveElapsed = 0.0f;                       // race time of the race in progress, seconds
    float minDriveOfferWait = 120.0f;                // seconds before a drive offer, drawn between
    float maxDriveOfferWait = 240.0f;                // these; scene
    bool showedFirstOffer = false;                   // a drive offer has slid in during this run
    // Scene objects; any of them may be absent.
    engine::GameObject* ghostCar = nullptr;       // replays the record race beside the car
    engine::GameObject* newRecordText = nullptr;  // shown after a record race
    engine::GameObject* raceLights = nullptr;     // the starting lights; their animation starts the race

    // The RP a won drive pays: 200,000 growing by 1.82 with every won drive, times the reset bonus.
    double DrivePrize() const;
    // Seconds until the next drive offer: the full wait on the game's very first launch and after
    // the first offer of a run, a quarter of it for the first offer of a later launch.
    double DriveOfferWait();
    // Schedules a drive offer: `now` after a tenth of a second, else after DriveOfferWait.
    void ShowDriveOffer(bool now);
    // The drive offer put away unused: the next one comes after the usual wait.
    void StartNewDriveWait();
    // The drive offer's button: pays and starts the drive, or flashes the cost when the money is
    // short. A drive under way cannot be paid again.
    void Drive();
    // Shows the starting lights; the race starts when they go out.
    void StartCountdown();
    // The last lap is done: a faster race becomes the record and its recording the ghost.
    void StopTimer();
    bool driveOfferPending() const { return IsRunning(driveCoroutine); }
    bool isDriving() const { return driving; }
    // What a save made now must give back for a drive that a restart could not finish: the money
    // paid for a race not yet decided, and the prize of a won race not yet credited.
    double UnfinishedDriveMoney() const { return driveRefund; }
    double UnfinishedDrivePrize() const { return drivePrizeOwed; }

    engine::Routine WaitForDriveOffer(bool pointOneSecond);
    engine::Routine PrepareToRace();
    engine::Routine CheckTaps();
    engine::Routine RecordRace();
    engine::Routine DriveGhost();
    engine::Routine Timer();
    engine::Routine EndDriving();

    // A drive paid from inside a building goes on once the camera is back up.
    void OnCameraUp();
    // Once two cars are owned, any building level change schedules an offer if none is pending.
    void OnBuildingLevelChanged(Buildings building);
    // A ghost lap the replay can follow: not empty, every value finite and not negative, the
    // times strictly growing. Any other is ignored (the race runs without a ghost).
    static bool GhostLapIsUsable(const std::optional<GhostLap>& lap);
    // --- end of drives and races ---
    // --- Years and resets ---
    float minResetBonusOfferWait = 180.0f;  // seconds between reset-bonus offers, drawn between these
    float maxResetBonusOfferWait = 240.0f;

    // Asks the player to confirm a reset: the year reset (true, the year sign's help) or the bonus
    // reset (false, the prestige panel). A request while another confirmation or reset is under way
    // is the same request: it does nothing.
    void ConfirmReset(bool resetYear);
    // Clears the values a reset starts over: the offers shown, the drives' count, the daily streak;
    // the state goes back to the garage.
    void Reset();
    // From the confirmation's OK until the reset has saved.
    bool IsResetting() const { return resetProgress == ResetProgress::Resetting; }

    // Every 5 s until the front wing is bought; then the reset-bonus offers begin.
    engine::Routine CheckIfPlayedEnoughForReset();
    // Slides the reset-bonus badge out every few minutes, never during a drive.
    engine::Routine ShowResetBonusOffer();
    engine::Routine StartConfirmation(bool resetYear);
    // Waits for the camera to be up, shows the year's or the bonus's effect, then stops every
    // routine of the controller and runs the reset.
    engine::Routine BeginResetGame(bool resetYear);
    // The reset itself, one step a frame so that each controller sees the previous step's events.
    engine::Routine ResetGame(bool resetYear);
    // --- end of years and resets ---

    int ExecutionOrder() const override { return EXECUTION_ORDER; }

protected:
    void Start() override;
    void LateStart() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;

private:
    static constexpr int EXECUTION_ORDER = -100;  // before every controller that reads the loaded game

    void LoadGame();
    void SaveGame();
    void OnResume();
    void CreditWelcomeEarnings();

    engine::DateTime prevDate;  // when the game was last paused or left; MinValue before that
    bool tapping = false;       // the player tapped during the race since the last tap check
    bool _clickedYear = false;
    GameState _gameState = GameState::None;
    // --- Drives and races (private) ---
    // The entry actions of the drive states and of the paint and dyno drives.
    void EnterDriveState(GameState value);
    void PlaceGhost(float distance, float lookAhead);
    bool driving = false;            // a paid drive is under way, from payment until its result
    engine::RoutineId lastCoroutine;  // the race timer
    engine::RoutineId driveCoroutine;  // the pending drive offer
    double driveRefund = 0;     // paid for the drive under way, until its result is known
    double drivePrizeOwed = 0;  // won and not yet credited
    bool recordingIsGhost = false;  // this race beat the record: its recording is the ghost lap
    // --- end of drives and races (private) ---

    // --- Years and resets ---
    enum class ResetProgress { None, Confirming, Resetting };
    void ListenForYearReset();
    ResetProgress resetProgress = ResetProgress::None;
    // --- end of years and resets ---
};

}  // namespace vantrel
