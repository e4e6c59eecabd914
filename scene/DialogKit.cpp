/*
 * Builds the pieces a dialog is put together from. Each builder creates its objects under the box
 * or row it is given, places them and hands them back, so the caller adds the listeners and later
 * changes the content; no state is kept here. Sizes are read from the parent's sizeDelta at the
 * moment of the call, so a box or row must have its final size before anything is built in it.
 */
#include "scene/DialogKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/UiKit.h"

namespace scene::kit {

namespace {

using engine::Vector2;

DialogAmount AmountLine(engine::RectTransform& row, const char* name, const char* glyph, engine::Color colour,
                        float x) {
    // Taken once, so the row has to be placed before its amounts are made; a later change of its
    // height would not reach them.
    const float height = row.sizeDelta.y;
    engine::RectTransform& place = engine::RectTransform::Create(row.gameObject().scene(), name, &row);
    place.Place(Vector2(0.5f), Vector2(x, 0.0f), Vector2(360.0f, height));
    Icon(place, "Icon", glyph, colour, Vector2(0.0f, 0.5f), Vector2(0.0f), 90.0f);
    engine::Text& amount = Label(place, "Amount", 60.0f, engine::TextAnchor::MiddleLeft);
    amount.outline = false;
    amount.color = colour;
    // The figure starts 110 units in and is 250 wide, so it ends exactly at the place's 360.
    RectOf(amount).Place(Vector2(0.0f, 0.5f), Vector2(110.0f, 0.0f), Vector2(250.0f, height));
    return {&place.gameObject(), &amount};
}

}  // namespace

engine::Text& DialogTitle(engine::RectTransform& box, const char* text, float fontSize, engine::Color colour,
                          float top, float height, float cornerSize) {
    engine::Text& title = engine::UiFactory::CreateText(box, "Title", text, fontSize, colour);
    title.bold = true;
    title.raycastTarget = false;
    // Between the corner buttons' inner edges, less half a button's width on each side.
    const float between = box.sizeDelta.x - 2.0f * (CORNER_INSET + cornerSize);
    // With a box 960 wide and corner buttons of 110, between is 960 - 2 * (30 + 110) = 680 and the
    // title gets 570, which leaves 55 units free on each side.
    PlaceFromTop(RectOf(title), top, Vector2(between - cornerSize, height));
    return title;
}

engine::Button& DialogCross(engine::RectTransform& box, float size) {
    engine::Button& cross =
        engine::UiFactory::CreateButton(box, "Close", "X", engine::ColorFromHex(0x2B3A5C));
    engine::UiFactory::MakeRounded(*cross.gameObject().GetComponent<engine::Image>(), 30.0f);
    // Only the sideways inset comes from CORNER_INSET, which also narrows the title; the drop of
    // 34 from the top is set here alone.
    RectOf(cross).Place(Vector2(1.0f, 1.0f), Vector2(-CORNER_INSET, -34.0f), Vector2(size));
    return cross;
}

engine::Text& DialogQuestion(engine::RectTransform& box, float fontSize, float top, Vector2 size) {
    engine::Text& question = engine::UiFactory::CreateText(box, "Question", "", fontSize);
    question.raycastTarget = false;
    question.lineSpacing = 1.15f;
    PlaceFromTop(RectOf(question), top, size);
    return question;
}

engine::RectTransform& AnswerRow(engine::RectTransform& box, float top, Vector2 size) {
    engine::RectTransform& buttons = engine::RectTransform::Create(box.gameObject().scene(), "Buttons", &box);
    PlaceFromTop(buttons, top, size);
    return buttons;
}

engine::Button& DialogButton(engine::RectTransform& row, const char* name, const std::string& label,
                             engine::Color colour, float height) {
    engine::Button& button = engine::UiFactory::CreateButton(row, name, label, colour);
    engine::UiFactory::MakeRounded(*button.gameObject().GetComponent<engine::Image>(), 30.0f);
    // Every button lands in the middle of the row, so a caller that puts two in one row must move
    // them apart itself.
    RectOf(button).Place(Vector2(0.5f), Vector2(0.0f), Vector2(360.0f, height));
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) {
            text->fontSize = 52.0f;
            text->bold = true;
            text->wrap = false;
        }
    return button;
}

// Looks at the button's direct children only and takes the first text found.
engine::Text* LabelOf(engine::Button& button) {
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
    return nullptr;
}

DialogAmounts AmountsRow(engine::RectTransform& box, float top, Vector2 size, float x) {
    engine::RectTransform& amounts = engine::RectTransform::Create(box.gameObject().scene(), "Amounts", &box);
    PlaceFromTop(amounts, top, size);
    // Both places are 360 wide and centred on -x and x, so x must be at least 180 or they overlap;
    // x = 200 leaves 40 units between them.
    const DialogAmount rp = AmountLine(amounts, "RPPlace", "RP", kRPColour, -x);
    return {rp, AmountLine(amounts, "MoneyPlace", "$", kMoneyColour, x)};
}

engine::GameObject& Separator(engine::RectTransform& box, float top, float width) {
    engine::Image& separator =
        engine::UiFactory::CreateImage(box, "Separator", engine::Color(1.0f, 1.0f, 1.0f, 0.25f));
    separator.raycastTarget = false;
    PlaceFromTop(RectOf(separator), top, Vector2(width, 4.0f));
    return separator.gameObject();
}

}  // namespace scene::kit
