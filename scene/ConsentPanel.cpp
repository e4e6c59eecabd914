#include "scene/ConsentPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "flow/SaveController.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

using engine::ColorFromHex;
using engine::Vector2;
using kit::RectOf;

constexpr float SHEET_TOP = 240.0f;  // canvas units from the screen's top, clear of the counters

engine::Button& PanelButton(engine::RectTransform& box, const char* name, const char* key, unsigned colour,
                            float top) {
    engine::Button& button = engine::UiFactory::CreateButton(box, name, "", ColorFromHex(colour));
    engine::UiFactory::MakeRounded(*button.gameObject().GetComponent<engine::Image>(), 30.0f);
    kit::PlaceFromTop(RectOf(button), top, Vector2(600.0f, 140.0f));
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) {
            text->fontSize = 50.0f;
            text->bold = true;
            text->wrap = false;
            engine::LocalizedText::Bind(*text, key);
        }
    return button;
}

}  // namespace

void BuildConsentPanel(engine::World& world, vantrel::SaveController& save) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, "ConsentCanvas", 0.5f);
    // Over the HUD and the panels, under the dialog: a reward dialog opened meanwhile is answered
    // first. Its clear backdrop catches every touch, so nothing is played before it is accepted.
    canvas.sortingOrder = 25;
    engine::Image& root = kit::TouchBlocker(RectOf(canvas), "ConsentPanel");
    // A sheet along the top under the counters, leaving the compound in view behind it. It hangs
    // in the room below the counters and shrinks about its top edge when a short landscape screen
    // leaves less of that room than the sheet is tall.
    engine::RectTransform& room = engine::RectTransform::Create(world.scene(), "Room", &RectOf(root));
    room.Stretch();
    room.sizeDelta.y = -SHEET_TOP;
    room.pivot = Vector2(0.5f, 0.0f);
    engine::Image& box = engine::UiFactory::CreateImage(room, "Box", ColorFromHex(0x16213A));
    engine::UiFactory::MakeRounded(box, 40.0f, 4.0f, ColorFromHex(0xFFD400));
    RectOf(box).Place(Vector2(0.5f, 1.0f), Vector2(0.0f), Vector2(960.0f, 760.0f));
    RectOf(box).fitInParentMargin = kit::BOX_FIT_MARGIN;
    engine::Text& title =
        engine::UiFactory::CreateText(RectOf(box), "Title", "", 60.0f, ColorFromHex(0xFFD400));
    engine::LocalizedText::Bind(title, "Interface.PrivacyTitle", true);
    title.bold = true;
    kit::PlaceFromTop(RectOf(title), 30.0f, Vector2(840.0f, 110.0f));
    engine::Text& text = engine::UiFactory::CreateText(RectOf(box), "Text", "", 44.0f);
    engine::LocalizedText::Bind(text, "Interface.PrivacyText");
    text.lineSpacing = 1.15f;
    kit::PlaceFromTop(RectOf(text), 150.0f, Vector2(860.0f, 250.0f));
    engine::Button& policy =
        PanelButton(RectOf(box), "PrivacyPolicy", "Interface.PrivacyPolicy", 0x2B3A5C, 420.0f);
    policy.onClick.AddListener([&save] { save.ShowPrivacyPolicy(); });
    engine::Button& accept = PanelButton(RectOf(box), "Accept", "Interface.Accept", 0x27AE60, 590.0f);
    engine::GameObject* panel = &root.gameObject();
    accept.onClick.AddListener([&save, panel] {
        save.AcceptGDPR();
        panel->SetActive(false);
    });
    save.gdprPanel = panel;
    panel->SetActive(false);
}

}  // namespace scene
