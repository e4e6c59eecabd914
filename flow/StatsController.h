// The player's lifetime statistics: the live record, the tap counters, the per-part and
// per-sponsor totals accrued in the background and for the time away, and the statistics screen.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "flow/Stats.h"

namespace engine {
class Text;
class GameObject;
class Localization;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. The load
// replaces the record and the save writes it; the ledger, drives, adverts and quests write some of
// its counters directly. A reset leaves every statistic in place.
class StatsController final : public engine::Behaviour {
public:
    static StatsController* Instance() { return engine::Instance<StatsController>(); }

    vantrel::Stats Stats;  // the live record

    engine::GameObject* carRight = nullptr;  // the tappable car; scene

    // Rows of the statistics screen, shown only once what they count can exist; scene. The front
    // tires' row has no field: it is always shown.
    engine::GameObject* TrackRecord = nullptr;
    engine::GameObject *RPFromFSus = nullptr, *RPFromSteering = nullptr, *RPFromExhaust = nullptr,
                       *RPFromRSus = nullptr, *RPFromElectronics = nullptr, *RPFromRTires = nullptr,
                       *RPFromCooling = nullptr, *RPFromChasis = nullptr, *RPFromFWing = nullptr,
                       *RPFromFluids = nullptr, *RPFromBrakes = nullptr, *RPFromGearbox = nullptr,
                       *RPFromRearWing = nullptr, *RPFromERS = nullptr, *RPFromAerodynamics = nullptr,
                       *RPFromEngine = nullptr, *RPFromTurbo = nullptr, *RPFromDiffuser = nullptr;
    std::array<engine::GameObject*, Constants::SPONSORS_COUNT> RPFromSponsors{};  // by sponsor ID

    // Every text of the statistics screen, named after the text it fills. The screen's own routine
    // copies them into its widgets every 0.2 s while the dyno's panel is open.
    struct ScreenTexts {
        std::string CarBonusText, TrackRecordText, TotalTapsText, TotalTapsOnCarText, NoOfGameStartsText,
            TotalTimeSpentInGameText, TotalRPEarnedText, TotalRPSpentText, MaxRPText, TotalMoneyEarnedText,
            TotalMoneySpentText, MaxMoneyText, RPEarnedFromTappingText, RPEarnedFromAdsText,
            RPEarnedFromDrivingText, MoneySpentOnDrivingText;
        // RPFromFTiresText … RPFromDiffuserText, by Parts value.
        std::array<std::string, Constants::PARTS_COUNT> RPFromPartsText;
        std::array<std::string, Constants::SPONSORS_COUNT> RPFromSponsorsText;  // by sponsor ID
        std::string NoOfResetsText, TotalResetBonusText;
    };
    ScreenTexts Texts() const;
    // The screen's lines in the order it shows them: the key of the caption, what fills the
    // caption's {0}, and the text of the value.
    struct Line {
        std::string_view captionKey;
        std::string_view nameKey;  // the text of this key fills {0} (a part's name); empty for none
        int number = 0;            // fills {0} when there is no name key (a sponsor's number)
        std::string value;
    };
    static std::vector<Line> Lines(const ScreenTexts& texts);
    // A line's caption in the language of `texts`.
    static std::string Caption(const Line& line, const engine::Localization& texts);
    // The value widgets of the screen, one per line of Lines; scene. Any may be absent.
    std::vector<engine::Text*> screenValues;
    float screenRefresh = 0.2f;  // seconds between refreshes while the dyno's panel is open

    // A touch began: on the scene object g (nullptr for none) at screen point `position`.
    void OnTouchStart(engine::GameObject* g, engine::Vector2 position);
    void Touched();

    // Adds what every part and sponsor earned since `old` at its current rate, scaled by the
    // office's share. Not capped at a day, unlike the income the ledger credits.
    void AddIncomeWhileGone(engine::DateTime old);

    void SetUIElementsActive();
    void SetSponsorUIActive();
    void OnBuildingLevelChanged(Buildings building);

protected:
    void Awake() override;
    void Start() override;
    // Going to the background closes the accrual's books; coming back restarts its clocks, so the
    // time away counts only through AddIncomeWhileGone, at the office's share.
    void OnApplicationPause(bool pause) override;

private:
    static constexpr int PHASES = 4;

    engine::Routine GatherStats();
    void RunPhase(int phase);
    // Refreshes the screen's texts while the dyno's panel is open, and only then.
    engine::Routine UpdateUI();
    float SecondsSince(engine::DateTime& stamp);
    void AccrueParts(Parts first, Parts last, float seconds);
    void AccrueSponsors(int firstID, int lastID, float seconds);
    void SampleHistory(float seconds);

    // When each phase last counted, on the clock.
    std::array<engine::DateTime, PHASES> stamps_;
};

}  // namespace vantrel
