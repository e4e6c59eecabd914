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
    // Before the game is left: pays welcome earnings whose doubling advert is still pending, saves,
    // and remembers when the player left.
    void DoEndStuff();
    // The earnings dialog's advert button: the welcome-back earnings wait for a rewarded video.
    // Until the advert service exists the video never pays out, so the single amounts come at once.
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

    // --- Quests and tutorial ---
    // What the quests and the tutorial hear from a drive and ask of one. The drives raise the
    // events and give the two operations their whole form (the offer's wait, the starting lights).
    using OnDriveEndedEvent = engine::Event<bool>;
    OnDriveEndedEvent OnDriveEnded;  // once per drive, with whether it beat its goal
    using OnTrackRecordBeatenEvent = engine::Event<>;
    OnTrackRecordBeatenEvent OnTrackRecordBeaten;
    // Schedules the drive offer: with `now` it slides in 0.1 s later, once the car is at home.
    void ShowDriveOffer(bool now);
    // Starts the race's countdown: the camera stays put and the way to the track is put away.
    void StartCountdown();
    // --- end of quests and tutorial ---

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
};

}  // namespace vantrel
