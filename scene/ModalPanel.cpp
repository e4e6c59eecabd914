#include "scene/ModalPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/DialogKit.h"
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

    dialog.title = &kit::DialogTitle(RectOf(box), "", 60.0f, accent, TITLE_TOP, TITLE_HEIGHT, CROSS_SIZE);

    engine::Button& cross = kit::DialogCross(RectOf(box), CROSS_SIZE);
    engine::Text& mark = *kit::LabelOf(cross);
    mark.fontSize = 56.0f;
    mark.bold = true;
    dialog.noButtonCross = &cross;

    dialog.question =
        &kit::DialogQuestion(RectOf(box), 44.0f, QUESTION_TOP, Vector2(ROW_WIDTH, QUESTION_HEIGHT));
    kit::SetAmounts(dialog,
                    kit::AmountsRow(RectOf(box), AMOUNTS_TOP, Vector2(ROW_WIDTH, AMOUNTS_HEIGHT), AMOUNT_X));
    dialog.separators.push_back(&kit::Separator(RectOf(box), SEPARATOR_TOP, ROW_WIDTH));

    engine::RectTransform& buttons =
        kit::AnswerRow(RectOf(box), BUTTONS_TOP, Vector2(ROW_WIDTH, BUTTONS_HEIGHT));
    // The dialog relabels these from the language in use each time it opens.
    const engine::Localization& texts = world.localization();
    dialog.yesButton = &kit::DialogButton(buttons, "YesButton", texts.Get("ModalPanel.Yes"),
                                          ColorFromHex(0x27AE60), BUTTONS_HEIGHT);
    dialog.OKButton = &kit::DialogButton(buttons, "OKButton", texts.Get("ModalPanel.OK"),
                                         ColorFromHex(0x2F80ED), BUTTONS_HEIGHT);
    dialog.AdButton =
        &kit::DialogButton(buttons, "AdButton", "\u25B6 x2", ColorFromHex(0x9B51E0), BUTTONS_HEIGHT);
    dialog.OKButtonText = kit::LabelOf(*dialog.OKButton);

    root.gameObject().SetActive(false);
    return dialog;
}

}  // namespace scene
