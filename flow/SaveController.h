// Saving and loading the whole game: the record in the preference store, automatic saves, the
// choice among the stored records at launch, and the building of a new or restored game.
#pragma once

#include <optional>
#include <string>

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

    // Writes the record under "sc" (auto false), "scAuto" (auto, first) or "scAuto2" (auto, not
    // first), and the ghost lap; nothing before the load has completed.
    void Save(bool isAuto, bool first);
    // Restores the newest stored record, or begins a new game when there is none.
    void Load();
    void ShowGDPRConsent();
    void AcceptGDPR() {}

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
    // The stored record the load picks: the newest by DateString, the first of "sc", "scAuto",
    // "scAuto2" among equals. nullopt when none can be read.
    static std::optional<StoredRecord> NewestRecord(const engine::PreferenceStore& store, char16_t scrambleKey);
    static void WriteRecord(engine::PreferenceStore& store, std::u16string_view key, const SaveClass& record,
                            char16_t scrambleKey);

    static std::string GhostLapToJson(const GhostLap& lap);
    static std::optional<GhostLap> GhostLapFromJson(std::string_view text);

protected:
    void Start() override;

private:
    engine::Routine AutoSave();
    void RefreshRecord();
    void FillValues(bool newGame);
    void FillItems();
    void FillGameController(bool newGame);
    void FillTutorial(bool newGame);
    void PlaceCamera(bool newGame);
    void LoadGhostLap();
    void DailyStreak(engine::DateTime savedAt);
    void IncomeWhileAway(engine::DateTime savedAt);

    SaveClass sc;
};

}  // namespace vantrel
