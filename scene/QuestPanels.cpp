/*
 * Builds two canvases, one with the quest notification button and one with the quest dialog, and
 * stores pointers to their widgets in the controllers added to those canvases. The notification's
 * tap goes to its controller's SeeQuest, while the dialog's answer buttons are only handed over as
 * pointers, with no listener attached here. Each canvas stays active and only the object beneath
 * it starts switched off, so a controller is never disabled along with what it shows or hides. The
 * listeners and pointers hold plain references, so controllers and widgets must live equally long.
 */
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
#include "scene/DialogKit.h"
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
// Each row starts below the end of the one before: the title ends at 40 + 140 = 180 and the
// question starts at 190, ending at 450 before the bar at 470. The buttons end at 800 + 140 = 940,
// which leaves 40 units of the 980 tall box. A taller row means moving every row under it and
// checking that foot margin again.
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
    // The button takes the height of the row it stands in, so changing BUTTONS_HEIGHT resizes both
    // together.
    return kit::DialogButton(row, name, label, ColorFromHex(colour), BUTTONS_HEIGHT);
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
    canvas.clearsBottomInset = true;  // keeps its place beside the HUD's counters
    auto& quests = canvas.gameObject().AddComponent<vantrel::QuestUIController>();
    const Color accent = kit::ColourValue(values, "/quests/notificationColor", 0x8E44AD);

    engine::Button& button = engine::UiFactory::CreateButton(RectOf(canvas), "QuestButton", "", accent);
    // A radius of half the side, 170 / 2 = 85, turns the square button into a circle. The
    // dereference relies on the button's own object carrying an Image.
    engine::UiFactory::MakeRounded(*button.gameObject().GetComponent<engine::Image>(),
                                   NOTIFICATION_SIZE / 2.0f, 6.0f, engine::colors::kWhite);
    RectOf(button).Place(Vector2(0.0f, 1.0f), Vector2(30.0f, -NOTIFICATION_TOP), Vector2(NOTIFICATION_SIZE));
    // With the pivot in the top left corner, the offset set above places that corner: the button
    // covers 30 to 200 units from the left and 250 to 420 from the top.
    RectOf(button).pivot = Vector2(0.0f, 1.0f);
    button.onClick.AddListener([&quests] { quests.SeeQuest(); });
    quests.questNotification = &button.gameObject();

    // A holder for both glyphs, so one switch hides them together without touching the text, which
    // is a child of the button instead.
    engine::RectTransform& icon = engine::RectTransform::Create(world.scene(), "Icon", &RectOf(button));
    icon.Stretch();
    quests.questNotificationImage = &icon.gameObject();
    // Both glyphs are left active and fill the same space, so one of them has to be switched off
    // before the button is shown.
    quests.questNotDoneIcon = &NotificationIcon(icon, "NotDone", "!", ColorFromHex(0xFFD400));
    quests.questDoneIcon = &NotificationIcon(icon, "Done", "\u2713", ColorFromHex(0x2ECC71));
    engine::Text& text = kit::Label(RectOf(button), "Text", 50.0f, engine::TextAnchor::MiddleCenter);
    RectOf(text).Stretch();
    quests.questNotificationText = &text;
    // Only the button is switched off, not the canvas, since the controller sits on the canvas.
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
    // The backdrop itself serves as the no button, so a tap beside the box counts as that answer.
    panel.noButton = &backdrop;

    const Color accent = kit::ColourValue(values, "/quests/panelAccentColor", 0xB57EDC);
    engine::Image& box =
        kit::CentredBox(RectOf(root), kit::ColourValue(values, "/modalPanel/boxColor", 0x16213A), BOX_SIZE);
    engine::UiFactory::MakeRounded(box, 40.0f, 4.0f, accent);
    panel.modalPanelContent = &RectOf(box);

    panel.title = &kit::DialogTitle(RectOf(box), "QUEST", 64.0f, accent, TITLE_TOP, TITLE_HEIGHT, CROSS_SIZE);

    engine::Button& cross = kit::DialogCross(RectOf(box), CROSS_SIZE);
    // A second face of the no button: it closes the panel and nothing else.
    cross.onClick.AddListener([&panel] {
        // Invoking the button's own event runs whatever listeners it has at the moment of the tap,
        // including those added after this function returns. The pointer is read on each tap too,
        // so a replaced or cleared no button is respected.
        if (panel.noButton != nullptr) panel.noButton->onClick.Invoke();
    });

    engine::Text& question =
        kit::DialogQuestion(RectOf(box), 50.0f, QUESTION_TOP, Vector2(ROW_WIDTH, QUESTION_HEIGHT));
    question.bold = true;
    panel.question = &question;

    // The range is 0 to 1, so progress has to be given as a fraction: 3 steps of 12 would be 0.25.
    engine::Slider& progress = engine::UiFactory::CreateSlider(RectOf(box), "Progress", 0.0f, 1.0f, 0.0f);
    PlaceFromTop(RectOf(progress), PROGRESS_TOP, Vector2(ROW_WIDTH - 80.0f, PROGRESS_HEIGHT));
    // Half the height, 56 / 2 = 28, gives the bar fully round ends.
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

    kit::SetAmounts(panel,
                    kit::AmountsRow(RectOf(box), AMOUNTS_TOP, Vector2(ROW_WIDTH, AMOUNTS_HEIGHT), AMOUNT_X));
    panel.separators.push_back(&kit::Separator(RectOf(box), SEPARATOR_TOP, ROW_WIDTH));

    engine::RectTransform& buttons =
        kit::AnswerRow(RectOf(box), BUTTONS_TOP, Vector2(ROW_WIDTH, BUTTONS_HEIGHT));
    panel.OKButton = &PanelButton(buttons, "OKButton", "OK", 0x27AE60);
    // This reads through OKButton, so it has to come after the line that sets it.
    panel.OKButtonText = kit::LabelOf(*panel.OKButton);
    panel.skipButton = &PanelButton(buttons, "SkipButton", "SKIP", 0x7F8C8D);
    panel.adButton = &PanelButton(buttons, "AdButton", "\u25B6 x2", 0x9B51E0);

    // Switched off last, once every widget is in place; the canvas with the controller stays
    // active.
    root.gameObject().SetActive(false);
    return panel;
}

}  // namespace scene
