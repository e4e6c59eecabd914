// The libFuzzer target of the saved-record path. Each input is a file as `save export` writes it;
// it goes through the import's check, and, as a stored record, through everything a launch does
// with one: unscrambled, parsed, repaired, loaded into the real game scene (headless, a memory
// store), saved, and loaded again. A record the first load accepted must come back from its own
// save unchanged, and the save of an accepted import must pass the import's check itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "flow/RecordValidation.h"
#include "flow/SaveController.h"
#include "scene/GameScene.h"
#include "tests/support/GameWorld.h"

namespace {

using vantrel::RecordValidation;
using vantrel::SaveController;

[[noreturn]] void Fail(const std::string& what, const std::string& detail) {
    std::fprintf(stderr, "RecordFuzzer: %s\n%s\n", what.c_str(), detail.c_str());
    std::abort();
}

char16_t ScrambleKey() {
    static const char16_t key = scene::ReadSaveSettings().scrambleKey;
    return key;
}

// A store as a restart finds it: the values written and saved.
std::unique_ptr<engine::MemoryPreferenceStore> StoreWith(std::string_view record, std::string_view ghostLap) {
    auto store = std::make_unique<engine::MemoryPreferenceStore>();
    SaveController::WriteText(*store, SaveController::KEY_MANUAL, record, ScrambleKey());
    SaveController::WriteText(*store, SaveController::KEY_GHOST, ghostLap, ScrambleKey());
    store->Save();
    return std::make_unique<engine::MemoryPreferenceStore>(store->savedValues());
}

// Launches the game on `store` at a fixed date, saves at once, and returns what it stored then.
engine::PreferenceStore::Values LaunchAndSave(std::unique_ptr<engine::MemoryPreferenceStore> store) {
    testsupport::GameWorld game(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store));
    game.StartUp();
    SaveController& save = *SaveController::Instance();
    if (!save.loadedEverything) Fail("the load did not complete", "");
    save.Save(false, false);
    return game.world.prefs().values();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // The game's lines would fill the log; the checks below say what matters.
    engine::Log::SetSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RecordValidation::Import checked = RecordValidation::CheckImport(text);

    // The ghost lap an export carries goes under its own key, as the import puts it.
    std::string ghostLap(text);
    if (checked.json.is_object() && checked.json.contains(RecordValidation::GHOST_LAP_MEMBER))
        ghostLap = checked.json[std::string(RecordValidation::GHOST_LAP_MEMBER)].dump();
    auto store = StoreWith(text, ghostLap);
    // A text the load cannot read starts a new game: nothing of it reaches the scene.
    if (!SaveController::ReadRecord(*store, SaveController::KEY_MANUAL, ScrambleKey())) return 0;

    const engine::PreferenceStore::Values first = LaunchAndSave(std::move(store));
    const std::string saved = *SaveController::ReadText(engine::MemoryPreferenceStore(first),
                                                        SaveController::KEY_MANUAL, ScrambleKey());
    std::string reloaded;
    {
        testsupport::GameWorld game(*engine::DateTime::FromParts(2026, 12, 23, 10),
                                    std::make_unique<engine::MemoryPreferenceStore>(first));
        game.StartUp();
        reloaded = SaveController::Instance()->record().ToJson();
    }
    if (reloaded != saved)
        Fail("load, save, load changed the record", "saved:    " + saved + "\nreloaded: " + reloaded);

    if (!checked.problem) {
        const RecordValidation::Import own = RecordValidation::CheckImport(saved);
        if (own.problem)
            Fail("the game's own save of an accepted import is refused: " + own.problem->text, saved);
    }
    return 0;
}
