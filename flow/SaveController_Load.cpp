// Loading: choosing the stored record, building the game from it (or a new one) in a fixed order,
// migrating old records, and the streak and income that follow from the time away.
#include <algorithm>
#include <string>

#include "economy/Building.h"
#include "economy/DynoBuilding.h"
#include "economy/Extensions.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "engine/core/Utf16.h"
#include "flow/SaveController.h"
#include "flow/StatsController.h"
#include "services/AdController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/SteamClickHandle.h"
#include "quests/QuestController.h"
#include "quests/TutorialController.h"
#include "services/LanguageController.h"
#include "services/PluginsController.h"
#include "ui/GraphicsController.h"
#include "ui/SoundsController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

constexpr int FIRST_YEAR = 2016;
constexpr int SECOND_YEAR = 2017;

}  // namespace

void SaveController::Load() {
    // Once per run: a second load would rebuild every item under a game in play.
    if (loadedEverything) return;
    lastSavedAt = world().clock().Now();
    if (loadFromPrefs) {
        auto newest = NewestRecord(world().prefs(), scrambleKey);
        KeepWhatCannotBeRead(newest);
        if (newest) {
            sc = std::move(newest->record);
            FillValues(false);
            return;
        }
    }
    FillValues(true);
    if (!HasConsent(world().prefs(), scrambleKey)) ShowGDPRConsent();
}

// A record that reads is always loaded before a new game is begun, but the game's saves would
// write over what did not read: a whole copy of the store is set aside first, and only then are
// the unreadable entries let go (so the next start does not copy them again).
void SaveController::KeepWhatCannotBeRead(const std::optional<StoredRecord>& loading) {
    const engine::PreferenceStore& store = world().prefs();
    std::string what;
    const auto note = [&](const std::string& name) { what += (what.empty() ? "" : ", ") + name; };
    for (std::u16string_view key : {KEY_MANUAL, KEY_AUTO_FIRST, KEY_AUTO_SECOND, KEY_GHOST}) {
        const std::optional<std::string> text = ReadText(store, key, scrambleKey);
        const bool reads = !text || (key == KEY_GHOST ? GhostLapFromJson(*text).has_value()
                                                      : SaveClass::FromJson(*text).has_value());
        if (reads) continue;
        unreadableKeys_.push_back(key);
        note(engine::Utf16ToUtf8(key));
    }
    if (const std::size_t entries = store.unreadableEntries(); entries > 0)
        note(std::to_string(entries) +
             (entries == 1 ? " entry that is not text" : " entries that are not text"));
    if (what.empty()) return;

    copyOwed_ = true;
    const std::filesystem::path copy = CopyUnreadable();
    const std::string then = loading ? "the game goes on from the newest record that reads (" +
                                           engine::Utf16ToUtf8(loading->key) + ")"
                                     : "a new game starts";
    if (copy.empty())
        engine::Log::Warning("vantrel: part of the saved game could not be read (" + what +
                             ") nor copied aside; " + then +
                             ", but it is not saved until the copy can be made");
    else
        engine::Log::Warning("vantrel: part of the saved game could not be read (" + what +
                             "); the store was copied to " + copy.string() + ", and " + then);
}

std::filesystem::path SaveController::CopyUnreadable() {
    engine::PreferenceStore& store = world().prefs();
    std::filesystem::path copy = store.CopyAside("unreadable", world().clock().Now());
    if (copy.empty()) return copy;
    copyOwed_ = false;
    for (std::u16string_view key : unreadableKeys_)
        store.DeleteKey(Extensions::EncryptDecrypt(key, scrambleKey));
    unreadableKeys_.clear();
    store.DropUnreadableEntries();
    return copy;
}

void SaveController::ShowGDPRConsent() {
    if (gdprPanel != nullptr) gdprPanel->SetActive(true);
}

void SaveController::AcceptGDPR() { GiveConsent(world().prefs(), scrambleKey); }

bool SaveController::HasConsent(const engine::PreferenceStore& store, char16_t scrambleKey) {
    return ReadText(store, KEY_CONSENT, scrambleKey).has_value();
}

void SaveController::GiveConsent(engine::PreferenceStore& store, char16_t scrambleKey) {
    WriteText(store, KEY_CONSENT, "1", scrambleKey);
}

void SaveController::ShowPrivacyPolicy() {
    engine::Log::Line("PRIVACY POLICY - " + privacyPolicyUrl);
    engine::UrlOpener::Of(world()).Open(privacyPolicyUrl);
}

void SaveController::FillValues(bool newGame) {
    if (newGame) sc = SaveClass();
    StateController* registry = StateController::Instance();
    if (registry != nullptr) registry->paintJobNumber = newGame ? defaultPaint : sc.PaintJobNumber;
    // The balances go in before loading completes, so the statistics do not count them as earned.
    if (MoneyController* ledger = MoneyController::Instance()) {
        ledger->SetResearchPoints(sc.RP);
        ledger->SetMoney(sc.Money);
    }
    GameController* game = GameController::Instance();
    if (game != nullptr) {
        game->year = (sc.year == FIRST_YEAR || sc.year == SECOND_YEAR) ? sc.year : FIRST_YEAR;
        game->noOfDrives = sc.noOfDrives;
        game->noOfSuccessfulDrives = sc.noOfSuccessfulDrives;
    }
    if (newGame) {
        sc.StartedWithVer2017083Up = sc.StartedWithVer20Up = sc.StartedWithVer235Up = true;
        sc.StartedWithVer236Up = sc.StartedWithVer25Up = true;
    }
    if (sc.StartedWithVer236Up) StartedWithVer236Up = true;
    if (sc.StartedWithVer25Up) StartedWithVer25Up = true;
    FillItems();
    if (SteamClickHandle* steam = SteamClickHandle::Instance()) steam->foundSteam = sc.FoundSteam;
    StatsController* statistics = StatsController::Instance();
    if (statistics != nullptr) statistics->Stats = sc.stats;  // a new record's are all zero
    FillGameController(newGame);
    LoadGhostLap();
    if (statistics != nullptr) ++statistics->Stats.noOfGameStarts;
    if (SoundsController* sounds = SoundsController::Instance())
        sounds->SetSounds(newGame ? 1.0f : sc.music, newGame ? 1.0f : sc.sounds);
    if (LanguageController* language = LanguageController::Instance(); language != nullptr && !newGame)
        language->SetLanguage(sc.currCulture);
    if (sc.questData) {
        sc.questData->questCanceledTime =
            engine::DateTime::ParseIso8601(sc.questData->questCanceledTimeString)
                .value_or(engine::DateTime::MinValue());
    }
    engine::Log::Line(std::string("SAVE CONTROLLER - newGame = ") + TrueFalse(newGame));
    engine::Log::Line(std::string("SAVE CONTROLLER - StartedWithVer25Up = ") + TrueFalse(StartedWithVer25Up));
    FillQuests();
    FillTutorial(newGame);
    OfferDriveAtLoad();
    FillGraphics(newGame);
    ReportLoadToPlugins();
    // Bulk buying: a new game buys one level a press, as the game always has.
    if (UIController* ui = UIController::Instance())
        ui->SetBulkBuyMode(newGame ? BulkBuyMode::One : sc.bulkBuy);

    loadedEverything = true;
    if (newGame) return;

    // A date that does not read is taken as now: no income while away and the streak as it was,
    // rather than the first day of the calendar (a day's income and two thousand years of totals).
    const std::optional<engine::DateTime> parsed = engine::DateTime::ParseIso8601(sc.DateString);
    if (!parsed)
        engine::Log::Line("SAVE CONTROLLER - DateString \"" + sc.DateString.substr(0, 40) +
                          "\" does not read; taken as now");
    const engine::DateTime savedAt = parsed.value_or(world().clock().Now());
    DailyStreak(savedAt);
    IncomeWhileAway(savedAt);
}

// Every item with its base values, then the saved levels: buildings first (their multipliers feed
// the parts' and sponsors' yields), parts, sponsors; the arrays are filled once all levels are in.
void SaveController::FillItems() {
    StateController* registry = StateController::Instance();
    if (registry == nullptr) return;
    registry->CreateItems();
    for (int id = 0; id < Constants::PEOPLE_COUNT; ++id)
        registry->NamedPerson(id)->bought = sc.peopleBought[static_cast<size_t>(id)];
    registry->CreateAllPeople();
    // A level below 0 can only come from a damaged record; it loads as not bought.
    const auto level = [&](Buildings building) {
        return std::max(0, sc.buildingLevels[static_cast<size_t>(building)]);
    };
    registry->PaintGarage->SetLevel(level(Buildings::Paint));
    registry->WindTunnel->SetLevel(level(Buildings::Aero));
    registry->Dyno->SetLevel(level(Buildings::Dyno));
    registry->Office->SetLevel(level(Buildings::Office));
    registry->Garage->SetLevel(level(Buildings::Garage));
    for (int type = 0; type < Constants::PARTS_COUNT; ++type)
        registry->NamedPart(static_cast<Parts>(type))
            ->SetLevel(std::max(0, sc.partLevels[static_cast<size_t>(type)]));
    for (int id = 0; id < Constants::SPONSORS_COUNT; ++id)
        registry->NamedSponsor(id)->SetLevel(std::max(0, sc.sponsorLevels[static_cast<size_t>(id)]));
    registry->CreateAllSponsors();
    registry->CreateAllCarParts();
    Part::RecalculateTotalSpeedBonus();
    registry->CreateAllBuildigns();
}

void SaveController::FillGameController(bool newGame) {
    GameController* game = GameController::Instance();
    if (game == nullptr) return;
    game->trackRecord = newGame ? 999.0f : sc.trackRecord;
    game->noOfDaysInARow = newGame ? 1 : sc.noOfDaysInARow;
    game->noOfResets = sc.noOfResets;
    game->noOfResetsInYear = sc.noOfResetsInYear;
    // Records from before resets existed carry 0 here; 1 is no bonus.
    if (sc.resetBonus == 0) sc.resetBonus = 1;
    game->resetBonus = newGame ? 1.0 : sc.resetBonus;
    game->yearMultiplier = newGame ? 1.0 : sc.yearMultiplier;
    if (game->yearMultiplier < 1.0) game->yearMultiplier = 1.0;
    PlaceCamera(newGame);
    game->ratedGame = sc.ratedGame;
    game->SetClickedYear(sc.clickedYear);
    if (AdController* ads = AdController::Instance())
        ads->lastTimeAdShown = newGame ? world().clock().Now()
                                       : engine::DateTime::ParseIso8601(sc.lastTimeAdShowed)
                                             .value_or(engine::DateTime::MinValue());
    const StateController* registry = StateController::Instance();
    if (game->Hand3D != nullptr && registry != nullptr && registry->Gearbox->Level() > 0)
        game->Hand3D->SetActive(true);
}

// A saved game's camera goes back where it was (its rotation stays the scene's) and returns there.
// It is kept inside the overview's bounds, as every pan keeps it: a record brought in from elsewhere
// may hold any place, and from far off the compound the player would see nothing to pan back to.
void SaveController::PlaceCamera(bool newGame) {
    CameraMoveController* camera = CameraMoveController::Instance();
    if (newGame || camera == nullptr) return;
    if (!sc.cameraPos.IsZero()) {
        camera->transform().SetPosition(engine::Vector3(sc.cameraPos.x, sc.cameraPos.y, sc.cameraPos.z));
        camera->ClampMovement();
    }
    camera->SetSourcePosition(camera->transform().position());
}

void SaveController::LoadGhostLap() {
    GameController* game = GameController::Instance();
    if (game == nullptr) return;
    const std::optional<std::string> text = ReadText(world().prefs(), KEY_GHOST, scrambleKey);
    if (!text) return;
    auto lap = GhostLapFromJson(*text);
    if (lap && !lap->empty()) game->ghostCarPositions = std::move(lap);
}

void SaveController::FillQuests() {
    QuestController* quests = QuestController::Instance();
    if (quests == nullptr) return;
    quests->LoadQuestData(sc.questData, StartedWithVer25Up);
    engine::Log::Line("SAVE CONTROLLER - questCounter = " +
                      std::to_string(quests->questSaveData.currentQuestCounter));
}

void SaveController::FillTutorial(bool newGame) {
    if (newGame || !sc.tutorialData) sc.tutorialData.emplace();
    if (!newGame) engine::Log::Line("SAVE CONTROLLER - tutorialSaveData = TutorialData");
    if (!StartedWithVer25Up) {
        sc.tutorialData->currentTutorialStep = NewTutorialSteps::TutorialEnded;
        engine::Log::Line("SAVE CONTROLLER - currentTutorialStep = NewTutorialSteps.TutorialEnded");
    }
    // The tutorial ends the same old saves itself and, at the greeting, speaks it again.
    if (TutorialController* tutorial = TutorialController::Instance())
        tutorial->LoadTutorialData(sc.tutorialData, StartedWithVer25Up);
}

// Drives are offered from the load once there are two cars, except while the tutorial has not yet
// reached its drive step, which offers the first itself.
void SaveController::OfferDriveAtLoad() {
    GameController* game = GameController::Instance();
    const StateController* registry = StateController::Instance();
    if (game == nullptr || registry == nullptr || !registry->HaveTwoCars()) return;
    const TutorialController* tutorial = TutorialController::Instance();
    if (tutorial == nullptr || !tutorial->IsTutorialOn() || tutorial->step() >= NewTutorialSteps::LetsDrive)
        game->ShowDriveOffer(false);
}

// A new game starts at 60 frames per second with snow and without shadows, whatever a new
// record's defaults say. The order matters: 30 frames switches the other two off first.
void SaveController::FillGraphics(bool newGame) {
    GraphicsController* graphics = GraphicsController::Instance();
    if (graphics == nullptr) return;
    graphics->Switch30fps(newGame ? false : sc.fps30);
    graphics->ShowSnow(newGame ? true : sc.snow);
    graphics->ShowShadows(newGame ? false : sc.shadows);
}

void SaveController::DailyStreak(engine::DateTime savedAt) {
    GameController* game = GameController::Instance();
    const engine::DateTime now = world().clock().Now();
    if (game == nullptr || savedAt.SameDay(now)) return;
    if (savedAt.AddDays(1).SameDay(now))
        game->showEveryDayReward = true;
    else
        game->noOfDaysInARow = 1;
}

void SaveController::IncomeWhileAway(engine::DateTime savedAt) {
    GameController* game = GameController::Instance();
    MoneyController* ledger = MoneyController::Instance();
    StateController* registry = StateController::Instance();
    if (game == nullptr || ledger == nullptr || registry == nullptr || !(savedAt < world().clock().Now()))
        return;
    // A game restarted within the run (a restored backup, a pasted game) was written dated just
    // now and never left: the moment the restart took is no time away to welcome the player back from.
    if (engine::Application::Of(world()).restarted()) {
        engine::Log::Line("SAVE CONTROLLER - restarted within the run; no income while away");
        return;
    }
    const auto percent = static_cast<float>(registry->Office->CurrentBonus());
    game->StartRPReward = ledger->CalculateIncome(savedAt, sc.RPps, percent);
    game->StartMoneyReward = ledger->CalculateIncome(savedAt, sc.Moneyps, percent);
    // The welcome dialog credits them when it is closed; at launch it has no doubling advert.
    if (UIController* ui = UIController::Instance())
        ui->ShowEarnedPoints(game->StartRPReward, game->StartMoneyReward, false, false);
    if (StatsController* statistics = StatsController::Instance()) statistics->AddIncomeWhileGone(savedAt);
}

// --- Analytics hooks ---
void SaveController::ReportLoadToPlugins() {
    PluginsController* plugins = PluginsController::Instance();
    if (plugins == nullptr) return;
    const StatsController* stats = StatsController::Instance();
    if (stats != nullptr) plugins->RegisterRPValue(true, stats->Stats.totalRPEarned, stats->Stats.totalMoneyEarned);
    if (StartedWithVer25Up) plugins->TagPlayer();
}
// --- end of analytics hooks ---

}  // namespace vantrel
