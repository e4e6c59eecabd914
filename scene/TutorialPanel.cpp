#include "scene/TutorialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "quests/TutorialController.h"
#include "quests/TutorialHand.h"
#include "quests/TutorialPanelController.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using kit::RectOf;

// Canvas units: the panel sits under the quest notification, clear of the offer badges' column at
// the right edge, of the building panels that rise from the bottom and of the middle of the car,
// where a finger taps it.
constexpr float PANEL_TOP = 440.0f;
constexpr float PANEL_LEFT = 30.0f;
constexpr Vector2 PANEL_SIZE{820.0f, 300.0f};
constexpr float FACE_SIZE = 180.0f;
constexpr float TEXT_LEFT = 230.0f;
constexpr float TEXT_MARGIN = 20.0f;  // above and below the text
// The sign that a tap goes on, in the lower right corner: its size and its lower right corner's
// distance from the panel's.
constexpr float MORE_SIZE = 50.0f;
constexpr Vector2 MORE_INSET{36.0f, 30.0f};
// The text ends left of the sign, so that however its lines fall, the last never runs into it.
constexpr float TEXT_RIGHT = MORE_INSET.x + MORE_SIZE + 10.0f;
constexpr float HAND_GLYPH_SIZE = 150.0f;

// The team's engineer, who does the talking: a helmet with a visor and a stripe, drawn from
// rounded shapes so that it needs no picture.
void BuildFace(engine::RectTransform& panel, Color helmet) {
    engine::Image& head = engine::UiFactory::CreateImage(panel, "Face", helmet);
    engine::UiFactory::MakeRounded(head, FACE_SIZE / 2.0f, 6.0f, engine::colors::kWhite);
    RectOf(head).Place(Vector2(0.0f, 0.5f), Vector2(30.0f, 0.0f), Vector2(FACE_SIZE));
    RectOf(head).pivot = Vector2(0.0f, 0.5f);
    head.raycastTarget = false;
    engine::Image& stripe = engine::UiFactory::CreateImage(RectOf(head), "Stripe", engine::colors::kWhite);
    RectOf(stripe).Place(Vector2(0.5f, 1.0f), Vector2(0.0f, -30.0f), Vector2(36.0f, 70.0f));
    stripe.raycastTarget = false;
    engine::Image& visor = engine::UiFactory::CreateImage(RectOf(head), "Visor", ColorFromHex(0x1B2631));
    engine::UiFactory::MakeRounded(visor, 34.0f);
    RectOf(visor).Place(Vector2(0.5f), Vector2(0.0f, -12.0f), Vector2(170.0f, 76.0f));
    visor.raycastTarget = false;
    engine::Image& glint =
        engine::UiFactory::CreateImage(RectOf(visor), "Glint", Color(1.0f, 1.0f, 1.0f, 0.35f));
    engine::UiFactory::MakeRounded(glint, 10.0f);
    RectOf(glint).Place(Vector2(0.25f, 0.7f), Vector2(0.0f), Vector2(48.0f, 20.0f));
    glint.raycastTarget = false;
}

engine::GameObject& BuildHand(engine::RectTransform& layer, const char* name,
                              vantrel::TutorialHand::Motion motion, Color colour) {
    engine::RectTransform& hand = engine::RectTransform::Create(layer.gameObject().scene(), name, &layer);
    hand.Place(Vector2(0.0f), Vector2(0.0f), Vector2(1.0f));
    auto& behaviour = hand.gameObject().AddComponent<vantrel::TutorialHand>();
    behaviour.motion = motion;
    engine::Text& glyph = kit::Label(hand, "Art", HAND_GLYPH_SIZE, engine::TextAnchor::MiddleCenter);
    glyph.text = "\u261D";
    glyph.color = colour;
    glyph.outlineWidth = 6.0f;
    RectOf(glyph).Place(Vector2(0.5f), Vector2(0.0f), Vector2(HAND_GLYPH_SIZE * 1.3f));
    behaviour.art = &RectOf(glyph);
    behaviour.glyph = &glyph;
    hand.gameObject().SetActive(false);
    return hand.gameObject();
}

}  // namespace

vantrel::TutorialPanelController& BuildTutorialPanel(engine::World& world, const SceneValues& values) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, kTutorialPanelCanvas, 0.5f);
    canvas.sortingOrder = 15;  // above the HUD and the offers, under every panel and dialog
    canvas.clearsBottomInset = true;  // keeps its place beside the HUD's panels
    auto& controller = canvas.gameObject().AddComponent<vantrel::TutorialPanelController>();
    controller.timeBetweenLetters =
        values.Get<float>("/tutorial/timeBetweenLetters", controller.timeBetweenLetters);

    const Color accent = kit::ColourValue(values, "/tutorial/accentColor", 0xFFD400);
    engine::Button& panel = engine::UiFactory::CreateButton(
        RectOf(canvas), "Panel", "", kit::ColourValue(values, "/modalPanel/boxColor", 0x16213A));
    engine::UiFactory::MakeRounded(*panel.gameObject().GetComponent<engine::Image>(), 40.0f, 5.0f, accent);
    RectOf(panel).Place(Vector2(0.0f, 1.0f), Vector2(PANEL_LEFT, -PANEL_TOP), PANEL_SIZE);
    RectOf(panel).pivot = Vector2(0.0f, 1.0f);
    panel.onClick.AddListener([&controller] { controller.SpeedUp(); });
    controller.tutorialPanel = &panel.gameObject();

    BuildFace(RectOf(panel), kit::ColourValue(values, "/tutorial/helmetColor", 0xE74C3C));
    engine::Text& text = engine::UiFactory::CreateText(RectOf(panel), "Text", "", 40.0f);
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.lineSpacing = 1.15f;
    text.bold = true;
    text.raycastTarget = false;
    RectOf(text).Place(Vector2(0.0f, 0.5f), Vector2(TEXT_LEFT, 0.0f),
                       Vector2(PANEL_SIZE.x - TEXT_LEFT - TEXT_RIGHT, PANEL_SIZE.y - 2.0f * TEXT_MARGIN));
    RectOf(text).pivot = Vector2(0.0f, 0.5f);
    controller.textField = &text;
    // The sign that a tap goes on.
    engine::Text& more = kit::Label(RectOf(panel), "More", 44.0f, engine::TextAnchor::MiddleCenter);
    more.text = "\u25BC";
    more.color = accent;
    more.outline = false;
    RectOf(more).Place(Vector2(1.0f, 0.0f), Vector2(-MORE_INSET.x, MORE_INSET.y), Vector2(MORE_SIZE));

    panel.gameObject().SetActive(false);
    return controller;
}

void BuildTutorialHands(engine::World& world, vantrel::TutorialController& tutorial) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, kTutorialHandsCanvas, 0.5f);
    canvas.sortingOrder = 40;  // over everything, the dialogs included; it catches no touches
    // A hand keeps its place in the canvas's units: on the HUD's layout, it goes where its target goes.
    canvas.clearsBottomInset = true;
    engine::RectTransform& layer = engine::RectTransform::Create(world.scene(), "Layer", &RectOf(canvas));
    layer.Stretch();
    using Motion = vantrel::TutorialHand::Motion;
    tutorial.ClickHand = &BuildHand(layer, "ClickHand", Motion::Tap, engine::colors::kWhite);
    tutorial.ShowHand = &BuildHand(layer, "ShowHand", Motion::Point, ColorFromHex(0xFFE066));
    tutorial.ScrollHand = &BuildHand(layer, "ScrollHand", Motion::Swipe, engine::colors::kWhite);
}

}  // namespace scene
