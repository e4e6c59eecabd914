// The rows inside the building panels: a scrolling list of the nineteen car parts, one row per
// building, the thirty-six specialists with the placeholder shown while none is offered, the
// twenty sponsors and the ten paint jobs. Each row's widgets are handed to UIController, which
// fills them; the buttons buy through it and the registry.
#pragma once

#include "economy/Constants.h"

namespace engine {
class RectTransform;
}

namespace vantrel {
class UIController;
}

namespace scene {

// Canvas units. A row is 100 px tall on a 540x960 phone, its buy button 150x75 px, its help
// button 48 px: every control is a thumb's size.
inline constexpr float kUpgradeRowHeight = 200.0f;
inline constexpr float kStaffRowHeight = 160.0f;
inline constexpr float kRowSpacing = 14.0f;
inline constexpr float kListPadding = 16.0f;
// A panel that holds one building's row.
inline constexpr float kSingleRowPanelHeight = kUpgradeRowHeight + 2.0f * kListPadding;

// Names of the lists, for tests: "CarUpgradesPanel/Content/CarPartsList".
inline constexpr const char* kCarPartsList = "CarPartsList";
inline constexpr const char* kStaffList = "StaffList";
inline constexpr const char* kSponsorsList = "SponsorsList";
inline constexpr const char* kPaintJobsList = "PaintJobsList";
inline constexpr const char* kHelpButton = "HelpButton";

void BuildPartRows(engine::RectTransform& content, vantrel::UIController& ui);
void BuildBuildingRow(engine::RectTransform& content, vantrel::UIController& ui, vantrel::Buildings building);
void BuildStaffRows(engine::RectTransform& content, vantrel::UIController& ui);
void BuildSponsorRows(engine::RectTransform& content, vantrel::UIController& ui);
void BuildPaintJobRows(engine::RectTransform& content, vantrel::UIController& ui);

}  // namespace scene
