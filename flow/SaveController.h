// Saving and loading the whole game: the record in the preference store, automatic saves, the
// choice among the stored records at launch, and the building of a new or restored game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/World.h"
#include "flow/GameController.h"
#include "flow/SaveClass.h"

namespace vantrel {

// One behaviour in the game scene, reached through Instance(). It holds the one live record for
// the whole run: the loaded one or a new one; each save refreshes the fields it has a source for
// and carries the others as they were loaded.
class SaveController final : public engine::Behaviour {
public:
    static SaveController* Instance() { return engine::Instance<SaveController>(); }

    // The keys of the store, before scrambling: the manual save, the two automatic ones, the ghost lap.
    static constexpr std::u16string_view KEY_MANUAL = u"sc";
    static constexpr std::u16string_view KEY_AUTO_FIRST = u"scAuto";
    static constexpr std::u16string_view KEY_AUTO_SECOND = u"scAuto2";
    static constexpr std::u16string_view KEY_GHOST = u"record";

    int autoSaveTime = 90;      // seconds between automatic saves
    int defaultPaint = 0;       // paint job of a new game (a scene value)
    char16_t scrambleKey = 0;   // the store's scrambling constant (a game setting the scene passes on)
    bool loadFromPrefs = true;  // false: ignore the stored records and start a new game
    // False until the load has restored or created everything; balance changes, animations and
    // saves wait for it.
    bool loadedEverything = false;
    bool StartedWithVer236Up = false;
    bool StartedWithVer25Up = false;
    engine::GameObject* gdprPanel = nullptr;  // the privacy consent panel
    std::string privacyPolicyUrl;             // the privacy page, ending in "termsofservice.htm"; scene
    // True while the last save could not be made permanent. The store keeps what was not written
    // and every later save point tries again; the player is told once per run of failures (a
    // warning line), and a dialog can read this to tell them too. The program's exit code says it.
    bool lastSaveFailed = false;
    // When the game on disk was last brought up to date: the load, then each save that worked.
    engine::DateTime lastSavedAt;

    // Writes the record under "sc" (auto false), "scAuto" (auto, first) or "scAuto2" (auto, not
    // first), and the ghost lap; nothing before the load has completed, nor while what the load
    // could not read has no copy set aside.
    void Save(bool isAuto, bool first);
    // Restores the newest stored record, or begins a new game when there is none. Anything stored
    // that cannot be read is first copied aside (with one line naming the copy), then let go.
    void Load();
    void ShowGDPRConsent();
    void AcceptGDPR();
    // The privacy page in the system browser.
    void ShowPrivacyPolicy();

    // The record as it stands (after the last load or save); for export and tests.
    const SaveClass& record() const { return sc; }

    // A text under a key, both scrambled as the store keeps them; nullopt when the key is absent.
    static std::optional<std::string> ReadText(const engine::PreferenceStore& store, std::u16string_view key,
                                               char16_t scrambleKey);
    static void WriteText(engine::PreferenceStore& store, std::u16string_view key, std::string_view text,
                          char16_t scrambleKey);

    // The stored records, unscrambled, as the load reads them: nullopt when the key is absent or
    // its value is not a record.
    static std::optional<SaveClass> ReadRecord(const engine::PreferenceStore& store, std::u16string_view key,
                                               char16_t scrambleKey);
    struct StoredRecord {
        std::u16string_view key;
        SaveClass record;
    };
    // The stored record the load picks: the last written (by the store's write order), the first
    // of "sc", "scAuto", "scAuto2" among equals. A record with no write order was written by an
    // older version, before any that has one; among those the latest DateString counts, and a
    // date that does not read counts as the earliest. nullopt when none can be read.
    static std::optional<StoredRecord> NewestRecord(const engine::PreferenceStore& store,
                                                    char16_t scrambleKey);
    static void WriteRecord(engine::PreferenceStore& store, std::u16string_view key, const SaveClass& record,
                            char16_t scrambleKey);

    static std::string GhostLapToJson(const GhostLap& lap);
    static std::optional<GhostLap> GhostLapFromJson(std::string_view text);

    // --- Privacy consent ---
    // The player's accepted consent, kept beside the records: a new game begun over a store that
    // holds it (the records lost, the consent not) does not ask again.
    static constexpr std::u16string_view KEY_CONSENT = u"consent";
    static bool HasConsent(const engine::PreferenceStore& store, char16_t scrambleKey);
    // Stored with the next save, as the records are.
    static void GiveConsent(engine::PreferenceStore& store, char16_t scrambleKey);
    // --- end of privacy consent ---

protected:
    void Start() override;

private:
    engine::Routine AutoSave();
    void RefreshRecord();
    void FillValues(bool newGame);
    void FillItems();
    void FillGameController(bool newGame);
    void FillQuests();
    void FillTutorial(bool newGame);
    void OfferDriveAtLoad();
    void FillGraphics(bool newGame);
    void PlaceCamera(bool newGame);
    void LoadGhostLap();
    void DailyStreak(engine::DateTime savedAt);
    void IncomeWhileAway(engine::DateTime savedAt);
    void KeepWhatCannotBeRead(const std::optional<StoredRecord>& loading);
    std::filesystem::path CopyUnreadable();
    void SaveFailed(const std::string& problem);
    void SaveWorked();

    SaveClass sc;
    // Keys whose values the load could not read: copied aside, then removed from the store.
    std::vector<std::u16string_view> unreadableKeys_;
    bool copyOwed_ = false;     // something unreadable is in the store and not yet copied aside
    bool failureTold_ = false;  // the player has heard of the current run of failed saves
    // --- Analytics hooks ---
    // The totals earned, and the tag of a player who began with a recent version.
    void ReportLoadToPlugins();
    // --- end of analytics hooks ---
};

}  // namespace vantrel
