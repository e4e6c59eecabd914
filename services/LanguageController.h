// The player's language: chosen at start-up, stepped through by the picker, restored from the save,
// and every text of the game kept ready in a named field.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class Localization;
}

namespace vantrel {

// A supported language: the code of its table ("zh-TW") and the name the picker shows for it.
struct LanguagePair {
    std::string code;
    std::string displayName;

    bool operator==(const LanguagePair&) const = default;
};

// One behaviour in the game scene, reached through Instance(). It listens to the world's
// localization for as long as it lives and refills every text field each time the language
// changes, so other controllers read LanguageController::Instance()->INGAME_THANKS and never look
// keys up themselves.
class LanguageController final : public engine::Behaviour {
public:
    static LanguageController* Instance() { return engine::Instance<LanguageController>(); }

    // The supported languages in the picker's order; entry 0 is the fallback.
    static const std::array<LanguagePair, 15> availableLanguages;

    // A text field and the key it is filled from.
    struct TextField {
        std::string_view key;
        std::string LanguageController::*field;
    };
    // Every text field the controller fills, in the order of the fields below.
    static std::span<const TextField> TextFields();

    // The language in use; both parts stay empty until a language is chosen (a device culture
    // nobody recognises leaves it so until the watchdog picks English).
    LanguagePair currentPair;
    // The code the save keeps; empty before a language is chosen.
    const std::string& CurrentLanguageCode() const { return currentPair.code; }

    // Scene values: start in defaultLanguage instead of the device's language.
    std::string defaultLanguage = "en";
    bool startWithDefaultLanguage = false;

    // The display name the language picker's label shows.
    std::string shownLanguageName;

    // Steps the picker to the next (true) or previous (false) language, wrapping at both ends.
    void ChangeLanguage(bool next);
    // Restores a saved language code; an empty or unknown code gives English.
    void SetLanguage(std::string_view custom);
    // Shows the current language's name and refills every text field from `manager`.
    void OnLanguageChange(engine::Localization& manager);

    // The name of a car part or a building for messages; "" for a value outside the enumeration.
    std::string GetPartString(Parts part) const;
    std::string GetBuildingString(Buildings building) const;
    // A sponsor's own name (never translated), or "SPONSOR" when no sponsor has that ID.
    std::string GetSponsorString(int sponsorNo) const;

    // Building names; GetBuildingString names buildings with these.
    std::string BUILDING_UPGRADES_PAINT_GARAGE;
    std::string BUILDING_UPGRADES_DYNO;
    std::string BUILDING_UPGRADES_GARAGE;
    std::string BUILDING_UPGRADES_WIND_TUNNEL;
    std::string BUILDING_UPGRADES_OFFICE;

    // Labels of the upgrade rows.
    std::string UPGRADEPANELS_CURRENT_PS;
    std::string UPGRADEPANELS_CURRENT_PT;
    std::string UPGRADEPANELS_NEXT_BONUS_PER_SEC;
    std::string UPGRADEPANELS_NEXT_BONUS_PER_TAP;
    std::string UPGRADEPANELS_CURRENT_BONUS;
    std::string UPGRADEPANELS_LVL;
    std::string UPGRADEPANELS_ADD;
    std::string UPGRADEPANELS_BUY;
    std::string UPGRADEPANELS_PER_TAP;
    std::string UPGRADEPANELS_PER_SEC;
    std::string OFFICE_UPGRADE_CURRENT_BONUS;
    std::string OFFICE_UPGRADE_ADD_BONUS;

    // Car part names, in Parts order; GetPartString names parts with these.
    std::string CAR_UPGRADE_PANEL_FTIRES;
    std::string CAR_UPGRADE_PANEL_FSUS;
    std::string CAR_UPGRADE_PANEL_STEERING;
    std::string CAR_UPGRADE_PANEL_EXHAUST;
    std::string CAR_UPGRADE_PANEL_RSUS;
    std::string CAR_UPGRADE_PANEL_ELECTRONICS;
    std::string CAR_UPGRADE_PANEL_RTIRES;
    std::string CAR_UPGRADE_PANEL_COOLING;
    std::string CAR_UPGRADE_PANEL_CHASSIS;
    std::string CAR_UPGRADE_PANEL_FWING;
    std::string CAR_UPGRADE_PANEL_FLUIDS;
    std::string CAR_UPGRADE_PANEL_BRAKES;
    std::string CAR_UPGRADE_PANEL_GEARBOX;
    std::string CAR_UPGRADE_PANEL_RWING;
    std::string CAR_UPGRADE_PANEL_ERS;
    std::string CAR_UPGRADE_PANEL_AERODYNAMICS;
    std::string CAR_UPGRADE_PANEL_ENGINE;
    std::string CAR_UPGRADE_PANEL_TURBO;
    std::string CAR_UPGRADE_PANEL_DIFFUSER;

    // Dialogs and messages of the game.
    std::string INGAME_NO;
    std::string INGAME_BUILDING_UNLOCK_TEXT_PAINT;
    std::string INGAME_BUILDING_UNLOCK_TEXT_DYNO;
    std::string INGAME_WELCOME_AGAIN;
    std::string INGAME_THANKS;
    std::string INGAME_SORRY;
    std::string INGAME_NEED_TWO_CARS_PAINT;
    std::string INGAME_NEED_TWO_CARS_DYNO;
    std::string INGAME_BUYBUILDING;
    std::string INGAME_COST;
    std::string INGAME_NOTHING;
    std::string INGAME_STEAM;
    std::string INGAME_OH_OK;
    std::string INGAME_WELCOME_BACK;
    std::string INGAME_YOU_EARNED_WHILE_GONE;
    std::string INGAME_HERES_YOUR_REWARD;
    std::string INGAME_AD_REWARD;
    std::string INGAME_ITS_ANOHTER_DAY;
    std::string INGAME_GREAT_TO_HAVE_YOU;
    std::string INGAME_YOU_SCORED;
    std::string INGAME_YEAH_SURE;
    std::string INGAME_SURE;
    std::string INGAME_RESET_BONUS;
    std::string INGAME_NO_BONUS;
    std::string INGAME_ARE_YOU_SURE;
    std::string INGAME_ARE_YOU_SURE_TO_RESET;
    std::string INGAME_ARE_YOU_SURE_TO_RESET_NO_BONUS;
    std::string INGAME_GIVE_ME_BONS;
    std::string INGAME_RESEARCH_POINTS;
    std::string INGAME_MONEY;
    std::string INGAME_DRIVE;
    std::string INGAME_ARE_YOU_SURE_TO_RESET_YEAR;
    std::string INGAME_YOUR_ONDA_BROKE_DOWN_AGAIN;
    std::string INGAME_DRIVE_WAIT_EXPLAIN;

    // --- Years and resets ---
    // The prestige panel: its title, the line with the earnings factor reached, its reset button.
    std::string PRESTIGE_TITLE;
    std::string PRESTIGE_CURRENT;
    std::string PRESTIGE_RESET_NOW;
    // --- end of years and resets ---

    // Help overlays. HELPUI_RTIRES keeps its surrounding white space.
    std::string HELPUI_RESEARCH_POINTS;
    std::string HELPUI_MONEY;
    std::string HELPUI_GARAGE;
    std::string HELPUI_WIND_TUNNEL;
    std::string HELPUI_OFFICE;
    std::string HELPUI_DRIVE;
    std::string HELPUI_FTIRES;
    std::string HELPUI_FSUS;
    std::string HELPUI_RSUS;
    std::string HELPUI_RTIRES;
    std::string HELPUI_FWING;
    std::string HELPUI_RWING;
    std::string HELPUI_AERODYNAMICS;
    std::string HELPUI_PART;
    std::string HELPUI_YEAR2016NO;
    std::string HELPUI_YEAR2016YES;
    std::string HELPUI_YEAR2017;

    // Buttons of the modal dialog.
    std::string MODAL_PANEL_YES;
    std::string MODAL_PANEL_OK;

    // Pieces of the local notifications.
    std::string NOTIFY_TITLE1;
    std::string NOTIFY_TITLE2;
    std::string NOTIFY_TITLE3;
    std::string NOTIFY_TITLE4;
    std::string NOTIFY_MIDDLERP;
    std::string NOTIFY_MIDDLEMONEY;
    std::string NOTIFY_MIDDLERPMONEY;
    std::string NOTIFY_MIDDLENONE;
    std::string NOTIFY_BACK;
    std::string NOTIFY_FRONT1;
    std::string NOTIFY_FRONT2;
    std::string NOTIFY_FRONT3;
    std::string NOTIFY_FRONT4;
    std::string NOTIFY_QUEST_WAITING_TITLE;
    std::string NOTIFY_QUEST_WAITING_TEXT;

    // The first tutorial's texts. Only the two drive-ended texts are still shown; the rest are kept
    // filled for old saves' sake and for the translators' tables.
    std::string TUTORIAL_TITLE;
    std::string TUTORIAL_GREETINGS;
    std::string TUTORIAL_CLICK_GARAGE;
    std::string TUTORIAL_CLICK_CAR;
    std::string TUTORIAL_YOU_EARNED;
    std::string TUTORIAL_CLICK_TILL_450;
    std::string TUTORIAL_BUY_PART;
    std::string TUTORIAL_SCROLL_TO_SEE_PARTS;
    std::string TUTORIAL_CLICK_GARAGE_BUTTON;
    std::string TUTORIAL_GARAGE_DESCRIPTION;
    std::string TUTORIAL_LETS_SEE_YOUR_OFFICE;
    std::string TUTORIAL_OFFICE_DESCRIPTION;
    std::string TUTORIAL_SPONSORS_DESCRIPTION;
    std::string TUTORIAL_HIRE_DESCRIPTION;
    std::string TUTORIAL_EXITED_OFFICE;
    std::string TUTORIAL_LETS_SEE_AERO;
    std::string TUTORIAL_AERO_DESCRIPTION;
    std::string TUTORIAL_EXITED_AERO;
    std::string TUTORIAL_LETS_SEE_PAINT_AND_DYNO;
    std::string TUTORIAL_PAINT_DESCRIPTION;
    std::string TUTORIAL_DYNO_DESCRIPTION;
    std::string TUTORIAL_UPGRADE_GARAGE;
    std::string TUTORIAL_UPGRADE_GARAGE_2;
    std::string TUTORIAL_UPGRADED_GARAGE;
    std::string TUTORIAL_OFFERED_DRIVE;
    std::string TUTORIAL_CLICKED_DRIVE;
    std::string TUTORIAL_DRIVE_TUTORIAL_1;
    std::string TUTORIAL_DRIVE_TUTORIAL_2;
    std::string TUTORIAL_DRIVE_ENDED_SUCCESS;
    std::string TUTORIAL_DRIVE_ENDED_NO_SUCCESS;
    std::string TUTORIAL_TUTORIAL_ENDED;
    std::string TUTORIAL_LETS_PICK_UP;

    // The guided tutorial's speech.
    std::string NEW_TUTORIAL_STEP_1_1;
    std::string NEW_TUTORIAL_STEP_1_2;
    std::string NEW_TUTORIAL_STEP_2_1;
    std::string NEW_TUTORIAL_STEP_3_1;
    std::string NEW_TUTORIAL_STEP_4_1;
    std::string NEW_TUTORIAL_STEP_5_1;
    std::string NEW_TUTORIAL_STEP_5_2;
    std::string NEW_TUTORIAL_STEP_6_1;
    std::string NEW_TUTORIAL_STEP_7_1;
    std::string NEW_TUTORIAL_STEP_8_1;
    std::string NEW_TUTORIAL_STEP_9_1;
    std::string NEW_TUTORIAL_STEP_10_1;
    std::string NEW_TUTORIAL_STEP_AERO;
    std::string NEW_TUTORIAL_STEP_DYNO;
    std::string NEW_TUTORIAL_STEP_PAINT;

    // Quest subjects and the quest panel.
    std::string QUESTS_TAP_CAR;
    std::string QUESTS_PART;
    std::string QUESTS_SPONSOR;
    std::string QUESTS_HIRE;
    std::string QUESTS_BUILDING;
    std::string QUESTS_DRIVE;
    std::string QUESTS_RECORD;
    std::string QUESTS_AD;
    std::string QUEST_MODAL_PANEL_TITLE;
    std::string QUEST_MODAL_PANEL_QUEST_LVL_20;
    std::string QUEST_MODAL_PANEL_QUEST_DRIVE_CAR;
    std::string QUEST_MODAL_PANEL_CLAIM;

    // --- Drives and races ---
    std::string DRIVE_SCORE_OF_GOAL;  // the score against the goal: {0} / {1}
    std::string DRIVE_TAP_HINT;
    std::string DRIVE_NEW_RECORD;
    // --- Quests and tutorial ---
    std::string QUEST_MODAL_PANEL_SKIP;

    // --- Adverts ---
    std::string ADVERTS_OFFER_TITLE;  // the offer badge's question
    std::string ADVERTS_OFFER_TEXT;
    // --- Bulk buying ---
    std::string BULKBUY_ONE;  // the toggle's segments
    std::string BULKBUY_TEN;
    std::string BULKBUY_HUNDRED;
    std::string BULKBUY_MAX;
    std::string BULKBUY_COST;                 // the buy button: ×{1} levels for {0}
    std::string BULKBUY_NEXT_BONUS_PER_SEC;   // {0} % more over the next {1} levels
    std::string BULKBUY_NEXT_BONUS_PER_TAP;
    std::string BULKBUY_ADD_BONUS;            // the office: {0} points over the next {1} levels
    // --- Languages and text layout ---
    std::string HUD_PER_SECOND;  // the counters' rates: {0} each second

protected:
    void Start() override;
    void LateStart() override;

private:
    void ChooseStartLanguage();
    // Makes `pair` the language in use: shown on the picker and switched to in the localization.
    void UseLanguage(const LanguagePair& pair);
    engine::Routine CheckIfLanguageLoaded();
};

}  // namespace vantrel
