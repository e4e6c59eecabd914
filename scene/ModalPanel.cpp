#include "scene/ModalPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"
#include "ui/ModalPanelController.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using kit::PlaceFromTop;
using kit::RectOf;

// The box in canvas units (1080 wide at the reference): narrow enough for the tall-screen scaler,
// which leaves about 960 units of width. Rows from the box's top edge.
constexpr Vector2 BOX_SIZE{880.0f, 940.0f};
constexpr float ROW_WIDTH = 780.0f;
constexpr float TITLE_TOP = 40.0f, TITLE_HEIGHT = 140.0f;
constexpr float QUESTION_TOP = 190.0f, QUESTION_HEIGHT = 380.0f;
constexpr float AMOUNTS_TOP = 590.0f, AMOUNTS_HEIGHT = 110.0f;
constexpr float SEPARATOR_TOP = 732.0f;
constexpr float BUTTONS_TOP = 760.0f, BUTTONS_HEIGHT = 140.0f;  // 70 px at 540x960
constexpr float CROSS_SIZE = 110.0f;
constexpr float BOX_CORNER = 40.0f;
// The two amount lines sit either side of the box's middle when both show.
constexpr float AMOUNT_X = 200.0f;

// A button of the dialog: its colour, a bold label, no outline (it sits on the box).
engine::Button& DialogButton(engine::RectTransform& row, const char* name, const std::string& label,
                             Color colour) {
    engine::Button& button = engine::UiFactory::CreateButton(row, name, label, colour);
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

}  // namespace

vantrel::ModalPanelController& BuildModalPanel(engine::World& world, const SceneValues& values) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, kModalPanelCanvas, 0.5f);
    canvas.sortingOrder = 30;  // above the HUD and the building panels
    auto& dialog = canvas.gameObject().AddComponent<vantrel::ModalPanelController>();

    // The whole dialog catches every touch, so nothing behind it can be tapped while it shows.
    engine::Image& root = kit::TouchBlocker(RectOf(canvas), "Dialog");
    dialog.modalPanelObject = &root.gameObject();

    engine::Button& backdrop = kit::DimmedBackdrop(RectOf(root), "Backdrop", 0.6f);
    dialog.noButton = &backdrop;
    dialog.noButtonBackground = &backdrop.gameObject();

    engine::Image& box =
        kit::CentredBox(RectOf(root), kit::ColourValue(values, "/modalPanel/boxColor", 0x16213A), BOX_SIZE);
    dialog.modalPanelContent = &RectOf(box);
    const Color accent = kit::ColourValue(values, "/modalPanel/accentColor", 0xFFD400);
    // Rounded with an accent rim, as every other card of the game is.
    engine::UiFactory::MakeRounded(box, BOX_CORNER, 4.0f, accent);

    engine::Text& title = engine::UiFactory::CreateText(RectOf(box), "Title", "", 60.0f, accent);
    title.bold = true;
    title.raycastTarget = false;
    // Narrower than the row, so that a long title never runs under the close cross.
    PlaceFromTop(RectOf(title), TITLE_TOP, Vector2(ROW_WIDTH - 2.0f * CROSS_SIZE, TITLE_HEIGHT));
    dialog.title = &title;

    engine::Button& cross =
        engine::UiFactory::CreateButton(RectOf(box), "Close", "X", ColorFromHex(0x2B3A5C));
    engine::UiFactory::MakeRounded(*cross.gameObject().GetComponent<engine::Image>(), 30.0f);
    for (engine::Transform* child : cross.gameObject().transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) {
            text->fontSize = 56.0f;
            text->bold = true;
        }
    RectOf(cross).Place(Vector2(1.0f, 1.0f), Vector2(-30.0f, -34.0f), Vector2(CROSS_SIZE));
    RectOf(cross).pivot = Vector2(1.0f, 1.0f);
    dialog.noButtonCross = &cross;

    engine::Text& question = engine::UiFactory::CreateText(RectOf(box), "Question", "", 44.0f);
    question.raycastTarget = false;
    question.lineSpacing = 1.15f;
    PlaceFromTop(RectOf(question), QUESTION_TOP, Vector2(ROW_WIDTH, QUESTION_HEIGHT));
    dialog.question = &question;

    engine::RectTransform& amounts = engine::RectTransform::Create(world.scene(), "Amounts", &RectOf(box));
    PlaceFromTop(amounts, AMOUNTS_TOP, Vector2(ROW_WIDTH, AMOUNTS_HEIGHT));
    const Amount rp = AmountLine(amounts, "RPPlace", "RP", kit::kRPColour, -AMOUNT_X);
    const Amount money = AmountLine(amounts, "MoneyPlace", "$", kit::kMoneyColour, AMOUNT_X);
    dialog.RPPlace = rp.place;
    dialog.RPText = rp.text;
    dialog.MoneyPlace = money.place;
    dialog.MoneyText = money.text;

    engine::Image& separator =
        engine::UiFactory::CreateImage(RectOf(box), "Separator", Color(1.0f, 1.0f, 1.0f, 0.25f));
    separator.raycastTarget = false;
    PlaceFromTop(RectOf(separator), SEPARATOR_TOP, Vector2(ROW_WIDTH, 4.0f));
    dialog.separators.push_back(&separator.gameObject());

    engine::RectTransform& buttons = engine::RectTransform::Create(world.scene(), "Buttons", &RectOf(box));
    PlaceFromTop(buttons, BUTTONS_TOP, Vector2(ROW_WIDTH, BUTTONS_HEIGHT));
    // The dialog relabels these from the language in use each time it opens.
    const engine::Localization& texts = world.localization();
    dialog.yesButton =
        &DialogButton(buttons, "YesButton", texts.Get("ModalPanel.Yes"), ColorFromHex(0x27AE60));
    dialog.OKButton = &DialogButton(buttons, "OKButton", texts.Get("ModalPanel.OK"), ColorFromHex(0x2F80ED));
    dialog.AdButton = &DialogButton(buttons, "AdButton", "\u25B6 x2", ColorFromHex(0x9B51E0));
    for (engine::Transform* child : dialog.OKButton->gameObject().transform().children())
        if (auto* label = child->gameObject().GetComponent<engine::Text>()) dialog.OKButtonText = label;

    root.gameObject().SetActive(false);
    return dialog;
}

}  // namespace scene
