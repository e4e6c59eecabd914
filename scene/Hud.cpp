#include "scene/Hud.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/BuildingPanels.h"
#include "scene/Offers.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"
#include "scene/UpgradeRows.h"
#include "ui/AnimationController.h"
#include "ui/PlusTextScript.h"
#include "ui/UIController.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;

using kit::ColourValue;
using kit::Icon;
using kit::kMoneyColour;
using kit::kRPColour;
using kit::Label;
using kit::RectOf;

constexpr float TOP_BAR_HEIGHT = 220.0f;
constexpr float TIME_TOP = 200.0f;  // the race time's box under the progress strip, from the top
constexpr float TIME_GAP = 20.0f;   // kept between that box and the counters bar
constexpr float TIME_HIDDEN_DROP = 60.0f;  // how far below its place that box fades away
const Color kBarColour = Color(0.05f, 0.07f, 0.12f, 0.65f);

// One counter of the top bar: an icon, the total, and the rate under it.
struct Counter {
    engine::Text* total;
    engine::Text* perSecond;
};
Counter BuildCounter(engine::RectTransform& bar, const char* name, const char* glyph, Color colour,
                     bool left) {
    const float side = left ? 0.0f : 1.0f, towards = left ? 1.0f : -1.0f;
    const auto align = left ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
    Icon(bar, (std::string(name) + "Icon").c_str(), glyph, colour, Vector2(side, 0.5f),
         Vector2(towards * 40.0f, 0.0f), 110.0f);
    engine::Text& total = Label(bar, (std::string(name) + "Text").c_str(), 72.0f, align);
    RectOf(total).Place(Vector2(side, 0.5f), Vector2(towards * 180.0f, 30.0f), Vector2(350.0f, 90.0f));
    engine::Text& rate = Label(bar, (std::string(name) + "PerSecondText").c_str(), 44.0f, align);
    RectOf(rate).Place(Vector2(side, 0.5f), Vector2(towards * 180.0f, -50.0f), Vector2(350.0f, 60.0f));
    rate.color = Color(0.85f, 0.9f, 1.0f, 1.0f);
    return {&total, &rate};
}

engine::Animator& HideableAnimator(engine::GameObject& object) {
    object.AddComponent<engine::CanvasGroup>();
    auto& animator = object.AddComponent<engine::Animator>();
    animator.Map("Hide", engine::UiPose{Vector2(0.0f), 0.0f, 0.6f});
    return animator;
}

// A full-screen glow around the edges while a tap streak pays its bonus: a soft ring, clear in
// the middle where the car is.
engine::Animator& BuildVignette(engine::RectTransform& root, Color colour) {
    constexpr int SIZE = 128;
    auto texture = std::make_shared<engine::Texture>(SIZE, SIZE, Color(1.0f, 1.0f, 1.0f, 0.0f));
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // 1 at the middle of each edge, about 1.4 in the corners.
            const Vector2 p((x + 0.5f) / SIZE * 2.0f - 1.0f, (y + 0.5f) / SIZE * 2.0f - 1.0f);
            const float ring = std::clamp((glm::length(p) - 0.55f) / 0.6f, 0.0f, 1.0f);
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, 0.85f * ring * ring));
        }
    texture->name = "CameraVignette";
    engine::Image& image = engine::UiFactory::CreateImage(root, "CameraVignette", colour);
    image.sprite = std::make_shared<engine::Sprite>(engine::Sprite{"CameraVignette", texture});
    image.raycastTarget = false;
    RectOf(image).Stretch();
    image.gameObject().AddComponent<engine::CanvasGroup>();
    auto& animator = image.gameObject().AddComponent<engine::Animator>();
    animator.Map("Hide", engine::UiPose{Vector2(0.0f), 0.0f, 1.0f});
    return animator;
}

// The drive's read-outs, hidden until a drive: the progress strip where the counters bar was, the
// race time under it and the prize in the middle of the screen. Their bars and figures join with
// the drive panel.
void BuildDriveReadouts(engine::RectTransform& root, vantrel::AnimationController& animations) {
    engine::Image& progress = engine::UiFactory::CreateImage(root, "ProgressPanel", kBarColour);
    progress.raycastTarget = false;
    RectOf(progress).Place(Vector2(0.5f, 1.0f), Vector2(0.0f, -30.0f), Vector2(980.0f, 150.0f));
    progress.gameObject().AddComponent<engine::CanvasGroup>();
    auto& progressAnimator = progress.gameObject().AddComponent<engine::Animator>();
    animations.ProgressPanelAnimator = &progressAnimator;

    engine::Image& container = engine::UiFactory::CreateImage(root, "TimeContainer", kBarColour);
    container.raycastTarget = false;
    RectOf(container).Place(Vector2(0.5f, 1.0f), Vector2(0.0f, -TIME_TOP), Vector2(440.0f, 110.0f));
    container.gameObject().AddComponent<engine::CanvasGroup>();
    auto& containerAnimator = container.gameObject().AddComponent<engine::Animator>();
    // It fades in and out just below its place, never sliding up across the counters bar, which
    // is back on the screen when the time goes after a race.
    containerAnimator.Map("isHidden", engine::UiPose{Vector2(0.0f, -TIME_HIDDEN_DROP), 0.0f, 1.0f});
    // After a race the counters bar comes back seconds before the time goes: the box steps down
    // clear of it first, while the bar still waits for the progress strip to leave.
    containerAnimator.Map(vantrel::AnimationController::UNDER_TOP_PANEL,
                          engine::UiPose{Vector2(0.0f, -(TOP_BAR_HEIGHT + TIME_GAP - TIME_TOP)), 1.0f, 1.0f});
    animations.TimeContainerAnimator = &containerAnimator;
    engine::Text& time = Label(RectOf(container), "TimeText", 72.0f, engine::TextAnchor::MiddleCenter);
    time.text = "00:00.000";
    RectOf(time).Stretch();
    auto& timeAnimator = time.gameObject().AddComponent<engine::Animator>();
    timeAnimator.Map("timeFlow", engine::UiPose{Vector2(0.0f), 1.0f, 1.1f});
    animations.TimeTextAnimator = &timeAnimator;

    engine::Text& score = Label(root, "ScoreText", 120.0f, engine::TextAnchor::MiddleCenter);
    score.text = "0";
    score.color = kRPColour;
    RectOf(score).Place(Vector2(0.5f), Vector2(0.0f, 300.0f), Vector2(800.0f, 180.0f));
    score.gameObject().AddComponent<engine::CanvasGroup>();
    auto& scoreAnimator = score.gameObject().AddComponent<engine::Animator>();
    scoreAnimator.Map("isHidden", engine::UiPose{Vector2(0.0f), 0.0f, 0.5f});
    scoreAnimator.Map("timeFlow", engine::UiPose{Vector2(0.0f), 1.0f, 1.15f});
    animations.ScoreTextAnimator = &scoreAnimator;
}

// The template of a plus text: both icons and the amount; nothing in it catches touches.
engine::GameObject& BuildPlusText(engine::RectTransform& panel) {
    engine::RectTransform& root =
        engine::RectTransform::Create(panel.gameObject().scene(), "PlusText", &panel);
    root.sizeDelta = Vector2(360.0f, 100.0f);
    auto& script = root.gameObject().AddComponent<vantrel::PlusTextScript>();
    script.wrench = &Icon(root, "Wrench", "RP", kRPColour, Vector2(0.0f, 0.5f), Vector2(40.0f, 0.0f), 70.0f);
    script.dollar =
        &Icon(root, "Dollar", "$", kMoneyColour, Vector2(0.0f, 0.5f), Vector2(40.0f, 0.0f), 70.0f);
    engine::Text& amount = Label(root, "Amount", 64.0f, engine::TextAnchor::MiddleLeft);
    RectOf(amount).Place(Vector2(0.0f, 0.5f), Vector2(230.0f, 0.0f), Vector2(260.0f, 100.0f));
    script.label = &amount;
    return root.gameObject();
}

}  // namespace

vantrel::UIController& BuildHud(engine::World& world, const SceneValues& values) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, kHudCanvas, 0.5f);
    canvas.sortingOrder = 10;  // above the scene's other canvases
    canvas.clearsBottomInset = true;  // its building panels stand on the foot
    engine::RectTransform& root = RectOf(canvas);
    auto& ui = canvas.gameObject().AddComponent<vantrel::UIController>();
    ui.canvasScaler = &canvas;
    auto& animations = canvas.gameObject().AddComponent<vantrel::AnimationController>();
    ui.flashColor = ColourValue(values, "/hud/flashColor", 0xFFD400);

    // First, so that the counters and panels stay readable over it.
    animations.CameraVignetteAnimator =
        &BuildVignette(root, ColourValue(values, "/hud/vignetteColor", 0xFF8C00));

    engine::Image& bar = engine::UiFactory::CreateImage(root, "TopBar", kBarColour);
    RectOf(bar).anchorMin = Vector2(0.0f, 1.0f);
    RectOf(bar).anchorMax = Vector2(1.0f, 1.0f);
    RectOf(bar).pivot = Vector2(0.5f, 1.0f);
    RectOf(bar).sizeDelta = Vector2(0.0f, TOP_BAR_HEIGHT);
    const Counter rp = BuildCounter(RectOf(bar), "ResearchPoints", "RP", kRPColour, true);
    const Counter money = BuildCounter(RectOf(bar), "Money", "$", kMoneyColour, false);
    ui.ResearchPointsText = rp.total;
    ui.ResearchPointsPerSecondText = rp.perSecond;
    ui.MoneyText = money.total;
    ui.MoneyPerSecondText = money.perSecond;
    auto& topBar = bar.gameObject().AddComponent<engine::Animator>();
    animations.TopPanelAnimator = &topBar;
    BuildDriveReadouts(root, animations);
    // The counters bar and the drive's progress strip take turns at the top of the screen: each
    // comes back only once the other has slid away, so the two never cross.
    engine::Animator& progress = *animations.ProgressPanelAnimator;
    topBar.Map("isHidden",
               engine::UiPose{Vector2(0.0f, TOP_BAR_HEIGHT + 40.0f), 1.0f, 1.0f, progress.duration});
    progress.Map("isHidden", engine::UiPose{Vector2(0.0f, 300.0f), 0.0f, 1.0f, topBar.duration});

    engine::Text& bonus = Label(root, "BonusText", 110.0f, engine::TextAnchor::MiddleCenter);
    bonus.text = "x1.2";
    bonus.color = ColourValue(values, "/hud/bonusColor", 0xFFD400);
    RectOf(bonus).Place(Vector2(0.5f, 1.0f), Vector2(0.0f, -TOP_BAR_HEIGHT - 110.0f),
                        Vector2(500.0f, 160.0f));
    ui.bonusText = &bonus;
    animations.BonusTextAnimator = &HideableAnimator(bonus.gameObject());

    BuildBuildingPanels(root, ui, animations);
    BuildOffers(root, ui, values);

    // Above the bar, the bonus and the panels, so that texts fly over them into their counter.
    engine::RectTransform& plusPanel = engine::RectTransform::Create(world.scene(), kPlusPanel, &root);
    plusPanel.Stretch();
    ui.PlusPanel = &plusPanel;
    ui.PlusText = BuildPlusText;
    return ui;
}

}  // namespace scene
