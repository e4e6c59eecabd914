// The guided tutorial put behind a started game, for tests of something else that a new game's
// greeting, its speech panel or its hands would otherwise cover or hold up.
#pragma once

#include <gtest/gtest.h>

#include "economy/StateController.h"
#include "engine/core/World.h"
#include "flow/GameController.h"
#include "quests/QuestController.h"
#include "quests/TutorialController.h"
#include "quests/TutorialPanelController.h"

namespace testsupport {

// Ends the tutorial the way playing it through does: the quest counter past the tutorial's list
// with a random quest in hand, the step TutorialEnded, nothing left to speak, the speech panel and
// the hands put away. Two cars then offer drives, as the load offers them in a game whose tutorial
// is over. Call after StartUp.
inline void EndTutorial(engine::World& world) {
    auto* tutorial = world.FindInstance<vantrel::TutorialController>();
    auto* quests = world.FindInstance<vantrel::QuestController>();
    ASSERT_NE(tutorial, nullptr) << "EndTutorial needs the game scene, started";
    ASSERT_NE(quests, nullptr);
    tutorial->StopAllRoutines();  // a text still waiting to be spoken
    tutorial->tutorialSaveData.currentTutorialStep = vantrel::NewTutorialSteps::TutorialEnded;
    tutorial->DisableHands();
    quests->questSaveData.currentQuestCounter = static_cast<int>(tutorial->tutorialData.quests.size());
    quests->GenerateNewQuest();
    if (auto* panel = world.FindInstance<vantrel::TutorialPanelController>()) {
        panel->StopAllRoutines();
        panel->showingText = false;
        panel->textsToShow.clear();
        panel->textsEndAction = nullptr;
        panel->ShowPanel(false);
    }
    auto* game = world.FindInstance<vantrel::GameController>();
    const auto* registry = world.FindInstance<vantrel::StateController>();
    if (game != nullptr && registry != nullptr && registry->HaveTwoCars() && !game->driveOfferPending())
        game->ShowDriveOffer(false);
}

}  // namespace testsupport
