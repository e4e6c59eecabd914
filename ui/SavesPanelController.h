// The saves panel's work: the game copied to the clipboard as text and a pasted one brought in,
// the hourly backups listed a page at a time and restored, and the reset confirmations asked again.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "flow/RecordValidation.h"
#include "flow/SaveText.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(). Nothing is replaced before the
// player has seen what the new game holds and said yes in the modal dialog; then the store takes
// it (a copy of the old one set aside) and the game restarts into it.
class SavesPanelController final : public engine::Behaviour {
public:
    static SavesPanelController* Instance() { return engine::Instance<SavesPanelController>(); }

    static constexpr int ROWS = 6;  // backups on one page of the list

    struct BackupRow {
        engine::GameObject* row = nullptr;
        engine::Text* label = nullptr;
        engine::Button* restore = nullptr;
    };

    // Scene objects.
    engine::Text* status = nullptr;  // what the last copy or paste did
    std::vector<BackupRow> rows;     // ROWS of them
    engine::Text* noBackups = nullptr;
    engine::Text* pageText = nullptr;
    engine::Button* previousPage = nullptr;
    engine::Button* nextPage = nullptr;
    engine::Toggle* askBeforeResets = nullptr;

    // Puts the panel's state on its widgets: called as it opens.
    void Refresh();

    // Saves the game and puts it on the clipboard as one line of text.
    bool CopyToClipboard();
    // Reads the clipboard's text; a text that is not a whole, valid game is refused with a notice
    // saying why, a valid one is offered in the confirmation.
    void PasteFromClipboard();
    // Offers backup `index` of the list (0 = newest) in the confirmation.
    void RestoreBackup(int index);
    void ShowPage(int page);
    void SetAskBeforeResets(bool ask);

    // The texts the panel and its dialogs look up by key (its labels bind theirs).
    static constexpr std::array<std::string_view, 13> TEXT_KEYS = {
        "Saves.Copied",         "Saves.CopyFailed",         "Saves.ConfirmTitle",    "Saves.ConfirmText",
        "Saves.Replace",        "Saves.RefusedTitle",       "Saves.RefusedEmpty",    "Saves.RefusedTooLong",
        "Saves.RefusedDamaged", "Saves.RefusedNotSaveText", "Saves.RefusedTooLarge", "Saves.RefusedChecksum",
        "Saves.RefusedRecord"};
    static constexpr std::string_view REPLACE_FAILED_KEY = "Saves.ReplaceFailed";

    // The localization key of the notice for a text that could not be read.
    static const char* RefusalKey(SaveText::Problem problem);

protected:
    void Start() override;

private:
    void Refuse(const std::string& text);
    void Offer(RecordValidation::Import checked);
    void Replace(const RecordValidation::Import& checked);
    void SetStatus(const std::string& text);

    std::vector<std::string> backups_;  // newest first, as of the last Refresh
    int page_ = 0;
};

}  // namespace vantrel
