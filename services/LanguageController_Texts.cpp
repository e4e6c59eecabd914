// LanguageController's texts: which key fills which field, and the names of parts and buildings.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/localization/Localization.h"
#include "services/LanguageController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

using Controller = LanguageController;

// Binds each localization key to the controller field it fills, and names parts and buildings
// through those same fields. On a language change OnLanguageChange walks this table, asks the
// localization for each key, trims the answer with one exception, stores it in the field and then
// has the UI redraw. GetPartString and GetBuildingString keep no texts of their own: they pick a
// filled field by enumeration value, so their answers follow the last refill. A new text needs a
// row here as well as its field in the class, since the refill touches no field that has no row.
constexpr Controller::TextField kTextFields[] = {
    {"BuildingUpgrades.PaintGarage", &Controller::BUILDING_UPGRADES_PAINT_GARAGE},
    {"BuildingUpgrades.Dyno", &Controller::BUILDING_UPGRADES_DYNO},
    {"BuildingUpgrades.Garage", &Controller::BUILDING_UPGRADES_GARAGE},
    {"BuildingUpgrades.WindTunnel", &Controller::BUILDING_UPGRADES_WIND_TUNNEL},
    {"BuildingUpgrades.Office", &Controller::BUILDING_UPGRADES_OFFICE},
    {"UpgradePanels.CurrentPS", &Controller::UPGRADEPANELS_CURRENT_PS},
    {"UpgradePanels.CurrentPT", &Controller::UPGRADEPANELS_CURRENT_PT},
    {"UpgradePanels.NextBonusPerSec", &Controller::UPGRADEPANELS_NEXT_BONUS_PER_SEC},
    {"UpgradePanels.NextBonusPerTap", &Controller::UPGRADEPANELS_NEXT_BONUS_PER_TAP},
    {"UpgradePanels.CurrentBonus", &Controller::UPGRADEPANELS_CURRENT_BONUS},
    {"UpgradePanels.Lvl", &Controller::UPGRADEPANELS_LVL},
    {"UpgradePanels.Add", &Controller::UPGRADEPANELS_ADD},
    {"UpgradePanels.Buy", &Controller::UPGRADEPANELS_BUY},
    {"UpgradePanels.PerTap", &Controller::UPGRADEPANELS_PER_TAP},
    {"UpgradePanels.PerSec", &Controller::UPGRADEPANELS_PER_SEC},
    {"OfficeUpgradePanel.CurrentBonus", &Controller::OFFICE_UPGRADE_CURRENT_BONUS},
    {"OfficeUpgradePanel.AddBonus", &Controller::OFFICE_UPGRADE_ADD_BONUS},
    {"CarUpgradePanel.FrontTires", &Controller::CAR_UPGRADE_PANEL_FTIRES},
    {"CarUpgradePanel.FrontSus", &Controller::CAR_UPGRADE_PANEL_FSUS},
    {"CarUpgradePanel.Steering", &Controller::CAR_UPGRADE_PANEL_STEERING},
    {"CarUpgradePanel.Exhaust", &Controller::CAR_UPGRADE_PANEL_EXHAUST},
    {"CarUpgradePanel.RearSus", &Controller::CAR_UPGRADE_PANEL_RSUS},
    {"CarUpgradePanel.Electronics", &Controller::CAR_UPGRADE_PANEL_ELECTRONICS},
    {"CarUpgradePanel.RearTires", &Controller::CAR_UPGRADE_PANEL_RTIRES},
    {"CarUpgradePanel.Cooling", &Controller::CAR_UPGRADE_PANEL_COOLING},
    {"CarUpgradePanel.Chasis", &Controller::CAR_UPGRADE_PANEL_CHASSIS},
    {"CarUpgradePanel.FrontWing", &Controller::CAR_UPGRADE_PANEL_FWING},
    {"CarUpgradePanel.Fluids", &Controller::CAR_UPGRADE_PANEL_FLUIDS},
    {"CarUpgradePanel.Brakes", &Controller::CAR_UPGRADE_PANEL_BRAKES},
    {"CarUpgradePanel.Gearbox", &Controller::CAR_UPGRADE_PANEL_GEARBOX},
    {"CarUpgradePanel.RearWing", &Controller::CAR_UPGRADE_PANEL_RWING},
    {"CarUpgradePanel.ERS", &Controller::CAR_UPGRADE_PANEL_ERS},
    {"CarUpgradePanel.Aerodynamics", &Controller::CAR_UPGRADE_PANEL_AERODYNAMICS},
    {"CarUpgradePanel.Engine", &Controller::CAR_UPGRADE_PANEL_ENGINE},
    {"CarUpgradePanel.Turbo", &Controller::CAR_UPGRADE_PANEL_TURBO},
    {"CarUpgradePanel.Diffuser", &Controller::CAR_UPGRADE_PANEL_DIFFUSER},
    {"Ingame.No", &Controller::INGAME_NO},
    {"Ingame.BuildingUnlockTextPaint", &Controller::INGAME_BUILDING_UNLOCK_TEXT_PAINT},
    {"Ingame.BuildingUnlockTextDyno", &Controller::INGAME_BUILDING_UNLOCK_TEXT_DYNO},
    {"Ingame.WelcomeAgain", &Controller::INGAME_WELCOME_AGAIN},
    {"Ingame.Thanks", &Controller::INGAME_THANKS},
    {"Ingame.Sorry", &Controller::INGAME_SORRY},
    {"Ingame.NeedTwoCarsPaint", &Controller::INGAME_NEED_TWO_CARS_PAINT},
    {"Ingame.NeedTwoCarsDyno", &Controller::INGAME_NEED_TWO_CARS_DYNO},
    {"Ingame.BuyBuilding", &Controller::INGAME_BUYBUILDING},
    {"Ingame.Cost", &Controller::INGAME_COST},
    {"Ingame.Nothing", &Controller::INGAME_NOTHING},
    {"Ingame.Steam", &Controller::INGAME_STEAM},
    {"Ingame.OhOk", &Controller::INGAME_OH_OK},
    {"Ingame.WelcomeBack", &Controller::INGAME_WELCOME_BACK},
    {"Ingame.YouEarnedWhileGone", &Controller::INGAME_YOU_EARNED_WHILE_GONE},
    {"Ingame.HeresYourReward", &Controller::INGAME_HERES_YOUR_REWARD},
    {"Ingame.AdReward", &Controller::INGAME_AD_REWARD},
    {"Ingame.ItsAnotherDay", &Controller::INGAME_ITS_ANOHTER_DAY},
    {"Ingame.GreatToHaveYou", &Controller::INGAME_GREAT_TO_HAVE_YOU},
    {"Ingame.YouScored", &Controller::INGAME_YOU_SCORED},
    {"Ingame.YeahSure", &Controller::INGAME_YEAH_SURE},
    {"Ingame.Sure", &Controller::INGAME_SURE},
    {"Ingame.ResetBonus", &Controller::INGAME_RESET_BONUS},
    {"Ingame.NoBonus", &Controller::INGAME_NO_BONUS},
    {"Ingame.AreYouSure", &Controller::INGAME_ARE_YOU_SURE},
    {"Ingame.AreYouSureToReset", &Controller::INGAME_ARE_YOU_SURE_TO_RESET},
    {"Ingame.AreYouSureToResetNoBonus", &Controller::INGAME_ARE_YOU_SURE_TO_RESET_NO_BONUS},
    {"Ingame.GiveMeBonus", &Controller::INGAME_GIVE_ME_BONS},
    {"Ingame.ResearchPoints", &Controller::INGAME_RESEARCH_POINTS},
    {"Ingame.Money", &Controller::INGAME_MONEY},
    {"Ingame.Drive", &Controller::INGAME_DRIVE},
    {"Ingame.AreYouSureToResetYear", &Controller::INGAME_ARE_YOU_SURE_TO_RESET_YEAR},
    {"Ingame.YourOndaBrokeDownAgain", &Controller::INGAME_YOUR_ONDA_BROKE_DOWN_AGAIN},
    {"Ingame.DriveWaitExplain", &Controller::INGAME_DRIVE_WAIT_EXPLAIN},
    // --- Years and resets ---
    {"Prestige.Title", &Controller::PRESTIGE_TITLE},
    {"Prestige.Current", &Controller::PRESTIGE_CURRENT},
    {"Prestige.ResetNow", &Controller::PRESTIGE_RESET_NOW},
    {"HelpUI.ResearchPoints", &Controller::HELPUI_RESEARCH_POINTS},
    {"HelpUI.Money", &Controller::HELPUI_MONEY},
    {"HelpUI.Garage", &Controller::HELPUI_GARAGE},
    {"HelpUI.WindTunnel", &Controller::HELPUI_WIND_TUNNEL},
    {"HelpUI.Office", &Controller::HELPUI_OFFICE},
    {"HelpUI.Drive", &Controller::HELPUI_DRIVE},
    {"HelpUI.FTires", &Controller::HELPUI_FTIRES},
    {"HelpUI.FSus", &Controller::HELPUI_FSUS},
    {"HelpUI.RSus", &Controller::HELPUI_RSUS},
    {"HelpUI.RTires", &Controller::HELPUI_RTIRES},
    {"HelpUI.FWing", &Controller::HELPUI_FWING},
    {"HelpUI.RWing", &Controller::HELPUI_RWING},
    {"HelpUI.Aerodynamics", &Controller::HELPUI_AERODYNAMICS},
    {"HelpUI.Part", &Controller::HELPUI_PART},
    {"HelpUI.Year2016No", &Controller::HELPUI_YEAR2016NO},
    {"HelpUI.Year2016Yes", &Controller::HELPUI_YEAR2016YES},
    {"HelpUI.Year2017", &Controller::HELPUI_YEAR2017},
    {"ModalPanel.Yes", &Controller::MODAL_PANEL_YES},
    {"ModalPanel.OK", &Controller::MODAL_PANEL_OK},
    {"Notify.Title1", &Controller::NOTIFY_TITLE1},
    {"Notify.Title2", &Controller::NOTIFY_TITLE2},
    {"Notify.Title3", &Controller::NOTIFY_TITLE3},
    {"Notify.Title4", &Controller::NOTIFY_TITLE4},
    {"Notify.MiddleRP", &Controller::NOTIFY_MIDDLERP},
    {"Notify.MiddleMoney", &Controller::NOTIFY_MIDDLEMONEY},
    {"Notify.MiddleRPMoney", &Controller::NOTIFY_MIDDLERPMONEY},
    {"Notify.MiddleNone", &Controller::NOTIFY_MIDDLENONE},
    {"Notify.Back", &Controller::NOTIFY_BACK},
    {"Notify.Front1", &Controller::NOTIFY_FRONT1},
    {"Notify.Front2", &Controller::NOTIFY_FRONT2},
    {"Notify.Front3", &Controller::NOTIFY_FRONT3},
    {"Notify.Front4", &Controller::NOTIFY_FRONT4},
    {"Notify.QuestWaitingTitle", &Controller::NOTIFY_QUEST_WAITING_TITLE},
    {"Notify.QuestWaitingText", &Controller::NOTIFY_QUEST_WAITING_TEXT},
    {"Tutorial.Title", &Controller::TUTORIAL_TITLE},
    {"Tutorial.Greetings", &Controller::TUTORIAL_GREETINGS},
    {"Tutorial.ClickGarage", &Controller::TUTORIAL_CLICK_GARAGE},
    {"Tutorial.ClickCar", &Controller::TUTORIAL_CLICK_CAR},
    {"Tutorial.YouEarned", &Controller::TUTORIAL_YOU_EARNED},
    {"Tutorial.ClickTill450", &Controller::TUTORIAL_CLICK_TILL_450},
    {"Tutorial.BuyPart", &Controller::TUTORIAL_BUY_PART},
    {"Tutorial.ScrollToSeeParts", &Controller::TUTORIAL_SCROLL_TO_SEE_PARTS},
    {"Tutorial.ClickGarageButton", &Controller::TUTORIAL_CLICK_GARAGE_BUTTON},
    {"Tutorial.GarageDescription", &Controller::TUTORIAL_GARAGE_DESCRIPTION},
    {"Tutorial.LetsSeeYourOffice", &Controller::TUTORIAL_LETS_SEE_YOUR_OFFICE},
    {"Tutorial.OfficeDescription", &Controller::TUTORIAL_OFFICE_DESCRIPTION},
    {"Tutorial.SponsorsDescription", &Controller::TUTORIAL_SPONSORS_DESCRIPTION},
    {"Tutorial.HireDescription", &Controller::TUTORIAL_HIRE_DESCRIPTION},
    {"Tutorial.ExitedOffice", &Controller::TUTORIAL_EXITED_OFFICE},
    {"Tutorial.LetsSeeAero", &Controller::TUTORIAL_LETS_SEE_AERO},
    {"Tutorial.AeroDescription", &Controller::TUTORIAL_AERO_DESCRIPTION},
    {"Tutorial.ExitedAero", &Controller::TUTORIAL_EXITED_AERO},
    {"Tutorial.LetsSeePaintAndDyno", &Controller::TUTORIAL_LETS_SEE_PAINT_AND_DYNO},
    {"Tutorial.PaintDescription", &Controller::TUTORIAL_PAINT_DESCRIPTION},
    {"Tutorial.DynoDescription", &Controller::TUTORIAL_DYNO_DESCRIPTION},
    {"Tutorial.UpgradeGarage", &Controller::TUTORIAL_UPGRADE_GARAGE},
    {"Tutorial.UpgradeGarage2", &Controller::TUTORIAL_UPGRADE_GARAGE_2},
    {"Tutorial.UpgradedGarage", &Controller::TUTORIAL_UPGRADED_GARAGE},
    {"Tutorial.OfferedDrive", &Controller::TUTORIAL_OFFERED_DRIVE},
    {"Tutorial.ClickedDrive", &Controller::TUTORIAL_CLICKED_DRIVE},
    {"Tutorial.DriveTutorial1", &Controller::TUTORIAL_DRIVE_TUTORIAL_1},
    {"Tutorial.DriveTutorial2", &Controller::TUTORIAL_DRIVE_TUTORIAL_2},
    {"Tutorial.DriveEndedSuccess", &Controller::TUTORIAL_DRIVE_ENDED_SUCCESS},
    {"Tutorial.DriveEndedNoSuccess", &Controller::TUTORIAL_DRIVE_ENDED_NO_SUCCESS},
    {"Tutorial.TutorialEnded", &Controller::TUTORIAL_TUTORIAL_ENDED},
    {"Tutorial.LetsPickUp", &Controller::TUTORIAL_LETS_PICK_UP},
    {"NewTutorial.Step1_1", &Controller::NEW_TUTORIAL_STEP_1_1},
    {"NewTutorial.Step1_2", &Controller::NEW_TUTORIAL_STEP_1_2},
    {"NewTutorial.Step2_1", &Controller::NEW_TUTORIAL_STEP_2_1},
    {"NewTutorial.Step3_1", &Controller::NEW_TUTORIAL_STEP_3_1},
    {"NewTutorial.Step4_1", &Controller::NEW_TUTORIAL_STEP_4_1},
    {"NewTutorial.Step5_1", &Controller::NEW_TUTORIAL_STEP_5_1},
    {"NewTutorial.Step5_2", &Controller::NEW_TUTORIAL_STEP_5_2},
    {"NewTutorial.Step6_1", &Controller::NEW_TUTORIAL_STEP_6_1},
    {"NewTutorial.Step7_1", &Controller::NEW_TUTORIAL_STEP_7_1},
    {"NewTutorial.Step8_1", &Controller::NEW_TUTORIAL_STEP_8_1},
    {"NewTutorial.Step9_1", &Controller::NEW_TUTORIAL_STEP_9_1},
    {"NewTutorial.Step10_1", &Controller::NEW_TUTORIAL_STEP_10_1},
    {"NewTutorial.StepAero", &Controller::NEW_TUTORIAL_STEP_AERO},
    {"NewTutorial.StepDyno", &Controller::NEW_TUTORIAL_STEP_DYNO},
    {"NewTutorial.StepPaint", &Controller::NEW_TUTORIAL_STEP_PAINT},
    {"Quests.TapCar", &Controller::QUESTS_TAP_CAR},
    {"Quests.Part", &Controller::QUESTS_PART},
    {"Quests.Sponsor", &Controller::QUESTS_SPONSOR},
    {"Quests.Hire", &Controller::QUESTS_HIRE},
    {"Quests.Building", &Controller::QUESTS_BUILDING},
    {"Quests.DriveCar", &Controller::QUESTS_DRIVE},
    {"Quests.BeatRecord", &Controller::QUESTS_RECORD},
    {"Quests.WatchAd", &Controller::QUESTS_AD},
    {"QuestModalPanel.Title", &Controller::QUEST_MODAL_PANEL_TITLE},
    {"QuestModalPanel.QuestLvl20", &Controller::QUEST_MODAL_PANEL_QUEST_LVL_20},
    {"QuestModalPanel.QuestDriveCar", &Controller::QUEST_MODAL_PANEL_QUEST_DRIVE_CAR},
    {"QuestModalPanel.Claim", &Controller::QUEST_MODAL_PANEL_CLAIM},
    {"Drive.ScoreOfGoal", &Controller::DRIVE_SCORE_OF_GOAL},
    {"Drive.TapHint", &Controller::DRIVE_TAP_HINT},
    {"Drive.NewRecord", &Controller::DRIVE_NEW_RECORD},
    {"Adverts.OfferTitle", &Controller::ADVERTS_OFFER_TITLE},
    {"Adverts.OfferText", &Controller::ADVERTS_OFFER_TEXT},
    {"BulkBuy.One", &Controller::BULKBUY_ONE},
    {"BulkBuy.Ten", &Controller::BULKBUY_TEN},
    {"BulkBuy.Hundred", &Controller::BULKBUY_HUNDRED},
    {"BulkBuy.Max", &Controller::BULKBUY_MAX},
    {"BulkBuy.Cost", &Controller::BULKBUY_COST},
    {"BulkBuy.NextBonusPerSec", &Controller::BULKBUY_NEXT_BONUS_PER_SEC},
    {"BulkBuy.NextBonusPerTap", &Controller::BULKBUY_NEXT_BONUS_PER_TAP},
    {"BulkBuy.AddBonus", &Controller::BULKBUY_ADD_BONUS},
    // --- Quests and tutorial ---
    {"QuestModalPanel.Skip", &Controller::QUEST_MODAL_PANEL_SKIP},
    // --- Languages and text layout ---
    {"Hud.PerSecond", &Controller::HUD_PER_SECOND},
};

// Parts in enumeration order.
constexpr std::array<std::string Controller::*, Constants::PARTS_COUNT> kPartNames = {
    &Controller::CAR_UPGRADE_PANEL_FTIRES,   &Controller::CAR_UPGRADE_PANEL_FSUS,
    &Controller::CAR_UPGRADE_PANEL_STEERING, &Controller::CAR_UPGRADE_PANEL_EXHAUST,
    &Controller::CAR_UPGRADE_PANEL_RSUS,     &Controller::CAR_UPGRADE_PANEL_ELECTRONICS,
    &Controller::CAR_UPGRADE_PANEL_RTIRES,   &Controller::CAR_UPGRADE_PANEL_COOLING,
    &Controller::CAR_UPGRADE_PANEL_CHASSIS,  &Controller::CAR_UPGRADE_PANEL_FWING,
    &Controller::CAR_UPGRADE_PANEL_FLUIDS,   &Controller::CAR_UPGRADE_PANEL_BRAKES,
    &Controller::CAR_UPGRADE_PANEL_GEARBOX,  &Controller::CAR_UPGRADE_PANEL_RWING,
    &Controller::CAR_UPGRADE_PANEL_ERS,      &Controller::CAR_UPGRADE_PANEL_AERODYNAMICS,
    &Controller::CAR_UPGRADE_PANEL_ENGINE,   &Controller::CAR_UPGRADE_PANEL_TURBO,
    &Controller::CAR_UPGRADE_PANEL_DIFFUSER,
};

// Buildings in enumeration order: Garage, Paint, Dyno, Aero, Office.
constexpr std::array<std::string Controller::*, Constants::BUILDINGS_COUNT> kBuildingNames = {
    &Controller::BUILDING_UPGRADES_GARAGE, &Controller::BUILDING_UPGRADES_PAINT_GARAGE,
    &Controller::BUILDING_UPGRADES_DYNO,   &Controller::BUILDING_UPGRADES_WIND_TUNNEL,
    &Controller::BUILDING_UPGRADES_OFFICE,
};

// Unicode's white space in UTF-8, so a translator's stray no-break or ideographic space is trimmed
// as well as an ASCII one.
constexpr std::string_view kWhiteSpace[] = {
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

// Strips white space from both ends by narrowing a view over the caller's characters, so nothing
// is copied until the result is built. White space inside the text stays, and a text made up of
// nothing else comes back empty.
std::string Trimmed(std::string_view text) {
    bool trimmed = true;
    // One pass takes at most one copy of each kind from each end, so passes repeat until one
    // removes nothing. With two spaces before "Hi", the first pass removes one, the second the
    // other, and the third finds none and ends the loop. It also makes the order of the list
    // irrelevant: in a no-break space followed by a plain one, the plain one is tested first and
    // missed, then caught on the second pass.
    while (trimmed) {
        trimmed = false;
        for (std::string_view space : kWhiteSpace) {
            // Every entry of the list must hold at least one character. An empty entry would match
            // any text, remove nothing and still set the flag, and the loop would never end.
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            // Tested against the view as the prefix step left it. For a text of one single space
            // the prefix step has already emptied the view, so this test fails and nothing is
            // removed twice. Comparing bytes cannot cut a character in half, because in UTF-8 the
            // encoding of one character never matches the tail of another.
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    // The copy is made here because the view still points into the caller's string; the result has
    // to outlive it.
    return std::string(text);
}

// Shared lookup behind the part and building names. The tables hold pointers to members rather
// than texts, so they can be constants while the texts change with the language; the controller
// passed in supplies the current text. N is deduced from the table, which ties the range check to
// the size of the table in use.
template <class Enum, size_t N>
std::string NameOf(const Controller& controller, const std::array<std::string Controller::*, N>& names,
                   Enum value) {
    // Widened to a signed 64-bit value so that a negative enumeration value stays negative and is
    // caught by the check below; converted straight to size_t it would turn into a huge index.
    const auto index = static_cast<std::int64_t>(value);
    // Guards against values cast from outside the enumeration, such as N itself or -1. It checks
    // the declared size only: if a count in Constants grows without a new entry in the table, the
    // last slots hold null member pointers, which pass this check and must not be dereferenced.
    // Extend the table together with the count.
    if (index < 0 || index >= static_cast<std::int64_t>(N)) return "";
    // Index 3 of the building table, for example, is the wind tunnel's member pointer, so the
    // result is a copy of BUILDING_UPGRADES_WIND_TUNNEL as last filled. Being a copy, it keeps its
    // old wording if the language changes later.
    return controller.*names[static_cast<size_t>(index)];
}

}  // namespace

// The view covers the constant table itself, so it needs no controller instance and stays valid
// for the whole run. It yields keys and member pointers, not texts; to read a text, apply a row's
// field pointer to a controller.
std::span<const LanguageController::TextField> LanguageController::TextFields() { return kTextFields; }

// Takes currentPair as already set, and `manager` as already answering in the new language,
// because neither is checked or changed here. All the fields are filled before the UI is told, so
// a redraw never mixes texts of two languages. Running it again for the same language simply
// writes the same texts once more.
void LanguageController::OnLanguageChange(engine::Localization& manager) {
    // Comes from currentPair and not from the localization, so the label is empty as long as no
    // language has been chosen.
    shownLanguageName = currentPair.displayName;
    // The order of the rows doesn't matter, as each one is looked up independently, but a field
    // listed twice would keep the text of its later row.
    for (const TextField& text : kTextFields) {
        // The rear-tyre help is the one text taken exactly as its table writes it.
        const bool keepsWhiteSpace = text.field == &LanguageController::HELPUI_RTIRES;
        // Held in a local, non-const string for two reasons: the untrimmed case can move it into
        // the field, and the trimmed case needs the characters to stay alive while Trimmed looks
        // at them through a view. The exception is recognised by its field, so renaming its key
        // would not disturb it.
        std::string value = manager.Get(text.key);
        // The row's member pointer selects which field of this controller is written; the old text
        // is replaced whole, never appended to.
        this->*text.field = keepsWhiteSpace ? std::move(value) : Trimmed(value);
    }
    UIController* ui = UIController::Instance();
    // Without a UI the texts are still filled and only the redraw is skipped, so whatever reads
    // the fields later gets the new language.
    if (ui == nullptr) return;
    // Has to follow the loop above, or the screen would be redrawn from the previous language's
    // texts.
    ui->UpdateEverything();
    // That spreads the part rows over the next frames, which would show the old language creeping
    // down the list; a new language rewrites them in this frame.
    if (const StateController* registry = StateController::Instance())
        for (const Part* part : registry->AllCarParts) ui->OnPartLevelChanged(part->Type);
}

// The result depends on kPartNames following the order of Parts: an entry in the wrong place would
// give a part another part's name without any error. An empty string can mean a value out of
// range, but also that the fields have not been filled yet.
std::string LanguageController::GetPartString(Parts part) const { return NameOf(*this, kPartNames, part); }

// The building table starts with the garage, while the fields in the class start with the paint
// garage, so a new building goes into the table at its enumeration position, not at the position
// of its field.
std::string LanguageController::GetBuildingString(Buildings building) const {
    return NameOf(*this, kBuildingNames, building);
}

}  // namespace vantrel
