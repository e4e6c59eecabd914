// Saving: refreshing the live record from the controllers and writing it, scrambled, to the store.
#include "flow/SaveController.h"

#include <cmath>

#include "economy/Building.h"
#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/prefs/PreferenceStore.h"
#include "flow/RecordJson.h"
#include "flow/RecordText.h"
#include "flow/StatsController.h"
#include "services/AdController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/SteamClickHandle.h"
#include "services/GameServicesController.h"
#include "quests/QuestController.h"
#include "quests/TutorialController.h"
#include "services/LanguageController.h"
#include "services/PluginsController.h"
#include "ui/GraphicsController.h"
#include "ui/SoundsController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

std::u16string Scrambled(std::u16string_view text, char16_t key) { return Extensions::EncryptDecrypt(text, key); }

}  // namespace

void SaveController::Start() { StartRoutine(AutoSave()); }

engine::Routine SaveController::AutoSave() {
    // The two automatic keys take turns, so a crash in the middle of writing one leaves the other.
    for (;;) {
        co_await engine::WaitSeconds(autoSaveTime);
        Save(true, true);
        co_await engine::WaitSeconds(autoSaveTime);
        Save(true, false);
    }
}

void SaveController::Save(bool isAuto, bool first) {
    if (!loadedEverything) return;
    // Before anything is written: what could not be read must have its copy first.
    if (copyOwed_ && CopyUnreadable().empty()) {
        SaveFailed("what could not be read could not be copied aside, so nothing is written over it");
        return;
    }
    RefreshRecord();
    if (PluginsController* plugins = PluginsController::Instance(); plugins != nullptr && !isAuto)
        plugins->RegisterRPValue(false, sc.stats.totalRPEarned, sc.stats.totalMoneyEarned);
    engine::PreferenceStore& store = world().prefs();
    // The record, the ghost lap and the scores the save posts reach the disk in one commit: each
    // commit is a synchronous write, and a save point came to cost three.
    engine::PreferenceStore::Batch batch(store);
    const std::u16string_view key = !isAuto ? KEY_MANUAL : first ? KEY_AUTO_FIRST : KEY_AUTO_SECOND;
    WriteRecord(store, key, sc, scrambleKey);
    const GameController* game = GameController::Instance();
    if (game != nullptr && game->ghostCarPositions && !game->ghostCarPositions->empty())
        WriteText(store, KEY_GHOST, GhostLapToJson(*game->ghostCarPositions), scrambleKey);
    // The leaderboards follow the totals at every save point, resets' and the game's end included.
    if (GameServicesController* services = GameServicesController::Instance()) {
        services->ReportRPScore();
        services->ReportMoneyScore();
    }
    if (batch.Save())
        SaveWorked();
    else
        SaveFailed(store.saveProblem());
}

void SaveController::SaveFailed(const std::string& problem) {
    lastSaveFailed = true;
    engine::Log::Line("SAVE CONTROLLER - save failed: " + problem);
    // Once per run of failures: every 90 s would bury the terminal.
    if (failureTold_) return;
    failureTold_ = true;
    engine::Log::Warning("vantrel: the game could not be saved (" + problem +
                         "); it keeps your progress and tries again at every save");
}

void SaveController::SaveWorked() {
    if (lastSaveFailed) engine::Log::Line("SAVE CONTROLLER - saved again after failed saves");
    lastSaveFailed = false;
    failureTold_ = false;
    lastSavedAt = world().clock().Now();
}

// Takes every field that has a source from its controller; the others stay as they were loaded.
void SaveController::RefreshRecord() {
    if (const MoneyController* ledger = MoneyController::Instance()) {
        sc.RP = ledger->researchPoints();
        sc.Money = ledger->money();
        sc.RPps = ledger->rpps;
        sc.Moneyps = ledger->mps;
    }
    if (const GameController* game = GameController::Instance()) {
        sc.noOfDrives = game->noOfDrives;
        sc.noOfSuccessfulDrives = game->noOfSuccessfulDrives;
        sc.noOfResets = game->noOfResets;
        sc.noOfResetsInYear = game->noOfResetsInYear;
        sc.resetBonus = game->resetBonus;
        sc.yearMultiplier = game->yearMultiplier;
        sc.year = game->year;
        sc.clickedYear = game->ClickedYear();
        sc.noOfDaysInARow = game->noOfDaysInARow;
        sc.trackRecord = game->trackRecord;
        sc.ratedGame = game->ratedGame;
        // A restart cannot finish a drive under way: what it cost, or the prize it won, is kept.
        sc.Money += game->UnfinishedDriveMoney();
        sc.RP += game->UnfinishedDrivePrize();
    }
    if (const StateController* registry = StateController::Instance()) {
        for (const Part* part : registry->AllCarParts) sc.partLevels[static_cast<size_t>(part->Type)] = part->Level();
        for (const Building* building : registry->AllBuildings)
            sc.buildingLevels[static_cast<size_t>(building->Type)] = building->Level();
        for (const Person* person : registry->AllPeople) sc.peopleBought[static_cast<size_t>(person->ID)] = person->bought;
        for (const Sponsor* sponsor : registry->AllSponsors)
            sc.sponsorLevels[static_cast<size_t>(sponsor->ID)] = sponsor->Level();
        sc.PaintJobNumber = registry->paintJobNumber;
    }
    if (const StatsController* statistics = StatsController::Instance()) sc.stats = statistics->Stats;
    if (const AdController* ads = AdController::Instance()) sc.lastTimeAdShowed = ads->lastTimeAdShown.ToIso8601();
    if (const SteamClickHandle* steam = SteamClickHandle::Instance()) sc.FoundSteam = steam->foundSteam;
    if (const CameraMoveController* camera = CameraMoveController::Instance()) {
        const engine::Vector3 position = camera->cameraPosition();
        const engine::Vector3 rotation = camera->cameraRotation();
        sc.cameraPos = {position.x, position.y, position.z};
        sc.cameraRot = {rotation.x, rotation.y, rotation.z};
    }
    if (const LanguageController* language = LanguageController::Instance())
        sc.currCulture = language->CurrentLanguageCode();
    if (const SoundsController* sounds = SoundsController::Instance()) {
        sc.music = sounds->musicVolume;
        sc.sounds = sounds->soundsVolume;
    }
    if (const GraphicsController* graphics = GraphicsController::Instance()) {
        sc.fps30 = graphics->fps30;
        sc.shadows = graphics->showShadows;
        sc.snow = graphics->showSnow;
    }
    if (const UIController* ui = UIController::Instance()) sc.bulkBuy = ui->bulkBuyMode;  // bulk buying
    if (const QuestController* quests = QuestController::Instance()) {
        sc.questData = quests->questSaveData;
        sc.questData->questCanceledTimeString = quests->questSaveData.questCanceledTime.ToIso8601();
    }
    if (const TutorialController* tutorial = TutorialController::Instance())
        sc.tutorialData = tutorial->tutorialSaveData;
    sc.DateString = world().clock().Now().ToIso8601();
}

std::optional<std::string> SaveController::ReadText(const engine::PreferenceStore& store, std::u16string_view key,
                                                    char16_t scrambleKey) {
    const std::u16string storedKey = Scrambled(key, scrambleKey);
    if (!store.HasKey(storedKey)) return std::nullopt;
    return engine::Utf16ToUtf8(Scrambled(store.GetString(storedKey), scrambleKey));
}

void SaveController::WriteText(engine::PreferenceStore& store, std::u16string_view key, std::string_view text,
                               char16_t scrambleKey) {
    store.SetString(Scrambled(key, scrambleKey), Scrambled(engine::Utf8ToUtf16(text), scrambleKey));
}

std::optional<SaveClass> SaveController::ReadRecord(const engine::PreferenceStore& store, std::u16string_view key,
                                                    char16_t scrambleKey) {
    const std::optional<std::string> text = ReadText(store, key, scrambleKey);
    if (!text) return std::nullopt;
    // A member this game cannot use (a null an older writer made of an infinite balance, say)
    // loads as its default rather than spreading into the game.
    std::vector<std::string> repaired;
    std::optional<SaveClass> record = SaveClass::FromJson(*text, &repaired);
    for (const std::string& line : repaired)
        engine::Log::Line("SAVE CONTROLLER - record " + engine::Utf16ToUtf8(key) + ": " + line +
                          "; loaded as the default");
    return record;
}

void SaveController::WriteRecord(engine::PreferenceStore& store, std::u16string_view key, const SaveClass& record,
                                 char16_t scrambleKey) {
    WriteText(store, key, record.ToJson(), scrambleKey);
}

std::optional<SaveController::StoredRecord> SaveController::NewestRecord(const engine::PreferenceStore& store,
                                                                         char16_t scrambleKey) {
    // The clock can be wrong by a day or by years; the order of writing cannot.
    struct Age {
        std::optional<std::int64_t> order;
        engine::DateTime date;
        bool NewerThan(const Age& other) const {
            if (order.has_value() != other.order.has_value()) return order.has_value();
            return order ? *order > *other.order : date > other.date;
        }
    };
    std::optional<StoredRecord> newest;
    Age newestAge;
    for (std::u16string_view key : {KEY_MANUAL, KEY_AUTO_FIRST, KEY_AUTO_SECOND}) {
        std::optional<SaveClass> record = ReadRecord(store, key, scrambleKey);
        if (!record) continue;
        // A date that does not read counts as the earliest: such a record only wins alone.
        const Age age{
            store.WriteOrder(Scrambled(key, scrambleKey)),
            engine::DateTime::ParseIso8601(record->DateString).value_or(engine::DateTime::MinValue())};
        if (!newest || age.NewerThan(newestAge)) {
            newest = StoredRecord{key, std::move(*record)};
            newestAge = age;
        }
    }
    return newest;
}

// An array of [time, distance] pairs: it keeps the recording order, which an object keyed by time
// would not promise.
std::string SaveController::GhostLapToJson(const GhostLap& lap) {
    record::Json json = record::Json::array();
    for (const auto& [time, distance] : lap) {
        // JSON has no infinity; an entry that is not finite is left out rather than written as null.
        if (std::isfinite(time) && std::isfinite(distance)) json.push_back({time, distance});
    }
    return json.dump();
}

std::optional<GhostLap> SaveController::GhostLapFromJson(std::string_view text) {
    const record::Json json = RecordText::Parse(text).json;
    if (json.is_discarded() || !json.is_array()) return std::nullopt;
    GhostLap lap;
    lap.reserve(json.size());
    for (const record::Json& entry : json) {
        if (!entry.is_array() || entry.size() != 2) return std::nullopt;
        const auto time = record::detail::AsFloating<float>(entry[0]);
        const auto distance = record::detail::AsFloating<float>(entry[1]);
        if (!time || !distance) return std::nullopt;
        lap.emplace_back(*time, *distance);
    }
    return lap;
}

}  // namespace vantrel
