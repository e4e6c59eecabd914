/*
 * Adds ways to ask for help, on places in the compound and on two counters of the top bar. A place
 * gets one component that knows its topic and a second that points to the first; a counter gets an
 * invisible button over its icon. Whatever isn't found by name is skipped, so the compound and the
 * HUD have to be built first.
 */
#include "scene/HelpControls.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "quests/ClickHelpUI.h"
#include "quests/ShowHelpUI.h"
#include "scene/SceneNames.h"
#include "scene/UiKit.h"

namespace scene {

// The first four topics are matched to kHelpSpots by index, so a new order there needs the same
// change here.
const std::array<std::pair<const char*, vantrel::HelpUIs>, 5> kHelpSpotsHelp = {{
    {names::kHelpSpots[0], vantrel::HelpUIs::Garage},
    {names::kHelpSpots[1], vantrel::HelpUIs::Office},
    {names::kHelpSpots[2], vantrel::HelpUIs::Drive},
    {names::kHelpSpots[3], vantrel::HelpUIs::WindTunnel},
    {names::kYearSign, vantrel::HelpUIs::Year},
}};

namespace {

using engine::Vector2;
using kit::RectOf;

constexpr float BADGE_SIZE = 50.0f;
constexpr float TOUCH_MARGIN = 14.0f;  // the button reaches this far round the icon it covers

// The counter's own icon becomes its help button: a touch area over it, a little larger, with a
// question-mark badge on its inner top corner that says it can be pressed. Nothing of the counter
// moves.
void AddCounterHelp(engine::World& world, const char* counter, vantrel::HelpUIs help, bool left) {
    engine::GameObject* bar = world.scene().Find("HUD/TopBar");
    engine::GameObject* icon = world.scene().Find(std::string("HUD/TopBar/") + counter + "Icon");
    if (bar == nullptr || icon == nullptr) return;
    const engine::RectTransform& iconRect = RectOf(*icon);
    // The button is fully transparent, so the icon under it stays visible.
    engine::Button& button = engine::UiFactory::CreateButton(RectOf(*bar), std::string(counter) + "Help", "",
                                                             engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    const float towards = left ? -1.0f : 1.0f;
    // The button keeps the icon's anchor. On the left it shifts by -14 and widens by 28, so it
    // reaches 14 past the icon on both sides; on the right the shift is +14.
    RectOf(button).Place(iconRect.anchorMin,
                         iconRect.anchoredPosition + Vector2(towards * TOUCH_MARGIN, 0.0f),
                         iconRect.sizeDelta + Vector2(2.0f * TOUCH_MARGIN));
    button.pressedColor = engine::Color(0.7f, 0.7f, 0.7f, 1.0f);

    engine::Image& badge = engine::UiFactory::CreateImage(RectOf(button), "Badge", engine::colors::kWhite);
    engine::UiFactory::MakeRounded(badge, BADGE_SIZE / 2.0f, 4.0f, engine::ColorFromHex(0x16213A));
    badge.raycastTarget = false;
    // Inner means towards the middle of the bar: the right corner for a counter on the left, the
    // left corner for one on the right.
    const Vector2 corner(left ? 1.0f : 0.0f, 1.0f);
    RectOf(badge).Place(corner, Vector2(0.0f), Vector2(BADGE_SIZE));
    engine::Text& mark =
        kit::Label(RectOf(badge), "Glyph", BADGE_SIZE * 0.72f, engine::TextAnchor::MiddleCenter);
    mark.text = "?";
    mark.outline = false;
    mark.color = engine::ColorFromHex(0x16213A);
    RectOf(mark).Stretch();
    vantrel::ShowHelpUI::Attach(button, help);
}

}  // namespace

void AddHelpControls(engine::World& world) {
    for (const auto& [name, help] : kHelpSpotsHelp) {
        engine::GameObject* spot = world.scene().Find(name);
        if (spot == nullptr) continue;
        auto& shower = spot->AddComponent<vantrel::ShowHelpUI>();
        shower.helpUI = help;
        // Both components sit on the same object, so the pointer lasts as long as its holder does.
        spot->AddComponent<vantrel::ClickHelpUI>().helpUI = &shower;
    }
    AddCounterHelp(world, "ResearchPoints", vantrel::HelpUIs::RP, true);
    AddCounterHelp(world, "Money", vantrel::HelpUIs::Money, false);
}

}  // namespace scene
