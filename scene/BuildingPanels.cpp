/*
 * Builds the tab rows and sliding upgrade panels of the five buildings and hands their addresses
 * to the two controllers. A table of Tab entries describes a building; BuildingPanel turns it into
 * panels first and then a row of buttons, storing the results through pointers to members of the
 * AnimationController. The rows inside a panel come from the tab's Fill, which runs once while the
 * panel is built. After that the code here only forwards clicks: a button calls its toggle on the
 * controller, which holds the animators and both looks of the button.
 */
#include "scene/BuildingPanels.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/UiKit.h"
#include "scene/UpgradeRows.h"
#include "ui/AnimationController.h"
#include "ui/UIController.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using kit::RectOf;
using Controller = vantrel::AnimationController;

// Canvas units: the tab row along the bottom edge (its buttons 70 px tall at 540x960) and the
// upgrade panel above it, which slides below the screen's edge when in. Slid in, its top ends below
// the canvas's foot by more than the strip a banner keeps under the canvas (about 100 units) and the
// tall screen's margin, so that none of it shows, or takes a touch, through the banner.
constexpr float TAB_ROW_HEIGHT = 170.0f;
constexpr float TAB_HEIGHT = 140.0f;
constexpr float TAB_MARGIN = 12.0f;
constexpr float PANEL_HEIGHT = 1000.0f;
constexpr float PANEL_SIDE_MARGIN = 20.0f;
constexpr float PANEL_GAP = 10.0f;
// The drop is sized for the tallest panel: 1000 + 170 + 400 = 1570. A panel rests with its foot at
// 170 + 10 = 180, so a full-height one has its top at 1180 and, dropped, at -390. Lower panels end
// deeper still; a tab taller than PANEL_HEIGHT eats into that 390.
constexpr float HIDDEN_DROP = PANEL_HEIGHT + TAB_ROW_HEIGHT + 400.0f;

const Color kRowColour{0.05f, 0.07f, 0.12f, 0.8f};
const Color kPanelColour{0.09f, 0.13f, 0.23f, 0.94f};
const unsigned kTabNormal = 0x2B3A5C;
// Not a tint for the moment of touch: it fills a separate button that takes the normal one's
// place.
const unsigned kTabPressed = 0xFFB020;

// What fills a panel's content area; empty for a panel another part of the HUD fills.
using Fill = std::function<void(engine::RectTransform& content)>;

// One tab: what its two looks are called in AnimationController, its glyph, its toggle, and the
// panel's height and rows.
struct Tab {
    // The stem for two object names: "CarUpgrades" gives "CarUpgradesPanel" and "CarUpgradesTab".
    const char* name;        // the panel's name without "Panel": "CarUpgrades"
    const char* buttonName;  // the buttons' names without "Normal"/"Pressed": "CarUpgradesButton"
    const char* glyph;
    engine::Animator* Controller::*animator;
    // The entries are filled by position, and this member has the same type as the next, so a
    // swapped pair still compiles and would start with the wrong look showing.
    engine::GameObject* Controller::*normal;
    engine::GameObject* Controller::*pressed;
    void (Controller::*toggle)();
    float height = PANEL_HEIGHT;
    Fill fill;
};

engine::Button& TabButton(engine::RectTransform& slot, const std::string& name, const char* glyph,
                          unsigned colour, Color labelColour, Controller& animations,
                          void (Controller::*toggle)()) {
    engine::Button& button = engine::UiFactory::CreateButton(slot, name, glyph, ColorFromHex(colour));
    // Both looks of a tab stretch over the same slot, so swapping them moves nothing on the
    // screen.
    RectOf(button).Stretch();
    // The glyph is a text object directly under the button; children without a Text are passed
    // over.
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* label = child->gameObject().GetComponent<engine::Text>()) {
            label->fontSize = 72.0f;
            label->bold = true;
            label->color = labelColour;
        }
    // The controller is held by reference and must outlive the button's clicks; the toggle is
    // copied, since the parameter is gone once this function returns.
    button.onClick.AddListener([&animations, toggle] { (animations.*toggle)(); });
    return button;
}

// The upgrade panel a tab slides out: a rounded frame above the tab row, its content area filled
// with the tab's rows.
engine::Animator& UpgradePanel(engine::RectTransform& building, const std::string& name, const Tab& tab) {
    engine::Image& panel = engine::UiFactory::CreateImage(building, name, kPanelColour);
    engine::UiFactory::MakeRounded(panel, 36.0f);
    engine::RectTransform& rect = RectOf(panel);
    // Anchored to both sides and the bottom edge, with the pivot at its foot: the position's y is
    // the panel's lower edge, the width is the parent's less 40 units, and the height is the tab's
    // own, growing upwards.
    rect.anchorMin = Vector2(0.0f, 0.0f);
    rect.anchorMax = Vector2(1.0f, 0.0f);
    rect.pivot = Vector2(0.5f, 0.0f);
    rect.anchoredPosition = Vector2(0.0f, TAB_ROW_HEIGHT + PANEL_GAP);
    rect.sizeDelta = Vector2(-2.0f * PANEL_SIDE_MARGIN, tab.height);
    engine::RectTransform& content =
        engine::RectTransform::Create(building.gameObject().scene(), "Content", &rect);
    content.Stretch();
    // Calling an empty std::function throws, so a tab without a Fill must skip this and keep a
    // bare content area.
    if (tab.fill) tab.fill(content);
    // The animator comes after the placing above, because it takes the position it finds on waking
    // as its resting place.
    auto& animator = panel.gameObject().AddComponent<engine::Animator>();
    animator.Map("isHidden", engine::UiPose{Vector2(0.0f, -HIDDEN_DROP), 1.0f, 1.0f});
    return animator;
}

engine::GameObject& BuildingPanel(engine::RectTransform& root, const char* name, const std::vector<Tab>& tabs,
                                  Controller& animations) {
    engine::RectTransform& building = engine::RectTransform::Create(root.gameObject().scene(), name, &root);
    building.Stretch();
    // The member pointer is read from the tab first and then applied to the controller:
    // animations.*(tab.animator).
    for (const Tab& tab : tabs)
        animations.*tab.animator = &UpgradePanel(building, std::string(tab.name) + "Panel", tab);

    engine::Image& row = engine::UiFactory::CreateImage(building, "Tabs", kRowColour);
    RectOf(row).anchorMin = Vector2(0.0f, 0.0f);
    RectOf(row).anchorMax = Vector2(1.0f, 0.0f);
    RectOf(row).pivot = Vector2(0.5f, 0.0f);
    RectOf(row).sizeDelta = Vector2(0.0f, TAB_ROW_HEIGHT);
    // A float, so that the shares below are not whole-number divisions, which would give 0 for
    // every left edge.
    const auto count = static_cast<float>(tabs.size());
    for (size_t i = 0; i < tabs.size(); ++i) {
        const Tab& tab = tabs[i];
        // Equal shares of the row, whatever the screen's width.
        engine::RectTransform& slot = engine::RectTransform::Create(
            building.gameObject().scene(), std::string(tab.name) + "Tab", &RectOf(row));
        // With three tabs the slots run 0 to 1/3, 1/3 to 2/3 and 2/3 to 1. On a canvas 1080 units
        // wide that is 360 each, less a margin of 12 on either side, leaving 336 for the button.
        slot.anchorMin = Vector2(static_cast<float>(i) / count, 0.5f);
        slot.anchorMax = Vector2(static_cast<float>(i + 1) / count, 0.5f);
        slot.sizeDelta = Vector2(-2.0f * TAB_MARGIN, TAB_HEIGHT);
        animations.*tab.normal = &TabButton(slot, std::string(tab.buttonName) + "Normal", tab.glyph,
                                            kTabNormal, engine::colors::kWhite, animations, tab.toggle)
                                      .gameObject();
        engine::GameObject& pressed = TabButton(slot, std::string(tab.buttonName) + "Pressed", tab.glyph,
                                                kTabPressed, ColorFromHex(0x16213A), animations, tab.toggle)
                                          .gameObject();
        // Exactly one look starts active; both carry the same toggle, so a tap works whichever is
        // showing.
        pressed.SetActive(false);
        animations.*tab.pressed = &pressed;
    }
    return building.gameObject();
}

}  // namespace

// Run once per HUD: a second call would build another set of objects and point the controllers'
// fields at it, leaving the first set in place.
void BuildBuildingPanels(engine::RectTransform& hud, vantrel::UIController& ui, Controller& animations) {
    using C = Controller;
    using vantrel::Buildings;
    // The panels share one content area, which a tall screen lifts off its bottom edge.
    engine::RectTransform& root =
        engine::RectTransform::Create(hud.gameObject().scene(), kBuildingPanels, &hud);
    root.Stretch();
    ui.contentRectTransform = &root;
    // Makes a Fill for a building's own upgrade row. The building is captured by value because the
    // returned function outlives this call's parameter.
    const auto building = [&ui](Buildings type) {
        return [&ui, type](engine::RectTransform& content) { BuildBuildingRow(content, ui, type); };
    };
    const auto rows = [&ui](void (*build)(engine::RectTransform&, vantrel::UIController&)) {
        // The builder's address is copied for the same reason, while ui stays a reference.
        return [&ui, build](engine::RectTransform& content) { build(content, ui); };
    };
    // The order of the entries is the order of the tabs from left to right.
    ui.CarAndGaragePanel =
        &BuildingPanel(root, kCarAndGaragePanel,
                       {{"CarUpgrades", "CarUpgradesButton", "\u2699", &C::CarUpgradesPanelAnimator,
                         &C::CarUpgradesButtonNormal, &C::CarUpgradesButtonPressed,
                         &C::ToggleCarUpgradesPanel, PANEL_HEIGHT, rows(BuildPartRows)},
                        {"GarageUpgrades", "GarageUpgradesButton", "\u2302", &C::GarageUpgradesPanelAnimator,
                         &C::GarageUpgradesButtonNormal, &C::GarageUpgradesButtonPressed,
                         &C::ToggleGarageUpgradesPanel, kSingleRowPanelHeight, building(Buildings::Garage)}},
                       animations);
    ui.PaintPanel = &BuildingPanel(
        root, kPaintPanel,
        {{"PaintGarageUpgrades", "PaintGarageButton", "\u2302", &C::PaintGarageUpgradesPanelAnimator,
          &C::PaintGarageButtonNormal, &C::PaintGarageButtonPressed, &C::TogglePaintGarageUpgradesPanel,
          kSingleRowPanelHeight, building(Buildings::Paint)},
         {"PaintCar", "PaintCarButton", "\u270E", &C::PaintCarPanelAnimator, &C::PaintCarButtonNormal,
          &C::PaintCarButtonPressed, &C::TogglePaintCarPanel, PANEL_HEIGHT, rows(BuildPaintJobRows)}},
        animations);
    // The Stats tab passes an empty Fill, so its panel gets a frame, an animator and an empty
    // "Content" only.
    ui.DynoPanel =
        &BuildingPanel(root, kDynoPanel,
                       {{"DynoGarageUpgrades", "DynoButton", "\u2302", &C::DynoGarageUpgradesPanelAnimator,
                         &C::DynoButtonNormal, &C::DynoButtonPressed, &C::ToggleDynoGarageUpgradesPanel,
                         kSingleRowPanelHeight, building(Buildings::Dyno)},
                        {"Stats", "StatsButton", "\u2261", &C::StatsPanelAniamtor, &C::StatsButtonNormal,
                         &C::StatsButtonPressed, &C::ToggleDynoStatsPanel, PANEL_HEIGHT, Fill()}},
                       animations);
    // A single tab takes the whole row: its slot runs from 0 to 1.
    ui.AeroPanel = &BuildingPanel(root, kAeroPanel,
                                  {{"AeroUpgrades", "AeroButton", "\u2302", &C::AeroUpgradesPanelAnimator,
                                    &C::AeroButtonNormal, &C::AeroButtonPressed, &C::ToggleAeroUpgradesPanel,
                                    kSingleRowPanelHeight, building(Buildings::Aero)}},
                                  animations);
    ui.OfficePanel = &BuildingPanel(
        root, kOfficePanel,
        {{"OfficeUpgrades", "OfficeButton", "\u2302", &C::OfficeUpgradesPanelAnimator, &C::OfficeButtonNormal,
          &C::OfficeButtonPressed, &C::ToggleOfficeUpgradesPanel, kSingleRowPanelHeight,
          building(Buildings::Office)},
         {"HireUpgrades", "HireButton", "\u263A", &C::HireUpgradesPanelAnimator, &C::HireButtonNormal,
          &C::HireButtonPressed, &C::ToggleHireUpgradesPanel, PANEL_HEIGHT, rows(BuildStaffRows)},
         {"SponsorUpgrades", "SponsorsButton", "$", &C::SponsorUpgradesPanelAnimator,
          &C::SponsorsButtonNormal, &C::SponsorsButtonPressed, &C::ToggleSponsorUpgradesPanel, PANEL_HEIGHT,
          rows(BuildSponsorRows)}},
        animations);
}

}  // namespace scene
