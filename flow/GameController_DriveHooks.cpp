// The two drive operations the tutorial calls, in the form they have before drives exist: the
// offer that the tutorial's drive step asks for, and the countdown its race text starts.
#include "engine/core/GameObject.h"
#include "flow/GameController.h"
#include "interaction/CameraMoveController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

constexpr double OFFER_NOW_WAIT = 0.1;

// The offer waits for the car to be home (the idle state), as every drive offer does.
engine::Routine SlideDriveOfferIn(GameController& game) {
    co_await engine::WaitSeconds(OFFER_NOW_WAIT);
    co_await engine::WaitUntil([&game] { return game.gameState() == GameState::None; });
    if (UIController* ui = UIController::Instance()) ui->SlideDriveOffer(true);
}

}  // namespace

void GameController::ShowDriveOffer(bool now) {
    // A later offer comes after the drives' random wait, which arrives with them.
    if (now) StartRoutine(SlideDriveOfferIn(*this));
}

void GameController::StartCountdown() {
    if (CameraMoveController* camera = CameraMoveController::Instance()) camera->canMove = false;
    if (driveToRacetrackPath != nullptr) driveToRacetrackPath->SetActive(false);
}

}  // namespace vantrel
