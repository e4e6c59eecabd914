/*
 * Puts the save subcommand on the command line and carries out whichever of its two actions was
 * parsed. The constructor binds the options to members that CLI11 fills while parsing, so Run has
 * to come after the parse, and the object must stay at its address until then. Export opens the
 * store and prints one record as JSON; Import reads and checks its file before it goes near the
 * data folder. Failures are logged and come back as an exit code.
 */
#include "app/SaveCommand.h"

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "app/ExitCodes.h"
#include "app/RecordImport.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/RecordText.h"
#include "flow/RecordValidation.h"
#include "flow/SaveController.h"
#include "flow/SaveTransfer.h"
#include "scene/GameScene.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using vantrel::RecordText;
using vantrel::RecordValidation;
using vantrel::SaveController;
using Json = vantrel::record::Json;

std::u16string KeyNamed(const std::string& name) { return engine::Utf8ToUtf16(name); }

}  // namespace

// Keeps the address of dataDir, not a copy, so a value parsed later is seen; dataDir must outlive
// this object.
SaveCommand::SaveCommand(CLI::App& cli, const std::optional<std::string>& dataDir) : dataDir_(&dataDir) {
    save_ = cli.add_subcommand("save", "Back up a saved game or bring one in");
    save_->fallthrough();
    // Exactly one action must be given, which lets Run take anything that is not export as import.
    save_->require_subcommand(1);
    export_ = save_->add_subcommand("export", "Print a saved record as JSON (the one the game would load)");
    export_->fallthrough();
    export_->add_option("--key", key_, "Which record: sc, scAuto or scAuto2 (default: the newest)")
        ->check(CLI::IsMember({"newest", "sc", "scAuto", "scAuto2"}));
    import_ = save_->add_subcommand("import", "Replace the saved game with a record exported before");
    import_->fallthrough();
    import_->add_option("FILE", file_, "A JSON file written by save export")->required();
}

bool SaveCommand::chosen() const { return save_->parsed(); }

int SaveCommand::Run(std::ostream& out) const { return export_->parsed() ? Export(out) : Import(); }

int SaveCommand::Export(std::ostream& out) const {
    return RunInDataFolder(*dataDir_, [&](const fs::path& folder) {
        const auto opened = OpenStore(folder, engine::RealClock().Now());
        if (!opened) return kExitFailure;
        // "newest" is a choice, not a record key, so it is passed on as an empty key.
        const std::u16string key = key_ == "newest" ? std::u16string() : KeyNamed(key_);
        std::string problem;
        const auto json =
            vantrel::SaveTransfer::Export(*opened, scene::ReadSaveSettings().scrambleKey, key, problem);
        if (!json) {
            engine::Log::Warning("vantrel: " + problem + " in " + folder.string());
            return kExitFailure;
        }
        // Bytes that are not valid UTF-8 are printed as replacement characters; the default
        // handler would throw.
        out << json->dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        return 0;
    });
}

int SaveCommand::Import() const {
    std::string problem;
    const std::optional<std::string> text = RecordImport::ReadFile(file_, problem);
    if (!text) {
        engine::Log::Warning("vantrel: " + file_ + " " + problem);
        return kExitFailure;
    }
    const RecordValidation::Import checked = RecordValidation::CheckImport(*text);
    if (checked.problem) {
        // One line naming the member and its value, or what the file as a whole is.
        const auto& [member, line] = *checked.problem;
        // With a member the line reads "save.json: ...", without one "save.json ...", as a
        // sentence about the file.
        engine::Log::Warning("vantrel: " + file_ + (member.empty() ? " " : ": ") + line);
        return kExitFailure;
    }
    return RunInDataFolder(*dataDir_, [&](const fs::path& folder) {
        const auto opened = OpenStore(folder, engine::RealClock().Now());
        if (!opened) return kExitFailure;
        const bool written =
            RecordImport::Write(*opened, checked, engine::RealClock().Now(), scene::ReadSaveSettings().scrambleKey);
        return written ? 0 : kExitFailure;
    });
}

}  // namespace app
