#include "app/SaveCommand.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/DataFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/SaveController.h"
#include "scene/GameScene.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using vantrel::SaveController;

constexpr int kExitFailure = 1;

std::u16string KeyNamed(const std::string& name) { return engine::Utf8ToUtf16(name); }

// A saved game's record: a JSON object with the two balances every record carries.
bool IsRecord(const nlohmann::ordered_json& json) {
    return json.is_object() && json.contains("RP") && json["RP"].is_number() && json.contains("Money") &&
           json["Money"].is_number();
}

}  // namespace

SaveCommand::SaveCommand(CLI::App& cli, const std::optional<std::string>& dataDir) : dataDir_(&dataDir) {
    save_ = cli.add_subcommand("save", "Back up a saved game or bring one in");
    save_->fallthrough();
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
        const char16_t scramble = scene::ReadSaveSettings().scrambleKey;
        std::u16string key = KeyNamed(key_);
        if (key_ == "newest") {
            const auto newest = SaveController::NewestRecord(*opened, scramble);
            if (!newest) {
                engine::Log::Warning("vantrel: no saved game in " + folder.string());
                return kExitFailure;
            }
            key = newest->key;
        }
        // The stored text itself, so members this version does not know are exported too.
        const auto json = nlohmann::ordered_json::parse(
            SaveController::ReadText(*opened, key, scramble).value_or(""), nullptr, false);
        if (json.is_discarded() || !IsRecord(json)) {
            engine::Log::Warning("vantrel: no readable record under " + engine::Utf16ToUtf8(key) + " in " + folder.string());
            return kExitFailure;
        }
        out << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        return 0;
    });
}

int SaveCommand::Import() const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        engine::Log::Warning("vantrel: cannot read " + file_);
        return kExitFailure;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !IsRecord(json) || !vantrel::SaveClass::FromJson(text.str())) {
        engine::Log::Warning("vantrel: " + file_ + " is not a saved game record");
        return kExitFailure;
    }
    return RunInDataFolder(*dataDir_, [&](const fs::path& folder) {
        const auto opened = OpenStore(folder, engine::RealClock().Now());
        if (!opened) return kExitFailure;
        engine::SqlitePreferenceStore& store = *opened;
        if (!store.values().empty()) {
            if (store.CopyAside("before-import", engine::RealClock().Now()).empty()) {
                engine::Log::Warning("vantrel: could not keep a copy of the current store; nothing imported");
                return kExitFailure;
            }
        }
        const char16_t scramble = scene::ReadSaveSettings().scrambleKey;
        const std::string value = json.dump();
        for (std::u16string_view key :
             {SaveController::KEY_MANUAL, SaveController::KEY_AUTO_FIRST, SaveController::KEY_AUTO_SECOND})
            SaveController::WriteText(store, key, value, scramble);
        if (!store.Save()) {
            engine::Log::Warning("vantrel: the record could not be written");
            return kExitFailure;
        }
        return 0;
    });
}

}  // namespace app
