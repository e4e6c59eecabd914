// Bulk buying in the upgrade rows: the x1 / x10 / x100 / Max toggles, the rows' quotes for the
// chosen mode, and the purchase of that many levels in one step.
#include <string>

#include "economy/Building.h"
#include "economy/BulkBuy.h"
#include "economy/Extensions.h"
#include "economy/ItemLookup.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SaveController.h"
#include "services/LanguageController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

// The chosen segment stands out as a pressed tab does; the others sit back.
const engine::Color kChosenFill = engine::ColorFromHex(0xFFB020);
const engine::Color kChosenLabel = engine::ColorFromHex(0x16213A);
const engine::Color kOtherFill = engine::ColorFromHex(0x2B3A5C);
const engine::Color kOtherLabel = engine::colors::kWhite;

// The segments' labels, in BULK_BUY_MODES order.
constexpr std::array<std::string LanguageController::*, BULK_BUY_MODES.size()> kModeLabels = {
    &LanguageController::BULKBUY_ONE, &LanguageController::BULKBUY_TEN, &LanguageController::BULKBUY_HUNDRED,
    &LanguageController::BULKBUY_MAX};

// The text is assigned only when it differs, so refreshes that repeat the same figures leave it
// untouched, and a null text is skipped. Callers can therefore pass a row's field or LabelOf's
// result without checking it.
void SetText(engine::Text* text, std::string value) {
    if (text != nullptr && text->text != value) text->text = std::move(value);
}

// Only the direct children are searched, in order, and the first one carrying a Text wins. A label
// nested deeper is not found and gives nullptr, which SetText and StyleBulkBuyToggles both allow
// for.
engine::Text* LabelOf(engine::Button& button) {
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
    return nullptr;
}

// The button says how many levels its price buys: for Max the count follows the balance.
std::string CostText(const engine::Localization& texts, const LanguageController& language,
                     const BulkQuote& quote) {
    return texts.Format(language.BULKBUY_COST, Extensions::ToGoodString(quote.cost, true), quote.levels);
}

// Being active in the hierarchy also takes the parents in: a panel switched on under a hidden
// parent counts as closed.
bool Active(const engine::GameObject* panel) { return panel != nullptr && panel->activeInHierarchy(); }

bool Shown(const engine::GameObject* row) { return row != nullptr && row->activeInHierarchy(); }

// The price check of a press: fixed counts must all be paid for; Max needs one level.
template <class Item>
bool Affords(const Item& item, BulkBuyMode mode, double balance) {
    // One and Max both need just a single affordable level, which the item answers itself; the
    // balance passed in matters only to the fixed counts.
    if (mode == BulkBuyMode::One || mode == BulkBuyMode::Max) return item.CanBeBought();
    const int wanted = FixedLevelsOf(mode);
    const auto costAt = [&item](int level) { return item.CostAt(level); };
    // The affordable count has to reach the full number: in the x10 mode a balance that covers
    // nine levels leaves the button disabled.
    return BulkBuy::AffordableLevels(balance, item.Level(), wanted, costAt) == wanted;
}

}  // namespace

// The mode is stored first because both the toggle colours and the rows' quotes read bulkBuyMode.
void UIController::SetBulkBuyMode(BulkBuyMode mode) {
    // A number that is no known mode falls back to One, so the value stored here can be matched
    // against BULK_BUY_MODES.
    if (!IsKnownBulkBuyMode(static_cast<int>(mode))) mode = BulkBuyMode::One;
    bulkBuyMode = mode;
    StyleBulkBuyToggles();
    // Every row's figures change with the count, not only the open panel's.
    UpdatePartBuildingSponsor();
}

// A segment's position in its toggle is its mode's position in BULK_BUY_MODES, so the same index
// picks both. Each toggle is restyled, which keeps those on different panels in step with the one
// shared mode.
void UIController::StyleBulkBuyToggles() {
    for (const BulkBuyToggle& toggle : BulkBuyToggles)
        for (size_t i = 0; i < toggle.size(); ++i) {
            if (toggle[i] == nullptr) continue;
            const bool chosen = BULK_BUY_MODES[i] == bulkBuyMode;
            if (auto* fill = toggle[i]->gameObject().GetComponent<engine::Image>())
                fill->color = chosen ? kChosenFill : kOtherFill;
            if (engine::Text* label = LabelOf(*toggle[i])) label->color = chosen ? kChosenLabel : kOtherLabel;
        }
}

// The index also picks the label's member of LanguageController, so segments, modes and
// kModeLabels must keep one order.
void UIController::FillBulkBuyLabels() {
    if (const LanguageController* language = LanguageController::Instance())
        for (const BulkBuyToggle& toggle : BulkBuyToggles)
            for (size_t i = 0; i < toggle.size(); ++i)
                if (toggle[i] != nullptr) SetText(LabelOf(*toggle[i]), language->*kModeLabels[i]);
    // The colours are set even when there is no language to take the labels from.
    StyleBulkBuyToggles();
}

// In mode One, or for a number no sponsor has, the request goes to the registry's single-level
// call as it is. Otherwise a quote decides how many levels are bought.
void UIController::AddSponsorLevel(int sponsorNo) {
    StateController* registry = StateController::Instance();
    if (registry == nullptr) return;
    const Sponsor* sponsor = FirstWith(registry->AllSponsors, &Sponsor::ID, sponsorNo);
    if (bulkBuyMode == BulkBuyMode::One || sponsor == nullptr) {
        registry->AddSponsorLevel(sponsorNo);
        return;
    }
    // The quote is made anew at the press and not taken from the row's text, since the balance may
    // have moved after the row was last written.
    const BulkQuote quote = BulkBuy::Quote(*sponsor, bulkBuyMode);
    if (!quote.affordable) return;
    // The count comes from the quote because Max has no fixed number; the same call then serves
    // the fixed modes too.
    registry->AddSponsorLevels(sponsorNo, quote.levels);
    SaveAfterBulkPurchase();
}

// Part, building and sponsor purchases come here only on their bulk path; in mode One they return
// before reaching it.
void UIController::SaveAfterBulkPurchase() {
    if (SaveController* save = SaveController::Instance()) save->Save(false, false);
}

// Replaces the single-level cost and gain that the row's refresh has just written, so it must run
// after them. In mode One it returns at once and the single-level figures stay.
void UIController::ShowBulkQuote(const Part& part, const PartRow& row) {
    if (bulkBuyMode == BulkBuyMode::One || LanguageController::Instance() == nullptr) return;
    const LanguageController& language = *LanguageController::Instance();
    const engine::Localization& texts = world().localization();
    const BulkQuote quote = BulkBuy::Quote(part, bulkBuyMode);
    SetText(row.costText, CostText(texts, language, quote));
    SetText(row.addRPPSText,
            texts.Format(language.UPGRADEPANELS_ADD, Extensions::ToGoodString(quote.gain, true)));
}

void UIController::ShowBulkQuote(const Sponsor& sponsor, const SponsorRow& row) {
    if (bulkBuyMode == BulkBuyMode::One || LanguageController::Instance() == nullptr) return;
    const LanguageController& language = *LanguageController::Instance();
    const engine::Localization& texts = world().localization();
    const BulkQuote quote = BulkBuy::Quote(sponsor, bulkBuyMode);
    SetText(row.costText, CostText(texts, language, quote));
    SetText(row.addMPSText,
            texts.Format(language.UPGRADEPANELS_ADD, Extensions::ToGoodString(quote.gain, true)));
}

// The cost text is alike for the buildings, but the gain is worded by type: an amount for the
// garage, a percentage for paint, dyno and aero, a whole number for the office.
void UIController::ShowBulkQuote(const Building& building, const BuildingRow& row) {
    if (bulkBuyMode == BulkBuyMode::One || LanguageController::Instance() == nullptr) return;
    const LanguageController& language = *LanguageController::Instance();
    const engine::Localization& texts = world().localization();
    const BulkQuote quote = BulkBuy::Quote(building, bulkBuyMode);
    SetText(row.costText, CostText(texts, language, quote));
    const std::string percent = Extensions::BonusToPercentString(quote.gain, true);
    switch (building.Type) {
        case Buildings::Garage:
            SetText(row.nextText,
                    texts.Format(language.UPGRADEPANELS_ADD, Extensions::ToGoodString(quote.gain, true)));
            break;
        case Buildings::Paint:
            SetText(row.nextText, texts.Format(language.BULKBUY_NEXT_BONUS_PER_TAP, percent, quote.levels));
            break;
        case Buildings::Dyno:
        case Buildings::Aero:
            SetText(row.nextText, texts.Format(language.BULKBUY_NEXT_BONUS_PER_SEC, percent, quote.levels));
            break;
        case Buildings::Office:
            // The cast drops any fraction, so a gain of 10.0 is shown as 10.
            SetText(row.nextText,
                    texts.Format(language.BULKBUY_ADD_BONUS, static_cast<int>(quote.gain), quote.levels));
            break;
    }
}

// The ledger is used without a null check; UpdateButtonsOnce returns early when there is none, and
// any other caller has to make sure of it too.
bool UIController::RowAffordable(const Part& part) const {
    return Affords(part, bulkBuyMode, MoneyController::Instance()->researchPoints());
}

bool UIController::RowAffordable(const Sponsor& sponsor) const {
    return Affords(sponsor, bulkBuyMode, MoneyController::Instance()->researchPoints());
}

// Buildings are paid for in one of two currencies, so CostInRP picks which balance the fixed
// counts are checked against.
bool UIController::RowAffordable(const Building& building) const {
    const MoneyController& ledger = *MoneyController::Instance();
    return Affords(building, bulkBuyMode, building.CostInRP ? ledger.researchPoints() : ledger.money());
}

// A Max quote changes with the balance even when no level does, so the level events alone would
// leave it stale. UpdateButtonsOnce therefore calls this on each pass that finds a registry and a
// ledger. Fixed counts need no such refresh, and closed panels and hidden rows are skipped.
void UIController::RefreshMaxQuotes() {
    const StateController* registry = StateController::Instance();
    if (bulkBuyMode != BulkBuyMode::Max || registry == nullptr) return;
    if (Active(CarAndGaragePanel))
        for (const Part* part : registry->AllCarParts) {
            const PartRow& row = PartRows[static_cast<size_t>(part->Type)];
            if (Shown(row.row)) ShowBulkQuote(*part, row);
        }
    if (Active(OfficePanel))
        for (const Sponsor* sponsor : registry->AllSponsors) {
            const auto id = static_cast<size_t>(sponsor->ID);
            // An ID of -1 becomes a huge number in the cast and fails the size check, so one
            // comparison rejects both ends.
            if (id < S.size() && Shown(S[id].row)) ShowBulkQuote(*sponsor, S[id]);
        }
    // Indexed by the Buildings value just as BuildingRows is, so the panels must stand in that
    // order and number no fewer than the rows.
    const engine::GameObject* panels[] = {CarAndGaragePanel, PaintPanel, DynoPanel, AeroPanel, OfficePanel};
    for (const Building* building : registry->AllBuildings) {
        const auto index = static_cast<size_t>(building->Type);
        if (index < BuildingRows.size() && Active(panels[index]) && Shown(BuildingRows[index].row))
            ShowBulkQuote(*building, BuildingRows[index]);
    }
}

}  // namespace vantrel
