// The upgrade rows of UIController: their refreshes on the economy's events, the staggered part
// refresh, and the buy buttons' affordability routine.
#include <string>

#include "economy/BulkBuy.h"
#include "economy/DynoBuilding.h"
#include "economy/Extensions.h"
#include "economy/GarageBuilding.h"
#include "economy/ItemLookup.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "engine/core/GameObject.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "services/LanguageController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

// Only a changed text is assigned. The refreshes below run often and for rows whose figures mostly
// stand still, so this keeps unchanged texts from being touched.
void SetText(engine::Text* text, std::string value) {
    if (text != nullptr && text->text != value) text->text = std::move(value);
}

// The object's own switch is compared, not its state in the hierarchy. A row that is on under a
// closed panel would otherwise look hidden and be switched on again at each refresh.
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button != nullptr && button->interactable() != interactable) button->SetInteractable(interactable);
}

// A missing picture leaves the one the row shows.
void LoadIcon(engine::Image* image, const std::string& path) {
    // Tested before the load, so no picture is fetched for a row that has nowhere to show it.
    if (image == nullptr) return;
    if (std::shared_ptr<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>(path))
        image->sprite = std::move(sprite);
}

// These three parts have a picture for each year and paint job; PartIconPath adds both folders for
// them.
bool IsPaintedPart(Parts type) {
    return type == Parts::Aerodynamics || type == Parts::FrontWing || type == Parts::RearWing;
}

// The first and second specialist of a part share its index in the two halves of the ID order.
constexpr int STAFFED_PARTS = Constants::PEOPLE_COUNT / 2;

// Gives nullptr when nobody has the ID, and the callers in this file check for that.
Person* PersonWithID(const StateController& registry, int id) {
    return FirstWith(registry.AllPeople, &Person::ID, id);
}

}  // namespace

// In the first frames each refresh may load its icon. Later an icon is loaded only when the next
// level is a threshold, so a row starting between two thresholds gets its picture during this time
// or not until it comes near the next one.
bool UIController::IconsWarmingUp() const { return world().time().frameCount < ICON_WARM_UP_FRAMES; }

// Refreshes the part, building and sponsor rows within one frame, unlike UpdateEverything, which
// spreads the parts over several. SetBulkBuyMode relies on this to bring the figures in line with
// a new mode at once.
void UIController::UpdatePartBuildingSponsor() {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr) return;
    // Each call also goes over the visibility of the part rows and has the ledger work out its
    // rate again, so this loop does much more than write one row per part.
    for (const Part* part : registry->AllCarParts) OnPartLevelChanged(part->Type);
    RefreshBuildingRows();
    for (const Sponsor* sponsor : registry->AllSponsors) OnSponsorBought(sponsor->ID);
}

// By row rather than by the registry's array, so that the row of a building it lacks is hidden.
void UIController::RefreshBuildingRows() {
    for (size_t i = 0; i < BuildingRows.size(); ++i) OnBuildingLevelChanged(static_cast<Buildings>(i));
}

// The names, buildings, sponsors and staff costs are done when this returns; the part rows follow
// over the next frames. Paint prices are not included, as FillPaintCosts writes those.
void UIController::UpdateEverything() {
    UpdateRowNames();
    UpdateParts();
    if (const StateController* registry = StateController::Instance()) {
        RefreshBuildingRows();
        for (const Sponsor* sponsor : registry->AllSponsors) OnSponsorBought(sponsor->ID);
    }
    FillPeopleCosts();
}

// A pass still under way is stopped before a new one begins at the first part, so two passes never
// write the rows side by side.
void UIController::UpdateParts() {
    StopRoutine(updatePartsCoroutine);
    updatePartsCoroutine = StartRoutine(UpdatePartsInNextFrames());
}

// One part is refreshed per frame, which spreads the work of texts and icons instead of putting it
// all into one frame.
engine::Routine UIController::UpdatePartsInNextFrames() {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr || registry->AllCarParts.empty()) co_return;
    // By index: the array is the registry's and may be refilled by a load while this runs.
    for (size_t i = 0; i < registry->AllCarParts.size(); ++i) {
        // The size is read again before each step, so an array that has become shorter ends the
        // loop. The registry pointer itself is kept across the frames and has to stay valid
        // meanwhile.
        OnPartLevelChanged(registry->AllCarParts[i]->Type);
        co_await engine::NextFrame();
    }
}

// Works in two steps: the visibility of the part rows and the staff hint first, then the figures
// and staff rows of the one part given. The ledger's rate is recalculated at the end in either
// case.
void UIController::OnPartLevelChanged(Parts part) {
    const StateController* registry = StateController::Instance();
    if (registry != nullptr) {
        // Each row is checked, not only the changed part's, so a level that brings out another
        // part shows its row at once. A row whose part is missing is hidden.
        for (size_t i = 0; i < PartRows.size(); ++i) {
            const Part* item = FirstWith(registry->AllCarParts, &Part::Type, static_cast<Parts>(i));
            SetActive(PartRows[i].row, item != nullptr && item->IsVisible());
        }
        if (StatsController* stats = StatsController::Instance()) stats->SetUIElementsActive();

        // One visible person is enough to hide the hint; with an empty list it is shown.
        bool anyoneVisible = false;
        for (const Person* person : registry->AllPeople) anyoneVisible = anyoneVisible || person->IsVisible();
        SetActive(NoOneToShow, !anyoneVisible);

        // A negative number turns into a huge index here and fails the size check below, so it
        // finds no part, just like one that is too high.
        const auto index = static_cast<size_t>(part);
        const Part* item =
            index < PartRows.size() ? FirstWith(registry->AllCarParts, &Part::Type, part) : nullptr;
        if (item != nullptr) {
            UpdateCarUI(*item, PartRows[index]);
            // Parts at or beyond half the number of people have no specialists, and for them the
            // two staff rows are left out.
            if (static_cast<int>(index) < STAFFED_PARTS) {
                for (int second = 0; second < 2; ++second) {
                    // The second specialist's ID lies half the list further on: with 16 people,
                    // part 3 would have the IDs 3 and 11.
                    const int id = static_cast<int>(index) + second * STAFFED_PARTS;
                    const Person* person = PersonWithID(*registry, id);
                    SetActive(StaffRows[static_cast<size_t>(id)].row,
                              person != nullptr && person->IsVisible());
                }
            }
        }
    }
    // Also for a number no part has: the ledger's rate must never lag a level.
    if (MoneyController* ledger = MoneyController::Instance()) ledger->RecalculateRPPS();
}

// Writes the figures for a single level, lets ShowBulkQuote replace the cost and the gain, and
// then looks whether the icon has to change.
void UIController::UpdateCarUI(const Part& part, const PartRow& row) {
    const LanguageController* language = LanguageController::Instance();
    if (language == nullptr) return;
    const engine::Localization& texts = world().localization();
    SetText(row.lvlText, texts.Format(language->UPGRADEPANELS_LVL, part.Level()));
    SetText(row.costText,
            texts.Format(language->INGAME_COST, Extensions::ToGoodString(part.CurrentCost(), true)));
    SetText(row.currentRPPSText, texts.Format(language->UPGRADEPANELS_CURRENT_PS,
                                              Extensions::ToGoodString(part.CurrentRPPS(), true)));
    SetText(row.addRPPSText,
            texts.Format(language->UPGRADEPANELS_ADD, Extensions::ToGoodString(part.SingleRPPS(), true)));
    // Must follow the texts above. If it came earlier, they would overwrite the bulk figures with
    // those of one level.
    ShowBulkQuote(part, row);

    const StateController* registry = StateController::Instance();
    const bool painting = registry != nullptr && registry->paintingCar;
    // The row shows what the next purchase leads to, so a part at level 9 is tested and pictured
    // as level 10.
    const int next = part.Level() + 1;
    // The icon previews the next upgrade's look, so it changes only where that look does.
    if (!IconsWarmingUp() && !part.IsThreshold(next) && !painting) return;
    // Without a game the path is built for 2016, and without a registry for paint job 0, so an
    // icon can still be asked for.
    const GameController* game = GameController::Instance();
    const int year = game != nullptr ? game->year : 2016;
    const int paintJob = registry != nullptr ? registry->paintJobNumber : 0;
    LoadIcon(row.image, PartIconPath(part.ResourcesName, part.GetModelNumber(next), year, paintJob,
                                     IsPaintedPart(part.Type)));
}

// The year and paint job count only for painted parts. After the two constant folders, a name
// "Wing" with model 3, year 2016 and paint job 2 gives "2016/2/Wing 3", and unpainted just "Wing
// 3".
std::string UIController::PartIconPath(std::string_view resourcesName, int model, int year, int paintJob,
                                       bool painted) {
    std::string path = std::string(Constants::TEXTURES_PATH) + std::string(Constants::CARPARTS_TEXTURES_PATH);
    if (painted) path += std::to_string(year) + "/" + std::to_string(paintJob) + "/";
    return path + std::string(resourcesName) + " " + std::to_string(model);
}

// Finds the row and the building of that type, writes the bonus texts in the form the type needs
// and leaves level, cost and icon to UpdateBuildingUI.
void UIController::OnBuildingLevelChanged(Buildings building) {
    const StateController* registry = StateController::Instance();
    const LanguageController* language = LanguageController::Instance();
    if (registry == nullptr || language == nullptr) return;
    const auto index = static_cast<size_t>(building);
    // One comparison is enough, since a negative value has become a huge index by the cast.
    if (index >= BuildingRows.size()) return;
    const BuildingRow& row = BuildingRows[index];
    const Building* item = FirstWith(registry->AllBuildings, &Building::Type, building);
    // The row follows the registry: it is hidden when the building is missing and comes back when
    // a later refresh finds it.
    SetActive(row.row, item != nullptr);
    if (item == nullptr) return;

    const engine::Localization& texts = world().localization();
    const auto current = [&](double multiplier, const std::string& per) {
        return texts.Format(language->UPGRADEPANELS_CURRENT_BONUS,
                            Extensions::BonusToPercentString(multiplier, false), per);
    };
    const auto next = [&](const std::string& format, double step) {
        return texts.Format(format, Extensions::BonusToPercentString(step, true));
    };
    switch (building) {
        case Buildings::Garage:
            // The garage's texts have a method of their own because a change of the paint garage
            // must rewrite them too.
            UpdateGarageUI();
            break;
        case Buildings::Paint: {
            // The casts in this switch are unchecked. They hold only as long as each building's
            // Type matches its class, so a new building class must keep the two in step.
            const auto& paint = static_cast<const PaintGarageBonusBuilding&>(*item);
            SetText(row.currentText, current(paint.multiplier(), language->UPGRADEPANELS_PER_TAP));
            SetText(row.nextText, next(language->UPGRADEPANELS_NEXT_BONUS_PER_TAP, paint.NextMultiplier()));
            // Comes after nextText on purpose: in a bulk mode the quote inside this call replaces
            // that text, and in the opposite order the single step would win. The same goes for
            // the cases below.
            UpdateBuildingUI(*item, row);
            // The paint garage's bonus is part of every tap's earnings.
            if (registry->Garage != nullptr) registry->Garage->RecalculateCurrencyEarnings();
            // Runs after the recalculation so that the garage's row shows the new earnings per
            // tap.
            UpdateGarageUI();
            break;
        }
        case Buildings::Dyno: {
            const auto& dyno = static_cast<const DynoBuilding&>(*item);
            SetText(row.currentText, current(dyno.Multiplier(), language->UPGRADEPANELS_PER_SEC));
            SetText(row.nextText, next(language->UPGRADEPANELS_NEXT_BONUS_PER_SEC, dyno.NextMultiplier()));
            UpdateBuildingUI(*item, row);
            break;
        }
        case Buildings::Aero: {
            const auto& tunnel = static_cast<const WindTunnelBonusBuilding&>(*item);
            SetText(row.currentText, current(tunnel.multiplier(), language->UPGRADEPANELS_PER_SEC));
            SetText(row.nextText, next(language->UPGRADEPANELS_NEXT_BONUS_PER_SEC, tunnel.NextMultiplier()));
            UpdateBuildingUI(*item, row);
            break;
        }
        case Buildings::Office: {
            // The office bonus is written as a plain number rather than a percentage.
            const auto& office = static_cast<const OfficeBuilding&>(*item);
            SetText(row.currentText,
                    texts.Format(language->OFFICE_UPGRADE_CURRENT_BONUS, office.CurrentBonus()));
            // A single office level is announced as a step of 1; in the other modes the quote
            // replaces this text.
            SetText(row.nextText, texts.Format(language->OFFICE_UPGRADE_ADD_BONUS, 1));
            UpdateBuildingUI(*item, row);
            break;
        }
    }
}

// Looks the garage up itself, since it is also called for the paint garage, where the item at hand
// is another building.
void UIController::UpdateGarageUI() {
    const StateController* registry = StateController::Instance();
    const LanguageController* language = LanguageController::Instance();
    const Building* item =
        registry != nullptr ? FirstWith(registry->AllBuildings, &Building::Type, Buildings::Garage) : nullptr;
    if (item == nullptr || language == nullptr) return;
    const auto& garage = static_cast<const GarageBuilding&>(*item);
    const BuildingRow& row = BuildingRows[static_cast<size_t>(Buildings::Garage)];
    const engine::Localization& texts = world().localization();
    // The garage shows amounts per tap, where the bonus buildings show percentages.
    SetText(row.currentText, texts.Format(language->UPGRADEPANELS_CURRENT_PT,
                                          Extensions::ToGoodString(garage.CurrentRPPT, true)));
    SetText(row.nextText,
            texts.Format(language->UPGRADEPANELS_ADD, Extensions::ToGoodString(garage.SingleRPPT(), true)));
    // Last, because the quote for a bulk mode overwrites nextText.
    UpdateBuildingUI(garage, row);
}

// The part common to the building rows: level, cost, bulk quote and icon. Callers write
// currentText and nextText beforehand, and the quote may then replace nextText.
void UIController::UpdateBuildingUI(const Building& building, const BuildingRow& row) {
    const LanguageController* language = LanguageController::Instance();
    if (language == nullptr) return;
    const engine::Localization& texts = world().localization();
    SetText(row.lvlText, texts.Format(language->UPGRADEPANELS_LVL, building.Level()));
    SetText(row.costText,
            texts.Format(language->INGAME_COST, Extensions::ToGoodString(building.CurrentCost(), true)));
    ShowBulkQuote(building, row);
    const int next = building.Level() + 1;
    // A repaint does not matter here, as building pictures depend on the model alone.
    if (!IconsWarmingUp() && !building.IsThreshold(next)) return;
    LoadIcon(row.image, BuildingIconPath(building.ResourcesName, building.GetModelNumber(next)));
}

// No year or paint folder is added: a name "Hall" with model 2 ends in "Hall 2" after the two
// constant folders.
std::string UIController::BuildingIconPath(std::string_view resourcesName, int model) {
    return std::string(Constants::TEXTURES_PATH) + std::string(Constants::BUILDINGS_TEXTURES_PATH) +
           std::string(resourcesName) + " " + std::to_string(model);
}

// The visibility of the sponsor rows is renewed first, then the figures of the one sponsor given,
// so a purchase can bring out further rows while only its own texts are written.
void UIController::OnSponsorBought(int id) {
    const StateController* registry = StateController::Instance();
    const LanguageController* language = LanguageController::Instance();
    if (registry == nullptr || language == nullptr) return;
    for (size_t i = 0; i < S.size(); ++i) {
        const Sponsor* sponsor = FirstWith(registry->AllSponsors, &Sponsor::ID, static_cast<int>(i));
        SetActive(S[i].row, sponsor != nullptr && sponsor->IsVisible());
    }
    if (StatsController* stats = StatsController::Instance()) stats->SetSponsorUIActive();

    const Sponsor* sponsor = FirstWith(registry->AllSponsors, &Sponsor::ID, id);
    // Checked only now, so even an ID no sponsor has still renews the visibility above. The test
    // for a negative ID has to come before the cast used as the index.
    if (sponsor == nullptr || id < 0 || static_cast<size_t>(id) >= S.size()) return;
    const SponsorRow& row = S[static_cast<size_t>(id)];
    const engine::Localization& texts = world().localization();
    SetText(row.lvlText, texts.Format(language->UPGRADEPANELS_LVL, sponsor->Level()));
    SetText(row.costText,
            texts.Format(language->INGAME_COST, Extensions::ToGoodString(sponsor->CurrentCost(), true)));
    SetText(row.currentMPSText, texts.Format(language->UPGRADEPANELS_CURRENT_PS,
                                             Extensions::ToGoodString(sponsor->CurrentMPS(), true)));
    SetText(row.addMPSText,
            texts.Format(language->UPGRADEPANELS_ADD, Extensions::ToGoodString(sponsor->SingleMPS(), true)));
    // After the single-level texts, so that the bulk figures are the ones left standing.
    ShowBulkQuote(*sponsor, row);
}

// A row without a person is hidden here, but one with a person is not shown: that is up to
// OnPartLevelChanged, which asks whether the person is visible.
void UIController::FillPeopleCosts() {
    const StateController* registry = StateController::Instance();
    const LanguageController* language = LanguageController::Instance();
    if (registry == nullptr || language == nullptr) return;
    for (size_t id = 0; id < StaffRows.size(); ++id) {
        const Person* person = PersonWithID(*registry, static_cast<int>(id));
        if (person == nullptr) {
            SetActive(StaffRows[id].row, false);
            continue;
        }
        SetText(StaffRows[id].cost,
                world().localization().Format(language->INGAME_COST,
                                              Extensions::ToGoodString(person->CurrentCost(), true)));
    }
}

void UIController::FillPaintCosts() {
    // The game is not used here directly, but it must exist before prices that depend on the year
    // are asked for.
    const StateController* registry = StateController::Instance();
    // The prices carry the year's multiplier.
    if (registry == nullptr || GameController::Instance() == nullptr) return;
    for (size_t i = 0; i < PaintCarPriceTexts.size(); ++i)
        SetText(PaintCarPriceTexts[i],
                Extensions::ToGoodString(registry->GetPaintCost(static_cast<int>(i)), true));
}

// The names the rows carry are texts of the player's language too.
void UIController::UpdateRowNames() {
    const LanguageController* language = LanguageController::Instance();
    if (language == nullptr) return;
    // Part, building and sponsor names go by the row's position and need no registry. Only the
    // staff rows have to find their person first.
    for (size_t i = 0; i < PartRows.size(); ++i)
        SetText(PartRows[i].nameText, language->GetPartString(static_cast<Parts>(i)));
    for (size_t i = 0; i < BuildingRows.size(); ++i)
        SetText(BuildingRows[i].nameText, language->GetBuildingString(static_cast<Buildings>(i)));
    const StateController* registry = StateController::Instance();
    for (size_t id = 0; id < StaffRows.size(); ++id) {
        const Person* person = registry != nullptr ? PersonWithID(*registry, static_cast<int>(id)) : nullptr;
        if (person == nullptr) continue;
        // A staff row carries the name of the part its person upgrades, not a name of the person.
        SetText(StaffRows[id].nameText, language->GetPartString(person->PartToUpgrade));
    }
    for (size_t i = 0; i < S.size(); ++i)
        SetText(S[i].nameText, language->GetSponsorString(static_cast<int>(i)));
    SetText(NoOneToShowText, language->TUTORIAL_HIRE_DESCRIPTION);
    // The toggles' labels are in the player's language too, so they are renewed together with the
    // names.
    FillBulkBuyLabels();
}

// The number is a Parts value. In mode One, or when no part has it, the registry's single-level
// call gets the request; otherwise the quote decides the count, and the game is saved after
// buying.
void UIController::AddPartLevel(int partNo) {
    StateController* registry = StateController::Instance();
    if (registry == nullptr) return;
    const Part* part = FirstWith(registry->AllCarParts, &Part::Type, static_cast<Parts>(partNo));
    if (bulkBuyMode == BulkBuyMode::One || part == nullptr) {
        registry->AddPartLevel(static_cast<Parts>(partNo));
        return;
    }
    const BulkQuote quote = BulkBuy::Quote(*part, bulkBuyMode);
    // A quote that cannot be paid ends here, before any level is added and before the save. This
    // also covers a press that arrives after the balance has dropped but before the button was
    // disabled.
    if (!quote.affordable) return;
    registry->AddPartLevels(part->Type, quote.levels);
    SaveAfterBulkPurchase();
}

// Follows the same path as AddPartLevel, with the building's own quote.
void UIController::AddBuildingLevel(int buildingNo) {
    StateController* registry = StateController::Instance();
    if (registry == nullptr) return;
    const Building* building =
        FirstWith(registry->AllBuildings, &Building::Type, static_cast<Buildings>(buildingNo));
    if (bulkBuyMode == BulkBuyMode::One || building == nullptr) {
        registry->AddBuildingLevel(static_cast<Buildings>(buildingNo));
        return;
    }
    const BulkQuote quote = BulkBuy::Quote(*building, bulkBuyMode);
    if (!quote.affordable) return;
    registry->AddBuildingLevels(building->Type, quote.levels);
    SaveAfterBulkPurchase();
}

// Runs without end: the first pass comes at once and the next ones after BUTTONS_INTERVAL each. A
// change of balance can therefore take that long to reach the buttons.
engine::Routine UIController::UpdateButtonsInteractable() {
    for (;;) {
        UpdateButtonsOnce();
        co_await engine::WaitSeconds(BUTTONS_INTERVAL);
    }
}

// Sets each buy button by what the player can pay at this moment. Rows on closed panels are passed
// over, so their buttons may be out of date until a pass finds the panel open.
void UIController::UpdateButtonsOnce() {
    // Stands before the check for registry and ledger, so the frame rate is shown without them. A
    // frame of 0.02 seconds gives 50; one of 0 seconds is left out to avoid dividing by zero.
    if (AdminMode && AdminFPSText != nullptr && world().time().deltaTime > 0.0f)
        SetText(AdminFPSText, Extensions::ToFixedString(1.0f / world().time().deltaTime, 2));
    const StateController* registry = StateController::Instance();
    const MoneyController* ledger = MoneyController::Instance();
    // RowAffordable uses the ledger without checking it, so this return must stay ahead of the
    // calls below.
    if (registry == nullptr || ledger == nullptr) return;
    const auto active = [](const engine::GameObject* panel) {
        return panel != nullptr && panel->activeInHierarchy();
    };
    // A building the registry lacks gets a disabled button.
    const auto building = [&](Buildings type) {
        const Building* item = FirstWith(registry->AllBuildings, &Building::Type, type);
        SetInteractable(BuildingRows[static_cast<size_t>(type)].button,
                        item != nullptr && RowAffordable(*item));
    };

    if (active(CarAndGaragePanel)) {
        for (size_t i = 0; i < PartRows.size(); ++i) {
            const Part* part = FirstWith(registry->AllCarParts, &Part::Type, static_cast<Parts>(i));
            SetInteractable(PartRows[i].button, part != nullptr && RowAffordable(*part));
        }
        building(Buildings::Garage);
    }
    if (active(PaintPanel)) {
        building(Buildings::Paint);
        // Asked only while a game exists, as with the paint prices.
        if (GameController::Instance() != nullptr)
            SetInteractable(PaintCarButton, registry->CheckIfPaintAvaliable());
    }
    if (active(DynoPanel)) building(Buildings::Dyno);
    if (active(AeroPanel)) building(Buildings::Aero);
    if (active(OfficePanel)) {
        building(Buildings::Office);
        for (size_t id = 0; id < StaffRows.size(); ++id) {
            // People are not touched by the bulk mode: CanBeBought is asked directly, without
            // RowAffordable.
            const Person* person = PersonWithID(*registry, static_cast<int>(id));
            SetInteractable(StaffRows[id].button, person != nullptr && person->CanBeBought());
        }
        for (size_t i = 0; i < S.size(); ++i) {
            const Sponsor* sponsor = FirstWith(registry->AllSponsors, &Sponsor::ID, static_cast<int>(i));
            SetInteractable(S[i].button, sponsor != nullptr && RowAffordable(*sponsor));
        }
    }
    // Each paint job has its own price and is compared with the money, not the research points.
    // Having exactly the price is enough: 500 against 500 enables the button.
    if (active(PaintPanel) && GameController::Instance() != nullptr)
        for (size_t i = 0; i < PaintCarButtons.size(); ++i)
            SetInteractable(PaintCarButtons[i],
                            ledger->money() >= registry->GetPaintCost(static_cast<int>(i)));
    // The drive is paid from the same money, and its button is renewed only while the offer is
    // open.
    if (const GameController* game = GameController::Instance(); active(DriveOfferPanel) && game != nullptr)
        SetInteractable(DriveOfferButton, ledger->money() >= game->DriveCost());
    // Done in the same pass, so the Max counts on the rows and the state of their buttons follow
    // the balance together.
    RefreshMaxQuotes();
}

}  // namespace vantrel
