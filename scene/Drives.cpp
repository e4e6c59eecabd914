#include "scene/Drives.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "scene/CarPaths.h"
#include "scene/Hud.h"
#include "scene/Offers.h"
#include "scene/SceneValues.h"
#include "scene/Track.h"
#include "scene/UiKit.h"
#include "ui/UIController.h"

namespace scene {

namespace {

using engine::Vector2;

template <class T>
T* Widget(engine::Scene& scene, const std::string& path) {
    engine::GameObject* object = scene.Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

engine::Text* TextIn(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if (auto* text = object->GetComponent<engine::Text>()) return text;
    for (engine::Transform* child : object->transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
    return nullptr;
}

// The drive's read-outs: the HUD's time and prize texts, the drive panel's two bars with the
// score in figures on the goal bar, the tap hint's words and the record label.
void WireReadouts(engine::World& world, vantrel::UIController& ui, vantrel::GameController& game) {
    engine::Scene& scene = world.scene();
    const std::string hud = kHudCanvas;
    ui.TimeText = Widget<engine::Text>(scene, hud + "/TimeContainer/TimeText");
    ui.ScoreText = Widget<engine::Text>(scene, hud + "/ScoreText");
    const std::string bars = hud + "/DrivePanel/ProgressPanel";
    ui.GoalProgressBar = Widget<engine::Slider>(scene, bars + "/GoalProgressBar/Bar");
    ui.CarProgressBar = Widget<engine::Slider>(scene, bars + "/CarProgressBar/Bar");
    if (ui.GoalProgressBar != nullptr && ui.GoalProgressBar->fillRect != nullptr) {
        ui.GoalProgressBarFill = ui.GoalProgressBar->fillRect->gameObject().GetComponent<engine::Image>();
        engine::Text& figures = kit::Label(kit::RectOf(*ui.GoalProgressBar), "GoalText", 34.0f,
                                           engine::TextAnchor::MiddleCenter);
        kit::RectOf(figures).Stretch();
        ui.GoalText = &figures;
    }
    ui.DrivingHandsText = TextIn(ui.DrivingHands);

    engine::GameObject* root = scene.Find(hud);
    if (root == nullptr) return;
    engine::Text& record = kit::Label(kit::RectOf(*root), "NewRecordText", 84.0f, engine::TextAnchor::MiddleCenter);
    ui.NewRecordText = &record;
    record.color = engine::ColorFromHex(0xFFD400);
    // Just under the middle of the screen: a first drive's record is announced while the tutorial's
    // speech, above the middle, tells its result, and the two must not cover each other on any window.
    kit::RectOf(record).Place(Vector2(0.5f), Vector2(0.0f, -150.0f), Vector2(1000.0f, 140.0f));
    record.gameObject().SetActive(false);
    game.newRecordText = &record.gameObject();
}

// The offer's button pays for the drive; putting the offer away unused waits for the next one.
void WireOffer(engine::World& world, vantrel::GameController& game) {
    engine::Scene& scene = world.scene();
    const std::string panel = std::string(kHudCanvas) + "/DriveOfferPanel";
    vantrel::GameController* owner = &game;
    const auto later = [owner] {
        if (!owner->isDriving()) owner->StartNewDriveWait();
    };
    if (auto* backdrop = Widget<engine::Button>(scene, panel)) backdrop->onClick.AddListener(later);
    if (auto* close = scene.Find(panel + "/Box/Close"); close != nullptr)
        if (auto* button = close->GetComponent<engine::Button>()) button->onClick.AddListener(later);
}

}  // namespace

void BuildDrives(engine::World& world, const SceneValues& values) {
    BuildTrack(world, values);
    BuildCarPaths(world, values);
    auto* game = world.FindInstance<vantrel::GameController>();
    auto* ui = world.FindInstance<vantrel::UIController>();
    if (game == nullptr || ui == nullptr) return;
    WireReadouts(world, *ui, *game);
    WireOffer(world, *game);
}

}  // namespace scene
