/*
 * Turns a help value into a title and a text in the current language and opens them in the modal
 * dialog. A tap reaches ShowUI through the listener that Attach adds; ShowUI asks ContentOf, which
 * separates the car parts, the fixed helps and the year. The year's content also depends on the
 * game's state and the gearbox's level, and it can make the dialog's OK raise
 * OnYearResetConfirmed.
 */
#include "quests/ShowHelpUI.h"

#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "flow/GameController.h"
#include "services/LanguageController.h"
#include "ui/ModalPanelController.h"

namespace vantrel {

ShowHelpUI::OnYearResetConfirmedEvent ShowHelpUI::OnYearResetConfirmed;

namespace {

constexpr int FIRST_YEAR = 2016;
constexpr int SECOND_YEAR = 2017;
// The part helps are read as one unbroken run of HelpUIs values, so a part's index is its help
// value minus this one. The assertion below checks the length of the run but not its order;
// keeping the order equal to Parts is up to whoever edits either enum.
constexpr int FIRST_PART_HELP = static_cast<int>(HelpUIs::FTires);
constexpr int LAST_PART_HELP = static_cast<int>(HelpUIs::Diffuser);
static_assert(LAST_PART_HELP - FIRST_PART_HELP + 1 == Constants::PARTS_COUNT,
              "HelpUIs must list one help per car part, FTires to Diffuser in Parts order");

// The part help fills its text with the levels at which the part's look changes.
std::string PartText(const LanguageController& language, Parts part) {
    const StateController* registry = StateController::Instance();
    const Part* item = registry != nullptr ? registry->NamedPart(part) : nullptr;
    // Without the registry or the part there are no levels to insert, so the text is returned as
    // it stands, unformatted.
    if (item == nullptr) return language.HELPUI_PART;
    const ModelThresholds& t = item->Thresholds();
    return engine::World::Current()->localization().Format(language.HELPUI_PART, t[0], t[1], t[2], t[3],
                                                           t[4]);
}

// The year sign's help: what the current year means and, once the first year's gearbox is
// bought, the offer of the next year. The game shows its two years as 2020 and 2021.
std::optional<ShowHelpUI::Content> YearContent(const LanguageController& language) {
    const GameController* game = GameController::Instance();
    if (game == nullptr) return std::nullopt;
    if (game->gameState() == GameState::Race || game->gameState() == GameState::DriveToRace)
        return std::nullopt;
    const StateController* registry = StateController::Instance();
    // A missing registry or gearbox counts as not bought, so the next year is not offered on
    // incomplete data.
    const bool gearboxBought =
        registry != nullptr && registry->Gearbox != nullptr && registry->Gearbox->Level() >= 1;
    ShowHelpUI::Content content;
    content.title = game->year == SECOND_YEAR ? "2021" : "2020";
    if (game->year == FIRST_YEAR) {
        content.text = gearboxBought ? language.HELPUI_YEAR2016YES : language.HELPUI_YEAR2016NO;
        // The same flag picks the text and arms the OK, so the text that makes the offer and the
        // button that accepts it cannot disagree.
        content.confirmsYearReset = gearboxBought;
    } else if (game->year == SECOND_YEAR) {
        content.text = language.HELPUI_YEAR2017;
    }
    return content;
}

}  // namespace

ShowHelpUI& ShowHelpUI::Attach(engine::Button& button, HelpUIs help) {
    // A second Attach only retargets the help: the button keeps one listener, one request a tap.
    ShowHelpUI* shower = button.gameObject().GetComponent<ShowHelpUI>();
    if (shower == nullptr) {
        shower = &button.gameObject().AddComponent<ShowHelpUI>();
        // The listener holds the behaviour, not the help, and reads helpUI at each tap. That is
        // why a later Attach can change the help without touching the listener.
        button.onClick.AddListener([shower] { shower->ShowUI(); });
    }
    shower->helpUI = help;
    return *shower;
}

std::optional<ShowHelpUI::Content> ShowHelpUI::ContentOf(HelpUIs help) {
    const LanguageController* language = LanguageController::Instance();
    if (language == nullptr) return std::nullopt;
    const auto& l = *language;
    const int value = static_cast<int>(help);
    // The range test must come before the cast: FTires becomes part 0 and Diffuser part
    // PARTS_COUNT - 1, while a value outside the run would be no part at all.
    if (value >= FIRST_PART_HELP && value <= LAST_PART_HELP) {
        const auto part = static_cast<Parts>(value - FIRST_PART_HELP);
        return Content{l.GetPartString(part), PartText(l, part)};
    }
    switch (help) {
        case HelpUIs::RP:
            return Content{l.INGAME_RESEARCH_POINTS, l.HELPUI_RESEARCH_POINTS};
        case HelpUIs::Money:
            return Content{l.INGAME_MONEY, l.HELPUI_MONEY};
        case HelpUIs::Garage:
            return Content{l.BUILDING_UPGRADES_GARAGE, l.HELPUI_GARAGE};
        case HelpUIs::WindTunnel:
            return Content{l.BUILDING_UPGRADES_WIND_TUNNEL, l.HELPUI_WIND_TUNNEL};
        case HelpUIs::Office:
            return Content{l.BUILDING_UPGRADES_OFFICE, l.HELPUI_OFFICE};
        case HelpUIs::Drive:
            return Content{l.INGAME_DRIVE, l.HELPUI_DRIVE};
        case HelpUIs::Year:
            return YearContent(l);
        default:
            return std::nullopt;
    }
}

void ShowHelpUI::ShowUI() {
    std::optional<Content> content = ContentOf(helpUI);
    ModalPanelController* dialog = ModalPanelController::Instance();
    if (!content || dialog == nullptr) return;
    // Instance() needs no null test here: YearContent returns content only when a GameController
    // exists, and the return above has dealt with the empty case.
    if (helpUI == HelpUIs::Year) GameController::Instance()->SetClickedYear(true);
    ModalPanelController::Action ok = [] {};
    if (content->confirmsYearReset) {
        // The action captures nothing and uses the static event, so it does not depend on this
        // control still existing when the player presses OK.
        ok = [] {
            if (!OnYearResetConfirmed.HasSubscribers())
                engine::Log::Line("HELP - the next year was confirmed; no year reset listens yet");
            OnYearResetConfirmed.Invoke();
        };
    }
    dialog->Choice(
        content->title, content->text, nullptr, [] {}, ok);
}

}  // namespace vantrel
