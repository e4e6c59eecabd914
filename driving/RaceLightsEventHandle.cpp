/*
 * Moves the game into the race, when a controller exists, and then hides the lights.
 */
#include "driving/RaceLightsEventHandle.h"

#include "engine/core/GameObject.h"
#include "flow/GameController.h"

namespace vantrel {

void RaceLightsEventHandle::LightsEnded() {
    if (GameController* game = GameController::Instance()) game->SetGameState(GameState::Race);
    gameObject().SetActive(false);
}

}  // namespace vantrel
