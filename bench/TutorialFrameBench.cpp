// A headless frame of the game while the tutorial speaks: the typewriter adding letters and the
// three hands moving, against the same frame with the tutorial quiet.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchGame.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialController.h"
#include "quests/TutorialPanelController.h"
#include "scene/GameScene.h"
#include "ui/UIController.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Game {
    Game() {
        benchsupport::BuildGame(world, std::make_unique<engine::MemoryPreferenceStore>());
        for (int i = 0; i < 120; ++i) world.Frame(kStep);  // start-up, load, the language
        panel = vantrel::TutorialPanelController::Instance();
        tutorial = vantrel::TutorialController::Instance();
    }
    engine::World world;
    vantrel::TutorialPanelController* panel = nullptr;
    vantrel::TutorialController* tutorial = nullptr;
};

void BM_FrameWithTypewriterAndHands(benchmark::State& state) {
    Game game;
    const std::string text(2000, 'A');      // never finished while measured
    game.panel->timeBetweenLetters = 0.0f;  // a letter every frame
    game.panel->ShowTexts(nullptr, {text}, true);
    const auto* ui = vantrel::UIController::Instance();
    game.tutorial->SetHandAt(vantrel::QuestUIController::Instance()->questNotification);
    game.tutorial->SetHandAt(&ui->ResearchPointsPerSecondText->gameObject(), true);
    game.tutorial->SetHandAt(vantrel::QuestUIController::Instance()->questNotification, false, true);
    int frames = 0;
    for (auto _ : state) {
        game.world.Frame(kStep);
        if (++frames % 1500 == 0) game.panel->ShowTexts(nullptr, {text}, true);  // start over
    }
}
BENCHMARK(BM_FrameWithTypewriterAndHands);

void BM_FrameWithTheTutorialQuiet(benchmark::State& state) {
    Game game;
    game.panel->ShowPanel(false);
    game.tutorial->DisableHands();
    for (auto _ : state) game.world.Frame(kStep);
}
BENCHMARK(BM_FrameWithTheTutorialQuiet);

}  // namespace
