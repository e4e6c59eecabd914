// The saves panel, opened from the options panel: the game copied out as text and pasted back,
// the hourly backups and their restore, and the reset confirmations asked again.
#pragma once

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// Names of the panel's objects, for tests and screenshots.
inline constexpr const char* kSavesBox = "Options/Panel/SavesBox";
inline constexpr const char* kSavesCopy = "Options/Panel/SavesBox/Copy";
inline constexpr const char* kSavesPaste = "Options/Panel/SavesBox/Paste";
inline constexpr const char* kSavesStatus = "Options/Panel/SavesBox/Status";
inline constexpr const char* kSavesBack = "Options/Panel/SavesBox/Back";
// Row i of the backup list: "Options/Panel/SavesBox/Backups/Row0" with its "Restore" button.
inline constexpr const char* kSavesRows = "Options/Panel/SavesBox/Backups";
inline constexpr const char* kSavesNextPage = "Options/Panel/SavesBox/Pages/Next";
inline constexpr const char* kSavesAskToggle = "Options/Panel/SavesBox/AskBeforeResets";
inline constexpr const char* kDontAskAgain = "ModalPanel/Dialog/Box/DontAskAgain";

// Builds the panel inside the options panel (built before), which it takes the place of while it
// shows, the backups behaviour, and the "don't ask again" tick of the modal dialog (built before).
void BuildSavesPanel(engine::World& world, const SceneValues& values);

}  // namespace scene
