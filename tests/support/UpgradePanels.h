// A game part way through, for the tests and pictures of the upgrade panels: some parts, buildings
// and sponsors bought, specialists on offer, and a building's panel opened as a tap on its tab
// opens it.
#pragma once

#include <functional>
#include <iterator>

#include "economy/Building.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "ui/AnimationController.h"
#include "ui/UIController.h"

namespace testsupport {

// Levels that show every kind of row: a long list of parts, the first specialists offered, a few
// sponsors signed, the garage past its second car.
inline void PlayForAWhile() {
    vantrel::StateController& registry = *vantrel::StateController::Instance();
    const int partLevels[] = {120, 64, 33, 12, 7, 5, 3, 1};
    for (int i = 0; i < static_cast<int>(std::size(partLevels)); ++i)
        registry.AllCarParts[static_cast<size_t>(i)]->SetLevel(partLevels[i]);
    const int buildingLevels[] = {25, 4, 2, 3, 6};
    for (int i = 0; i < 5; ++i) registry.AllBuildings[static_cast<size_t>(i)]->SetLevel(buildingLevels[i]);
    const int sponsorLevels[] = {40, 12, 3};
    for (int i = 0; i < 3; ++i) registry.AllSponsors[static_cast<size_t>(i)]->SetLevel(sponsorLevels[i]);
    vantrel::MoneyController& ledger = *vantrel::MoneyController::Instance();
    ledger.SetResearchPoints(2.5e6);
    ledger.SetMoney(4.2e5);
}

// Which panel of which building: the building's panel object and the tab's toggle.
struct PanelToOpen {
    const char* name;
    engine::GameObject* vantrel::UIController::*building;
    void (vantrel::AnimationController::*toggle)();
};
inline constexpr PanelToOpen kCarParts{"car-parts", &vantrel::UIController::CarAndGaragePanel,
                                       &vantrel::AnimationController::ToggleCarUpgradesPanel};
inline constexpr PanelToOpen kGarage{"garage", &vantrel::UIController::CarAndGaragePanel,
                                     &vantrel::AnimationController::ToggleGarageUpgradesPanel};
inline constexpr PanelToOpen kOffice{"office", &vantrel::UIController::OfficePanel,
                                     &vantrel::AnimationController::ToggleOfficeUpgradesPanel};
inline constexpr PanelToOpen kHire{"hire", &vantrel::UIController::OfficePanel,
                                   &vantrel::AnimationController::ToggleHireUpgradesPanel};
inline constexpr PanelToOpen kSponsors{"sponsors", &vantrel::UIController::OfficePanel,
                                       &vantrel::AnimationController::ToggleSponsorUpgradesPanel};
inline constexpr PanelToOpen kPaintJobs{"paint-jobs", &vantrel::UIController::PaintPanel,
                                        &vantrel::AnimationController::TogglePaintCarPanel};
inline constexpr PanelToOpen kPaintGarage{"paint-garage", &vantrel::UIController::PaintPanel,
                                          &vantrel::AnimationController::TogglePaintGarageUpgradesPanel};
inline constexpr PanelToOpen kDyno{"dyno", &vantrel::UIController::DynoPanel,
                                   &vantrel::AnimationController::ToggleDynoGarageUpgradesPanel};
inline constexpr PanelToOpen kStats{"stats", &vantrel::UIController::DynoPanel,
                                    &vantrel::AnimationController::ToggleDynoStatsPanel};
inline constexpr PanelToOpen kAero{"aero", &vantrel::UIController::AeroPanel,
                                   &vantrel::AnimationController::ToggleAeroUpgradesPanel};

// The building's panel present, as entering the building makes it, and the tab's panel sliding out.
inline void OpenPanel(const PanelToOpen& panel) {
    vantrel::UIController& ui = *vantrel::UIController::Instance();
    (ui.*panel.building)->SetActive(true);
    (vantrel::AnimationController::Instance()->*panel.toggle)();
}

}  // namespace testsupport
