#include "scene/QuestPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "quests/QuestModalPanelController.h"
#include "quests/QuestUIController.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using kit::PlaceFromTop;
using kit::RectOf;

// Canvas units (1080 wide at the reference). The notification sits at the left under the counters
// bar, across from the offer badges (160 units: 80 px at 540x960).
constexpr float NOTIFICATION_SIZE = 170.0f;
constexpr float NOTIFICATION_TOP = 250.0f;
// The panel's box and its rows from the box's top edge.
constexpr Vector2 BOX_SIZE{880.0f, 980.0f};
constexpr float ROW_WIDTH = 780.0f;
constexpr float TITLE_TOP = 40.0f, TITLE_HEIGHT = 140.0f;
constexpr float QUESTION_TOP = 190.0f, QUESTION_HEIGHT = 260.0f;
constexpr float PROGRESS_TOP = 470.0f, PROGRESS_HEIGHT = 56.0f;
constexpr float COUNTER_TOP = 536.0f, COUNTER_HEIGHT = 70.0f;
constexpr float AMOUNTS_TOP = 630.0f, AMOUNTS_HEIGHT = 110.0f;
constexpr float SEPARATOR_TOP = 770.0f;
constexpr float BUTTONS_TOP = 800.0f, BUTTONS_HEIGHT = 140.0f;  // 70 px at 540x960
constexpr float CROSS_SIZE = 110.0f;
constexpr float AMOUNT_X = 200.0f;

engine::Button& PanelButton(engine::RectTransform& row, const char* name, const char* label,
                            unsigned colour) {
    engine::Button& button = engine::UiFactory::CreateButton(row, name, label, ColorFromHex(colour));
    engine::UiFactory::MakeRounded(*button.gameObject().GetComponent<engine::Image>(), 30.0f);
    RectOf(button).Place(Vector2(0.5f), Vector2(0.0f), Vector2(360.0f, BUTTONS_HEIGHT));
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) {
            text->fontSize = 52.0f;
            text->bold = true;
            text->wrap = false;
        }
    return button;
}

engine::Text* LabelOf(engine::Button& button) {
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
    return nullptr;
}

struct Amount {
    engine::GameObject* place;
    engine::Text* text;
};
Amount AmountLine(engine::RectTransform& row, const char* name, const char* glyph, Color colour, float x) {
    engine::RectTransform& place = engine::RectTransform::Create(row.gameObject().scene(), name, &row);
    place.Place(Vector2(0.5f), Vector2(x, 0.0f), Vector2(360.0f, AMOUNTS_HEIGHT));
    kit::Icon(place, "Icon", glyph, colour, Vector2(0.0f, 0.5f), Vector2(0.0f), 90.0f);
    engine::Text& amount = kit::Label(place, "Amount", 60.0f, engine::TextAnchor::MiddleLeft);
    amount.outline = false;
    amount.color = colour;
    RectOf(amount).Place(Vector2(0.0f, 0.5f), Vector2(110.0f, 0.0f), Vector2(250.0f, AMOUNTS_HEIGHT));
    return {&place.gameObject(), &amount};
}

// A glyph filling the notification, which lets touches through to the button.
engine::GameObject& NotificationIcon(engine::RectTransform& parent, const char* name, const char* glyph,
                                     Color colour) {
    engine::Text& text = kit::Label(parent, name, 110.0f, engine::TextAnchor::MiddleCenter);
    text.text = glyph;
    text.color = colour;
    RectOf(text).Stretch();
    return text.gameObject();
}

}  // namespace

vantrel::QuestUIController& BuildQuestNotification(engine::World& world, const SceneValues& values) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, kQuestNotificationCanvas, 0.5f);
    canvas.sortingOrder = 12;  // above the HUD, under the building panels' dialogs
    auto& quests = canvas.gameObject().AddComponent<vantrel::QuestUIController>();
    const Color accent = kit::ColourValue(values, "/quests/notificationColor", 0x8E44AD);

    engine::Button& button = engine::UiFactory::CreateButton(RectOf(canvas), "QuestButton", "", accent);
    engine::UiFactory::MakeRounded(*button.gameObject().GetComponent<engine::Image>(),
                                   NOTIFICATION_SIZE / 2.0f, 6.0f, engine::colors::kWhite);
    RectOf(button).Place(Vector2(0.0f, 1.0f), Vector2(30.0f, -NOTIFICATION_TOP), Vector2(NOTIFICATION_SIZE));
    RectOf(button).pivot = Vector2(0.0f, 1.0f);
    button.onClick.AddListener([&quests] { quests.SeeQuest(); });
    quests.questNotification = &button.gameObject();

    engine::RectTransform& icon = engine::RectTransform::Create(world.scene(), "Icon", &RectOf(button));
    icon.Stretch();
    quests.questNotificationImage = &icon.gameObject();
    quests.questNotDoneIcon = &NotificationIcon(icon, "NotDone", "!", ColorFromHex(0xFFD400));
    quests.questDoneIcon = &NotificationIcon(icon, "Done", "\u2713", ColorFromHex(0x2ECC71));
    engine::Text& text = kit::Label(RectOf(button), "Text", 50.0f, engine::TextAnchor::MiddleCenter);
    RectOf(text).Stretch();
    quests.questNotificationText = &text;
    button.gameObject().SetActive(false);
    return quests;
}

vantrel::QuestModalPanelController& BuildQuestPanel(engine::World& world, const SceneValues& values) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, kQuestPanelCanvas, 0.5f);
    canvas.sortingOrder = 29;  // above the HUD and the tutorial, just under the game's dialog
    auto& panel = canvas.gameObject().AddComponent<vantrel::QuestModalPanelController>();

    // Catches every touch while it shows, so nothing behind the panel can be tapped.
    engine::Image& root = kit::TouchBlocker(RectOf(canvas), "Dialog");
    panel.modalPanelObject = &root.gameObject();
    engine::Button& backdrop = kit::DimmedBackdrop(RectOf(root), "Backdrop", 0.6f);
    panel.noButton = &backdrop;

    const Color accent = kit::ColourValue(values, "/quests/panelAccentColor", 0xB57EDC);
    engine::Image& box =
        kit::CentredBox(RectOf(root), kit::ColourValue(values, "/modalPanel/boxColor", 0x16213A), BOX_SIZE);
    engine::UiFactory::MakeRounded(box, 40.0f, 4.0f, accent);
    panel.modalPanelContent = &RectOf(box);

    engine::Text& title = engine::UiFactory::CreateText(RectOf(box), "Title", "QUEST", 64.0f, accent);
    title.bold = true;
    title.raycastTarget = false;
    PlaceFromTop(RectOf(title), TITLE_TOP, Vector2(ROW_WIDTH - 2.0f * CROSS_SIZE, TITLE_HEIGHT));
    panel.title = &title;

    engine::Button& cross =
        engine::UiFactory::CreateButton(RectOf(box), "Close", "X", ColorFromHex(0x2B3A5C));
    engine::UiFactory::MakeRounded(*cross.gameObject().GetComponent<engine::Image>(), 30.0f);
    RectOf(cross).Place(Vector2(1.0f, 1.0f), Vector2(-30.0f, -34.0f), Vector2(CROSS_SIZE));
    RectOf(cross).pivot = Vector2(1.0f, 1.0f);
    // A second face of the no button: it closes the panel and nothing else.
    cross.onClick.AddListener([&panel] {
        if (panel.noButton != nullptr) panel.noButton->onClick.Invoke();
    });

    engine::Text& question = engine::UiFactory::CreateText(RectOf(box), "Question", "", 50.0f);
    question.raycastTarget = false;
    question.lineSpacing = 1.15f;
    question.bold = true;
    PlaceFromTop(RectOf(question), QUESTION_TOP, Vector2(ROW_WIDTH, QUESTION_HEIGHT));
    panel.question = &question;

    engine::Slider& progress = engine::UiFactory::CreateSlider(RectOf(box), "Progress", 0.0f, 1.0f, 0.0f);
    PlaceFromTop(RectOf(progress), PROGRESS_TOP, Vector2(ROW_WIDTH - 80.0f, PROGRESS_HEIGHT));
    engine::UiFactory::MakeRounded(*progress.gameObject().GetComponent<engine::Image>(),
                                   PROGRESS_HEIGHT / 2.0f);
    if (progress.fillRect != nullptr)
        if (auto* fill = progress.fillRect->gameObject().GetComponent<engine::Image>()) fill->color = accent;
    if (progress.handleRect != nullptr) progress.handleRect->gameObject().SetActive(false);
    progress.SetInteractable(false);  // a bar to read, not a control
    panel.questProgressSlider = &progress;
    engine::Text& counter = kit::Label(RectOf(box), "Counter", 48.0f, engine::TextAnchor::MiddleCenter);
    PlaceFromTop(RectOf(counter), COUNTER_TOP, Vector2(ROW_WIDTH, COUNTER_HEIGHT));
    counter.outline = false;
    panel.questTextProgress = &counter;

    engine::RectTransform& amounts = engine::RectTransform::Create(world.scene(), "Amounts", &RectOf(box));
    PlaceFromTop(amounts, AMOUNTS_TOP, Vector2(ROW_WIDTH, AMOUNTS_HEIGHT));
    const Amount rp = AmountLine(amounts, "RPPlace", "RP", kit::kRPColour, -AMOUNT_X);
    const Amount money = AmountLine(amounts, "MoneyPlace", "$", kit::kMoneyColour, AMOUNT_X);
    panel.RPPlace = rp.place;
    panel.RPText = rp.text;
    panel.MoneyPlace = money.place;
    panel.MoneyText = money.text;

    engine::Image& separator =
        engine::UiFactory::CreateImage(RectOf(box), "Separator", Color(1.0f, 1.0f, 1.0f, 0.25f));
    separator.raycastTarget = false;
    PlaceFromTop(RectOf(separator), SEPARATOR_TOP, Vector2(ROW_WIDTH, 4.0f));
    panel.separators.push_back(&separator.gameObject());

    engine::RectTransform& buttons = engine::RectTransform::Create(world.scene(), "Buttons", &RectOf(box));
    PlaceFromTop(buttons, BUTTONS_TOP, Vector2(ROW_WIDTH, BUTTONS_HEIGHT));
    panel.OKButton = &PanelButton(buttons, "OKButton", "OK", 0x27AE60);
    panel.OKButtonText = LabelOf(*panel.OKButton);
    panel.skipButton = &PanelButton(buttons, "SkipButton", "SKIP", 0x7F8C8D);
    panel.adButton = &PanelButton(buttons, "AdButton", "\u25B6 x2", 0x9B51E0);

    root.gameObject().SetActive(false);
    return panel;
}

}  // namespace scene
