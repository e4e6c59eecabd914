// The drive's read-outs of UIController: the race time, the goal and car bars with the score in
// figures, the prize counted up after the race, and the cost flashing when a drive is unaffordable.
#include <string>

#include "driving/CarMoveController.h"
#include "economy/Extensions.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "services/LanguageController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

// Seconds between the starts of the two flashes.
constexpr double COST_FLASH_GAP = 0.3;

void Write(engine::Text* text, const std::string& value) {
    if (text != nullptr && text->text != value) text->text = value;
}

// The bar is set only when its value differs, so a standing score or distance causes no further
// calls.
void Fill(engine::Slider* bar, float value) {
    if (bar != nullptr && bar->value() != value) bar->SetValue(value, false);
}

}  // namespace

// Each read-out is written only in the states that concern it and keeps its last value in the
// others.
void UIController::UpdateDriveReadouts() {
    const GameController* game = GameController::Instance();
    if (game == nullptr) return;
    const GameState state = game->gameState();
    // During the countdown the time is not written, so the text from the drive there stays.
    if (state == GameState::DriveToRace || state == GameState::Race)
        Write(TimeText, Extensions::ToTimeString(game->driveElapsed, false, true, true, true));
    if (state == GameState::Race || state == GameState::DriveFromRace) {
        // Both narrowed first, as the bar has always been drawn.
        const auto score = static_cast<float>(game->currentDriveScore);
        // A goal of 0 empties the bar instead of dividing by zero. A score of 30 against a goal of
        // 120 gives 0.25; a score above the goal gives more than 1 and is handed on uncapped.
        const auto goal = static_cast<float>(game->DriveGoal());
        Fill(GoalProgressBar, goal > 0.0f ? score / goal : 0.0f);
        if (const CarMoveController* car = CarMoveController::Instance(); car != nullptr)
            Fill(CarProgressBar, car->TotalRaceDistance() > 0.0f ? car->CurrentDistance() / car->TotalRaceDistance() : 0.0f);
    }
    // The figures appear before the race begins, and after it the last ones written stay.
    if (state == GameState::DriveToRace || state == GameState::CountdownToRace || state == GameState::Race)
        if (const LanguageController* language = LanguageController::Instance())
            Write(GoalText, world().localization().Format(language->DRIVE_SCORE_OF_GOAL,
                                                          Extensions::ToGoodString(game->currentDriveScore, true),
                                                          Extensions::ToGoodString(game->DriveGoal(), true)));
    if (state == GameState::DriveFromRace) Write(ScoreText, Extensions::ToGoodString(game->currentDrivePrize, true));
    const LanguageController* language = LanguageController::Instance();
    // Only the hint's own switch is asked for, not its parents'.
    if (DrivingHandsText != nullptr && DrivingHands != nullptr && DrivingHands->activeSelf() && language != nullptr)
        Write(DrivingHandsText, language->DRIVE_TAP_HINT);
    if (NewRecordText != nullptr && language != nullptr) Write(NewRecordText, language->DRIVE_NEW_RECORD);
}

// The text is checked here because FlashCost passes it to Flash unchecked. This call starts the
// flashing and switches no panel.
void UIController::FlashCostAndOpenPanel() {
    if (DriveOfferCostText != nullptr) StartRoutine(FlashCost());
}

// Each flash runs as a routine of its own and is not awaited, so the second starts 0.3 seconds
// after the first began, whether or not that one has ended.
engine::Routine UIController::FlashCost() {
    StartRoutine(Flash(DriveOfferCostText));
    co_await engine::WaitSeconds(COST_FLASH_GAP);
    StartRoutine(Flash(DriveOfferCostText));
}

}  // namespace vantrel
