// The pieces the game's dialogs share (the modal dialog and the quest panel): the title, the close
// cross, the line of research-points and money amounts, the separator and the buttons of the
// answer row.
#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace scene::kit {

// How far the close cross (and every corner button) stands in from the box's edges.
inline constexpr float CORNER_INSET = 30.0f;

// A dialog's bold title in its accent colour, `top` units under the box's top edge and `height`
// tall, centred in the box. It is narrowed to keep a corner button's width of room from the corner
// buttons `cornerSize` wide (the close cross) on both sides, so that a long title in any language
// wraps or shrinks before it comes near the cross.
engine::Text& DialogTitle(engine::RectTransform& box, const char* text, float fontSize, engine::Color colour,
                          float top, float height, float cornerSize);

// The close cross in the box's top right corner, as wide as it is tall.
engine::Button& DialogCross(engine::RectTransform& box, float size);

// The dialog's message, `top` units under the box's top edge.
engine::Text& DialogQuestion(engine::RectTransform& box, float fontSize, float top, engine::Vector2 size);

// The row the answer buttons share, `top` units under the box's top edge.
engine::RectTransform& AnswerRow(engine::RectTransform& box, float top, engine::Vector2 size);

// A button of the answer row, `height` tall: its colour, a bold label, no outline (it sits on the box).
engine::Button& DialogButton(engine::RectTransform& row, const char* name, const std::string& label,
                             engine::Color colour, float height);

// The label the widget factory put on the button; nullptr when it has none.
engine::Text* LabelOf(engine::Button& button);

// One amount: its place (shown or hidden as a whole) and the figure in it.
struct DialogAmount {
    engine::GameObject* place;
    engine::Text* text;
};
struct DialogAmounts {
    DialogAmount rp, money;
};
// The row of the two amounts, `top` units under the box's top edge: research points `x` left of
// the middle, money `x` right of it, each an icon with its figure beside it.
DialogAmounts AmountsRow(engine::RectTransform& box, float top, engine::Vector2 size, float x);
// The amounts row's places and figures handed to a dialog's fields of those names.
template <class Dialog>
void SetAmounts(Dialog& dialog, const DialogAmounts& amounts) {
    dialog.RPPlace = amounts.rp.place;
    dialog.RPText = amounts.rp.text;
    dialog.MoneyPlace = amounts.money.place;
    dialog.MoneyText = amounts.money.text;
}

// The faint line over the answer row.
engine::GameObject& Separator(engine::RectTransform& box, float top, float width);

}  // namespace scene::kit
