/*
 * Lists the backups, copies the current game out as text and brings a pasted or restored one in.
 * The two ways in each read their own text, pass the record through RecordValidation::CheckImport
 * and meet in Offer, whose confirming callback runs Replace; text that fails goes to Refuse and
 * changes nothing. Refresh takes the list of backup names that ShowPage and RestoreBackup index
 * into, so it runs before them. Scene widgets are checked for null before use, so a scene may
 * leave some out.
 */
#include "ui/SavesPanelController.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/GameController.h"
#include "flow/ResetConfirmations.h"
#include "flow/SaveBackups.h"
#include "flow/SaveController.h"
#include "flow/SaveTransfer.h"
#include "ui/ModalPanelController.h"

namespace vantrel {

namespace {

char16_t ScrambleKey() {
    const SaveController* save = SaveController::Instance();
    return save != nullptr ? save->scrambleKey : u'\0';
}

// "2026-12-23 10:05", or the text as it was when it is no date this version writes.
std::string ShownDate(const std::string& text) {
    // ISO text such as 2026-12-23T10:05:00 is cut to its first 16 characters, which drops the
    // seconds, and the T at index 10 becomes a space.
    if (const auto date = engine::DateTime::ParseIso8601(text))
        return date->ToIso8601().substr(0, 16).replace(10, 1, " ");
    // The text can come from a pasted record, so its length is capped before it reaches the
    // dialog.
    return text.substr(0, 32);
}

}  // namespace

void SavesPanelController::Start() {
    // Each button captures its slot i, while page_ is read when it is pressed, so one listener
    // serves every page: slot 2 with page_ at 1 restores backup 1 * 6 + 2 = 8.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].restore != nullptr)
            rows[i].restore->onClick.AddListener(
                [this, i] { RestoreBackup(page_ * ROWS + static_cast<int>(i)); });
    if (previousPage != nullptr) previousPage->onClick.AddListener([this] { ShowPage(page_ - 1); });
    if (nextPage != nullptr) nextPage->onClick.AddListener([this] { ShowPage(page_ + 1); });
    if (askBeforeResets != nullptr)
        askBeforeResets->onValueChanged.AddListener([this](bool on) { SetAskBeforeResets(on); });
}

void SavesPanelController::Refresh() {
    SetStatus("");
    // The toggle is the inverse of the stored state: it is on only while no reset confirmation is
    // being skipped.
    if (askBeforeResets != nullptr)
        askBeforeResets->SetIsOn(!ResetConfirmations::AnySkipped(world().prefs(), ScrambleKey()), false);
    const SaveBackups* backups = SaveBackups::Instance();
    // The names are held until the next Refresh, so the indices behind the buttons keep their
    // meaning while the panel is open.
    backups_ = backups != nullptr ? backups->Names() : std::vector<std::string>();
    ShowPage(0);
}

void SavesPanelController::ShowPage(int page) {
    // Rounds up, with at least one page: 13 backups give (13 + 5) / 6 = 3 pages, and an empty list
    // gives 1.
    const int pages = std::max(1, (static_cast<int>(backups_.size()) + ROWS - 1) / ROWS);
    // The clamp lets the page buttons ask for page_ - 1 or page_ + 1 without checking the ends
    // themselves.
    page_ = std::clamp(page, 0, pages - 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        // With 13 backups the last page starts at index 12, so its slot 0 is filled and slots 1 to
        // 5 are hidden.
        const size_t index = static_cast<size_t>(page_ * ROWS) + i;
        const bool shown = index < backups_.size();
        if (rows[i].row != nullptr) rows[i].row->SetActive(shown);
        if (!shown || rows[i].label == nullptr) continue;
        const auto made = SaveBackups::MadeAt(backups_[index]);
        // A backup whose name yields no time is listed under the name itself.
        rows[i].label->text = made ? ShownDate(made->ToIso8601()) : backups_[index];
    }
    if (noBackups != nullptr) noBackups->gameObject().SetActive(backups_.empty());
    if (pageText != nullptr) pageText->text = std::to_string(page_ + 1) + " / " + std::to_string(pages);
    if (previousPage != nullptr) previousPage->SetInteractable(page_ > 0);
    if (nextPage != nullptr) nextPage->SetInteractable(page_ + 1 < pages);
}

bool SavesPanelController::CopyToClipboard() {
    engine::Localization& texts = world().localization();
    SaveBackups* backups = SaveBackups::Instance();
    // This wording stands when there is no SaveBackups to ask; otherwise CurrentGame gets the
    // string to explain a failure. It goes to the log, while the player sees the general notice.
    std::string problem = "no backups controller";
    const auto game = backups != nullptr ? backups->CurrentGame(problem) : std::nullopt;
    if (!game) {
        engine::Log::Line("Saves: nothing copied: " + problem);
        SetStatus(texts.Get("Saves.CopyFailed"));
        return false;
    }
    // An indent of -1 writes the JSON without line breaks, and the replace handler substitutes
    // invalid UTF-8, where the default handler would throw.
    const std::string text =
        SaveText::Encode(game->dump(-1, ' ', false, record::Json::error_handler_t::replace));
    if (!engine::Clipboard::Of(world()).SetText(text)) {
        SetStatus(texts.Get("Saves.CopyFailed"));
        return false;
    }
    SetStatus(texts.Format(texts.Get("Saves.Copied"), static_cast<long long>(text.size())));
    return true;
}

const char* SavesPanelController::RefusalKey(SaveText::Problem problem) {
    switch (problem) {
        case SaveText::Problem::Empty:
            return "Saves.RefusedEmpty";
        case SaveText::Problem::TooLong:
            return "Saves.RefusedTooLong";
        case SaveText::Problem::NotSaveText:
            return "Saves.RefusedNotSaveText";
        case SaveText::Problem::TooLarge:
            return "Saves.RefusedTooLarge";
        case SaveText::Problem::Checksum:
            return "Saves.RefusedChecksum";
        // There is no default case, so a compiler can warn when a new Problem has no text here.
        // Whatever leaves the switch gets the general damaged notice.
        case SaveText::Problem::Damaged:
        case SaveText::Problem::None:
            break;
    }
    return "Saves.RefusedDamaged";
}

void SavesPanelController::PasteFromClipboard() {
    engine::Localization& texts = world().localization();
    const SaveText::Decoded decoded = SaveText::Decode(engine::Clipboard::Of(world()).GetText());
    if (decoded.problem != SaveText::Problem::None) {
        Refuse(texts.Get(RefusalKey(decoded.problem)));
        return;
    }
    // Decoding only recovers the JSON from the text; whether that JSON is an acceptable game is
    // decided here.
    RecordValidation::Import checked = RecordValidation::CheckImport(decoded.json);
    if (checked.problem) {
        Refuse(texts.Format(texts.Get("Saves.RefusedRecord"), checked.problem->text));
        return;
    }
    Offer(std::move(checked));
}

void SavesPanelController::RestoreBackup(int index) {
    const SaveBackups* backups = SaveBackups::Instance();
    // The index is checked against the list from the last Refresh, so a slot past the end of a
    // short page does nothing.
    if (backups == nullptr || index < 0 || index >= static_cast<int>(backups_.size())) return;
    engine::Localization& texts = world().localization();
    // The name may be older than the files, so a backup that can no longer be read is refused like
    // a damaged one.
    const std::optional<std::string> text = backups->Read(backups_[static_cast<size_t>(index)]);
    if (!text) {
        Refuse(texts.Get("Saves.RefusedDamaged"));
        return;
    }
    RecordValidation::Import checked = RecordValidation::CheckImport(*text);
    if (checked.problem) {
        Refuse(texts.Format(texts.Get("Saves.RefusedRecord"), checked.problem->text));
        return;
    }
    Offer(std::move(checked));
}

void SavesPanelController::Refuse(const std::string& text) {
    engine::Log::Line("Saves: refused a game: " + text);
    SetStatus(text);
    // Both callbacks are empty because the notice asks nothing; the status line keeps the reason
    // after it closes.
    if (ModalPanelController* dialog = ModalPanelController::Instance())
        dialog->Choice(
            world().localization().Get("Saves.RefusedTitle"), text, nullptr, [] {}, [] {});
}

void SavesPanelController::Offer(RecordValidation::Import checked) {
    ModalPanelController* dialog = ModalPanelController::Instance();
    // With no dialog to ask the player in, the offer is dropped and the current game stays.
    if (dialog == nullptr) return;
    engine::Localization& texts = world().localization();
    const SaveClass& record = checked.record;
    // The year as the load would repair it (2016 or 2017), named as the year sign names it.
    const int year = record.year == 2017 ? 2021 : 2020;
    const std::string question =
        texts.Format(texts.Get("Saves.ConfirmText"), year, ShownDate(record.DateString));
    // record refers into checked, which the callback below moves from. Function arguments are
    // evaluated in no fixed order, so the values for the dialog are copied out first.
    const double rp = record.RP, money = record.Money;
    dialog->Choice(
        texts.Get("Saves.ConfirmTitle"), question, nullptr, [] {},
        [this, checked = std::move(checked)] { Replace(checked); }, rp, money, texts.Get("Saves.Replace"));
}

void SavesPanelController::Replace(const RecordValidation::Import& checked) {
    // On failure the panel reports it and returns without restarting, so the player stays in the
    // running game.
    if (!SaveTransfer::Replace(world().prefs(), checked, world().clock().Now(), ScrambleKey())) {
        SetStatus(world().localization().Get(REPLACE_FAILED_KEY));
        return;
    }
    engine::Log::Line("Saves: the game was replaced; restarting");
    engine::Application::Of(world()).Restart();
}

void SavesPanelController::SetAskBeforeResets(bool ask) {
    engine::PreferenceStore& store = world().prefs();
    if (ask) {
        ResetConfirmations::AskAgain(store, ScrambleKey());
        return;
    }
    // One toggle stands for both kinds of reset, so switching it off stops the question for each
    // value of resetYear.
    for (bool resetYear : {false, true}) ResetConfirmations::StopAsking(store, ScrambleKey(), resetYear);
}

void SavesPanelController::SetStatus(const std::string& text) {
    if (status != nullptr) status->text = text;
}

}  // namespace vantrel
