// The head-up display and the upgrade rows: the research-points and money counters with their
// rates, the reset-bonus preview, one row per car part, building, specialist and sponsor and the
// paint jobs' prices, kept up to date on the economy's events; the buy buttons' affordability;
// the flashes that draw the eye to a counter; and the pool of floating plus texts through which
// tap and reward earnings reach the ledger.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/BulkBuyMode.h"
#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "ui/UIPoolSystem.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace vantrel {

class Building;
class Part;
class Sponsor;

// One behaviour in the game scene, reached through Instance(); lives for the whole run. It keeps
// no game state: the counters are read from the ledger every frame and the rows from the registry
// whenever an item announces a change. Every widget is a scene object that may be missing; a row
// whose item the registry lacks is hidden.
class UIController final : public engine::Behaviour {
public:
    static UIController* Instance() { return engine::Instance<UIController>(); }

    // The HUD's texts; scene.
    engine::Text* ResearchPointsText = nullptr;
    engine::Text* ResearchPointsPerSecondText = nullptr;
    engine::Text* MoneyText = nullptr;
    engine::Text* MoneyPerSecondText = nullptr;
    engine::Text* bonusText = nullptr;  // the tap-streak multiplier, written by the car tap handler
    engine::Image* GoalProgressBarFill = nullptr;  // the drive goal bar's fill, flashed; scene

    // The reset-bonus preview, refreshed every frame while its panel is active; scene.
    engine::GameObject* PrestigePanel = nullptr;
    engine::Text* prestigeText = nullptr;

    bool AdminMode = false;  // scene: shows the frame rate in AdminFPSText
    engine::Text* AdminFPSText = nullptr;

    // Adjusted once at start-up for screens taller than 1:2; scene.
    engine::Canvas* canvasScaler = nullptr;
    engine::RectTransform* contentRectTransform = nullptr;
    static constexpr float TALL_SCREEN_ASPECT = 0.5f;
    static constexpr float TALL_SCREEN_CONTENT_BOTTOM = 25.0f;

    // The building panels, each present while the camera is in its building; scene.
    engine::GameObject* CarAndGaragePanel = nullptr;
    engine::GameObject* PaintPanel = nullptr;
    engine::GameObject* DynoPanel = nullptr;
    engine::GameObject* AeroPanel = nullptr;
    engine::GameObject* OfficePanel = nullptr;

    // A car part's row (FTires, FTiresButton, FTiresLvlText, …, FTiresImage), by Parts value.
    struct PartRow {
        engine::GameObject* row = nullptr;
        engine::Button* button = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* lvlText = nullptr;
        engine::Text* costText = nullptr;
        engine::Text* currentRPPSText = nullptr;
        engine::Text* addRPPSText = nullptr;
        engine::Image* image = nullptr;
    };
    std::array<PartRow, Constants::PARTS_COUNT> PartRows{};

    // A building's row, by Buildings value. For the garage the two yield texts are its current RP
    // per tap and what the next level adds; for the others, the current and the next bonus.
    struct BuildingRow {
        engine::GameObject* row = nullptr;
        engine::Button* button = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* lvlText = nullptr;
        engine::Text* costText = nullptr;
        engine::Text* currentText = nullptr;
        engine::Text* nextText = nullptr;
        engine::Image* image = nullptr;
    };
    std::array<BuildingRow, Constants::BUILDINGS_COUNT> BuildingRows{};

    // A specialist's row (FTires1Man, FTires1ManButton, FTires1ManCost), by the person's ID.
    struct StaffRow {
        engine::GameObject* row = nullptr;
        engine::Button* button = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* cost = nullptr;
    };
    std::array<StaffRow, Constants::PEOPLE_COUNT> StaffRows{};
    engine::GameObject* NoOneToShow = nullptr;  // shown while no specialist is offered
    engine::Text* NoOneToShowText = nullptr;    // what specialists do, until one is offered

    // A sponsor's row (S, SButton, SLvlText, SCostText, SCurrentMPSPSText, SAddMPSText), by ID.
    struct SponsorRow {
        engine::GameObject* row = nullptr;
        engine::Button* button = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* lvlText = nullptr;
        engine::Text* costText = nullptr;
        engine::Text* currentMPSText = nullptr;
        engine::Text* addMPSText = nullptr;
    };
    std::array<SponsorRow, Constants::SPONSORS_COUNT> S{};

    // The paint jobs: the button that accepts the one being tried on, and one price text and one
    // try-on button per paint job, by paint job number.
    engine::Button* PaintCarButton = nullptr;
    std::array<engine::Text*, Constants::PAINT_CAR_PRICES.size()> PaintCarPriceTexts{};
    std::array<engine::Button*, Constants::PAINT_CAR_PRICES.size()> PaintCarButtons{};

    engine::RectTransform* PlusPanel = nullptr;  // parent of every plus text; scene
    UIPoolSystem::Template PlusText;             // builds one plus text; scene
    std::unique_ptr<UIPoolSystem> PlusTexts;     // created at the first start-up phase
    static constexpr int PLUS_TEXTS_COUNT = 20;

    engine::Color flashColor = engine::colors::kWhite;  // a flash's colour at its peak; scene

    // Icons are reloaded on every refresh during the game's first frames, so the loaded levels
    // show their next models; afterwards only at a model threshold.
    static constexpr int ICON_WARM_UP_FRAMES = 100;
    static constexpr double BUTTONS_INTERVAL = 0.16;  // seconds between affordability passes
    // Below this the reset-bonus preview says there is no bonus yet.
    static constexpr float MIN_SHOWN_RESET_BONUS = 1.01f;

    // The plus text of one car tap at screen point `pos`: RP per tap × `force` (the streak bonus).
    void ShowPlusText(engine::Vector2 pos, float force);
    // Reward texts from the screen centre: RP to its left, money to its right; zeros launch nothing.
    void ShowPlusTexts(double rpEarned, double moneyEarned);

    void FlashResearchPointsText();
    void FlashMoneyText();
    void FlashProgressBarFill();

    // The row refreshes, each run synchronously inside the economy's buy operations.
    void OnPartLevelChanged(Parts part);
    void OnPersonBought(Parts part) { OnPartLevelChanged(part); }
    void OnBuildingLevelChanged(Buildings building);
    void OnSponsorBought(int id);
    // Every staff cost text; a hire does not change the others' costs, a reset or a year does.
    void FillPeopleCosts();
    void FillPaintCosts();

    // Every row at once, parts included (start-up).
    void UpdatePartBuildingSponsor();
    // Every row and text after a language change or a reset; the parts are spread over frames.
    void UpdateEverything();
    // Restarts the staggered refresh of the part rows, one a frame (their yields all changed).
    void UpdateParts();

    // The part and building buy buttons' actions.
    void AddPartLevel(int partNo);
    void AddBuildingLevel(int buildingNo);

    // The resource paths of the row icons ("Textures/CarParts/Tire Model 2", with the year and
    // paint job for the painted parts: "Textures/CarParts/2016/3/Front Wing Model 2"), which the
    // scene's procedural art fills.
    static std::string PartIconPath(std::string_view resourcesName, int model, int year, int paintJob,
                                    bool painted);
    static std::string BuildingIconPath(std::string_view resourcesName, int model);

    // The per-frame part of the HUD: the counters and, while its panel shows, the reset bonus.
    void UpdateHud();

    // One affordability pass over the buttons of the active panels; the routine runs it every
    // BUTTONS_INTERVAL seconds. Buttons of inactive panels keep their last state.
    void UpdateButtonsOnce();

    // --- Building panels, offers and reward dialogs ---
    // The small offer badges that slide in at the screen's side; scene.
    engine::GameObject* DriveOffer = nullptr;
    engine::GameObject* AdOffer = nullptr;
    engine::GameObject* RateOffer = nullptr;
    engine::GameObject* ResetBonusOffer = nullptr;
    // The drive offer: its cost and the button that pays for the drive; scene.
    engine::GameObject* DriveOfferPanel = nullptr;
    engine::Button* DriveOfferButton = nullptr;
    engine::Text* DriveOfferCostText = nullptr;
    engine::GameObject* NoAdPanel = nullptr;       // no advert is available
    engine::GameObject* LoadingAdPanel = nullptr;  // an advert is being fetched
    engine::GameObject* DrivePanel = nullptr;      // the drive's read-outs
    engine::GameObject* DrivingHands = nullptr;    // the tapping hint of a race

    using OnDriveOfferShownEvent = engine::Event<>;
    OnDriveOfferShownEvent OnDriveOfferShown;  // the drive offer panel has opened

    // Makes the building's panel present (or not); the paint garage's and the dyno's only once
    // owned. Hiding always works.
    void ShowHidePanel(Buildings building, bool show);
    // On arrival in a building: slides its first panel out, or offers to buy the paint garage or
    // the dyno first; in the garage only once income outgrows tapping (30 s of income per tap).
    void SlideOutUIForBuilding(Buildings building);
    void SlideAdOffer(bool slideOut);
    void SlideDriveOffer(bool slideOut);
    void SlideRateOffer(bool slideOut);
    void SlideResetBonusOfferOut(bool slideOut);
    void ShowResetOffer(bool show);
    void ShowNoAdPanel();
    void DrivePanelSetActive(bool active);
    void DrivingHandsSetActive(bool active);
    void SetLoadingAdPanelActive(bool active);
    // The drive badge's action: the drive offer panel with the drive's cost.
    void ShowDriveOffer();
    // The rating badge's action: a dialog whose OK opens the rating page.
    void ShowRateOffer();
    // A reward dialog: the earnings while away (a zero one is not shown) or an advert's reward; it
    // credits the amounts through the plus texts when it is closed, however it is closed.
    void ShowEarnedPoints(double rpEarned, double moneyEarned, bool fromAd, bool showAdOffer);
    // The welcome-back advert has ended: the earnings, doubled if it paid out.
    void ShowEarnedPointsFromStartAd(bool succeeded);

    // The statistics screen in the dyno panel (filled by the statistics controller); scene.
    engine::GameObject* StatsContent = nullptr;
    // The reset-bonus badge's action: the preview of what a bonus reset would give now.
    void ShowPrestigePanel();
    // --- end of building panels, offers and reward dialogs ---
    // --- Drives and races ---
    // The drive's read-outs; scene.
    engine::Text* TimeText = nullptr;          // the race time
    engine::Text* ScoreText = nullptr;         // the prize of the finished race
    engine::Text* GoalText = nullptr;          // the score against the goal, in figures
    engine::Slider* GoalProgressBar = nullptr;  // the score against the goal
    engine::Slider* CarProgressBar = nullptr;   // the car's distance against the race's
    engine::Text* DrivingHandsText = nullptr;  // the tapping hint's words
    engine::Text* NewRecordText = nullptr;     // the words of the record label
    // The drive was tapped without the money for it: its cost flashes twice.
    void FlashCostAndOpenPanel();
    // The per-frame part of the drive's read-outs: the time on the way and in the race, the bars
    // in the race and after it, the prize after it.
    void UpdateDriveReadouts();
    // --- end of drives and races ---

    // --- Years and resets ---
    // The prestige panel's title, its line with the earnings factor reached, and the button that
    // asks for a bonus reset; scene.
    engine::Text* prestigeTitleText = nullptr;
    engine::Text* prestigeCurrentText = nullptr;
    engine::Button* prestigeResetButton = nullptr;
    // The reset button's action: the panel goes, the confirmation comes.
    void ResetFromPrestigePanel();
    // The panel's fixed texts in the current language, refilled whenever it opens.
    void FillPrestigeLabels();
    // --- end of years and resets ---

    // --- Bulk buying ---
    // How many levels a press of a part, building or sponsor button buys; x1 unless the player
    // chose otherwise. Saved with the options.
    BulkBuyMode bulkBuyMode = BulkBuyMode::One;
    // Each upgrade panel's toggle: its segments in BULK_BUY_MODES order; scene.
    using BulkBuyToggle = std::array<engine::Button*, BULK_BUY_MODES.size()>;
    std::vector<BulkBuyToggle> BulkBuyToggles;
    // Every toggle shows `mode` and every row its quote for it; the next press buys that many.
    void SetBulkBuyMode(BulkBuyMode mode);
    // The sponsor buy buttons' action.
    void AddSponsorLevel(int sponsorNo);
    // The toggles' labels in the player's language.
    void FillBulkBuyLabels();
    // --- end of bulk buying ---

protected:
    void Start() override;
    void LateStart() override;
    void Update() override;

private:
    // 21 frames from white to flashColor and back. A new flash does not stop a running one.
    engine::Routine Flash(engine::Graphic* graphic);
    engine::Routine UpdateButtonsInteractable();
    engine::Routine UpdatePartsInNextFrames();

    void UpdateCarUI(const Part& part, const PartRow& row);
    void UpdateGarageUI();
    void UpdateBuildingUI(const Building& building, const BuildingRow& row);
    void UpdateRowNames();
    void RefreshBuildingRows();
    void UpdatePrestigeText();
    void AdjustForTallScreen();
    bool IconsWarmingUp() const;

    engine::RoutineId updatePartsCoroutine;
    // --- Drives and races (private) ---
    engine::Routine FlashCost();
    // --- end of drives and races (private) ---
    // --- Bulk buying (private) ---
    // In a mode other than x1: the row's cost and gain texts become the quote's.
    void ShowBulkQuote(const Part& part, const PartRow& row);
    void ShowBulkQuote(const Building& building, const BuildingRow& row);
    void ShowBulkQuote(const Sponsor& sponsor, const SponsorRow& row);
    // Whether the row's button pays for a press in the current mode.
    bool RowAffordable(const Part& part) const;
    bool RowAffordable(const Building& building) const;
    bool RowAffordable(const Sponsor& sponsor) const;
    // In Max the count follows the balance, so the open panels' quotes are refreshed with the
    // buttons.
    void RefreshMaxQuotes();
    // A bulk purchase is kept at once: one save, whatever the number of levels.
    void SaveAfterBulkPurchase();
    void StyleBulkBuyToggles();
    // --- end of bulk buying (private) ---
};

}  // namespace vantrel
