/*
 * Puts a strip of buy-count buttons at the foot of the upgrade panels listed in kShelves and hands
 * the buttons to the UIController. BuildBulkBuyToggles walks that table, finds each panel and its
 * scroll view by path, has MakeRoom shorten the list and BuildToggle fill the freed space. The
 * panels and the controller must already exist: with no controller nothing is built, and a panel
 * with no list is passed over. Every call shortens the lists and adds strips anew, so one call per
 * scene is the rule.
 */
#include "scene/BulkBuyToggles.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/BuildingPanels.h"
#include "scene/Hud.h"
#include "scene/UiKit.h"
#include "scene/UpgradeRows.h"
#include "ui/UIController.h"

namespace scene {

namespace {

using engine::Vector2;
using kit::RectOf;

constexpr float GAP = kListPadding;
constexpr float SIDE_INSET = kListPadding + 8.0f;
constexpr float SEGMENT_GAP = 12.0f;
// What the list gives up at its bottom: the toggle and a gap below it.
constexpr float ROOM = GAP + kBulkBuyToggleHeight;

struct Shelf {
    const char* building;  // the building's panel
    const char* panel;     // the upgrade panel inside it
};
// Every panel that sells levels; the hire and paint job panels sell single things.
constexpr std::array<Shelf, 7> kShelves = {{
    {kCarAndGaragePanel, "CarUpgradesPanel"},
    {kCarAndGaragePanel, "GarageUpgradesPanel"},
    {kPaintPanel, "PaintGarageUpgradesPanel"},
    {kDynoPanel, "DynoGarageUpgradesPanel"},
    {kAeroPanel, "AeroUpgradesPanel"},
    {kOfficePanel, "OfficeUpgradesPanel"},
    {kOfficePanel, "SponsorUpgradesPanel"},
}};

// Matched to BULK_BUY_MODES by index: reorder the modes and these names must follow, or a button's
// name no longer tells the mode it sets.
constexpr std::array<const char*, vantrel::BULK_BUY_MODES.size()> kSegmentNames = {
    "BulkBuyOne", "BulkBuyTen", "BulkBuyHundred", "BulkBuyMax"};

// Looks at direct children only and takes the first list found; null when there is none.
engine::ScrollView* ListIn(engine::GameObject& content) {
    for (engine::Transform* child : content.transform().children())
        if (auto* list = child->gameObject().GetComponent<engine::ScrollView>()) return list;
    return nullptr;
}

// The list ends higher; a panel that holds a single row grows by as much, so the row keeps its
// height.
void MakeRoom(engine::GameObject& panel, engine::ScrollView& list) {
    engine::RectTransform& rect = RectOf(list);
    // With the pivot in the middle, shrinking by ROOM draws both ends in by half of it. The lift
    // by that half puts the top edge back, so all the freed space lies at the bottom.
    rect.sizeDelta.y -= ROOM;
    rect.anchoredPosition.y += ROOM / 2.0f;
    engine::RectTransform& frame = RectOf(panel);
    if (frame.sizeDelta.y <= kSingleRowPanelHeight) frame.sizeDelta.y += ROOM;
}

vantrel::UIController::BulkBuyToggle BuildToggle(engine::RectTransform& content, vantrel::UIController& ui) {
    engine::RectTransform& strip =
        engine::RectTransform::Create(content.gameObject().scene(), kBulkBuyToggle, &content);
    strip.anchorMin = Vector2(0.0f, 0.0f);
    strip.anchorMax = Vector2(1.0f, 0.0f);
    strip.pivot = Vector2(0.5f, 0.0f);
    strip.anchoredPosition = Vector2(0.0f, GAP);
    // The anchors stretch the strip across the content, so the negative width is an inset:
    // SIDE_INSET is left free on each side.
    strip.sizeDelta = Vector2(-2.0f * SIDE_INSET, kBulkBuyToggleHeight);

    vantrel::UIController::BulkBuyToggle toggle{};
    const auto count = static_cast<float>(toggle.size());
    for (size_t i = 0; i < toggle.size(); ++i) {
        engine::Button& segment =
            engine::UiFactory::CreateButton(strip, kSegmentNames[i], "", engine::colors::kWhite);
        engine::UiFactory::MakeRounded(*segment.gameObject().GetComponent<engine::Image>(), 24.0f);
        // Equal shares of the strip, whatever the screen's width.
        engine::RectTransform& rect = RectOf(segment);
        // With four segments, the second one (i = 1) spans 0.25 to 0.5 of the strip.
        rect.anchorMin = Vector2(static_cast<float>(i) / count, 0.0f);
        rect.anchorMax = Vector2(static_cast<float>(i + 1) / count, 1.0f);
        rect.anchoredPosition = Vector2(0.0f);
        // Takes 6 units off each side of a share, which leaves 12 between neighbours.
        rect.sizeDelta = Vector2(-SEGMENT_GAP, 0.0f);
        for (engine::Transform* child : segment.gameObject().transform().children())
            if (auto* label = child->gameObject().GetComponent<engine::Text>()) {
                label->fontSize = 50.0f;
                label->bold = true;
                label->wrap = false;
            }
        const vantrel::BulkBuyMode mode = vantrel::BULK_BUY_MODES[i];
        // The mode is captured by value because it ends with this pass of the loop; the controller
        // is captured by reference and must outlive the buttons.
        segment.onClick.AddListener([&ui, mode] { ui.SetBulkBuyMode(mode); });
        toggle[i] = &segment;
    }
    return toggle;
}

}  // namespace

void BuildBulkBuyToggles(engine::World& world) {
    auto* ui = world.FindInstance<vantrel::UIController>();
    if (ui == nullptr) return;
    const std::string root = std::string(kHudCanvas) + "/" + kBuildingPanels + "/";
    for (const Shelf& shelf : kShelves) {
        engine::GameObject* panel = world.scene().Find(root + shelf.building + "/" + shelf.panel);
        engine::GameObject* content =
            panel != nullptr ? world.scene().Find(root + shelf.building + "/" + shelf.panel + "/Content")
                             : nullptr;
        engine::ScrollView* list = content != nullptr ? ListIn(*content) : nullptr;
        // Checked before MakeRoom, so a panel that gets no toggle keeps its layout.
        if (list == nullptr) continue;
        MakeRoom(*panel, *list);
        ui->BulkBuyToggles.push_back(BuildToggle(*content->GetComponent<engine::RectTransform>(), *ui));
    }
}

}  // namespace scene
