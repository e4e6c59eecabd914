// The saves panel in the real scene: the game copied to the clipboard and pasted back through the
// confirmation, texts that must be refused, the hourly backups rotated and restored, and the reset
// confirmations' "don't ask again" with its undo.
#include <gtest/gtest.h>

#include <string>

#include "economy/MoneyController.h"
#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/GameObject.h"
#include "engine/localization/TextCase.h"
#include "engine/prefs/AsideFile.h"
#include "engine/prefs/BackupFolder.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/GameController.h"
#include "flow/SaveBackups.h"
#include "flow/SaveController.h"
#include "flow/SaveText.h"
#include "scene/OptionsPanel.h"
#include "scene/SavesPanel.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "ui/ModalPanelController.h"
#include "ui/OptionsPanelController.h"
#include "ui/SavesPanelController.h"

namespace vantrel {
namespace {

using record::Json;

class Saves : public testing::Test {
protected:
    void SetUp() override {
        engine::BackupFolder::Of(scene.world).SetFolder(folder.path() / "backups");
        scene.StartUp();
        fingers.Idle(1.0f);
        ledger.SetResearchPoints(4321.5);
        ledger.SetMoney(77.25);
    }
    void Press(const char* path) {
        engine::GameObject* object = scene.world.scene().Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        fingers.Tap(object->GetComponent<engine::RectTransform>()->screenRect().center());
    }
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        fingers.Idle(0.6f);  // a dialog has risen into place
        fingers.Tap(button->gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    }
    void OpenSaves() {
        OptionsPanelController::Instance()->Open();
        fingers.Idle(0.2f);
        Press(scene::kSavesButton);
    }
    // The newest stored record, as the next start would load it.
    SaveClass Stored() {
        return SaveController::NewestRecord(scene.world.prefs(), SaveController::Instance()->scrambleKey)
            ->record;
    }
    // The game goes on and is saved: the store holds RP `rp` as its newest record.
    void PlayOn(double rp) {
        ledger.SetResearchPoints(rp);
        SaveController::Instance()->Save(false, false);
    }
    std::string Clipboard() { return engine::Clipboard::Of(scene.world).GetText(); }
    void Paste(const std::string& text) {
        engine::Clipboard::Of(scene.world).SetText(text);
        Press(scene::kSavesPaste);
        fingers.Idle(0.3f);
    }
    std::string StatusText() { return panel.status->text; }
    bool Restarting() { return engine::Application::Of(scene.world).restartRequested(); }

    testsupport::TempFolder folder;
    testsupport::GameWorld scene;
    testsupport::Fingers fingers{scene.world, scene.clock};
    MoneyController& ledger = *MoneyController::Instance();
    ModalPanelController& dialog = *ModalPanelController::Instance();
    SavesPanelController& panel = *SavesPanelController::Instance();
};

TEST_F(Saves, ACopiedGamePastedBackIsShownThenReplacesTheGameAndRestarts) {
    OpenSaves();
    Press(scene::kSavesCopy);
    const std::string copied = Clipboard();
    ASSERT_TRUE(copied.starts_with("VANTREL1:")) << copied.substr(0, 40);
    const Json json = Json::parse(SaveText::Decode(copied).json);
    EXPECT_EQ(json["RP"].get<double>(), 4321.5);
    EXPECT_EQ(json["Money"].get<double>(), 77.25);
    EXPECT_NE(StatusText().find(std::to_string(copied.size())), std::string::npos) << StatusText();

    // Played on, then the copy brought back.
    PlayOn(99.0);
    Paste(copied);
    ASSERT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.RPText->text, "4,321") << "what the game holds, before anything is replaced";
    EXPECT_NE(dialog.question->text.find("2020"), std::string::npos) << dialog.question->text;
    EXPECT_FALSE(Restarting());
    EXPECT_EQ(Stored().RP, 99.0) << "nothing replaced while the player looks";

    Press(dialog.OKButton);
    EXPECT_TRUE(Restarting());
    EXPECT_EQ(Stored().RP, 4321.5);
    EXPECT_EQ(Stored().Money, 77.25);
    // The old store kept aside first.
    const auto& store = static_cast<engine::MemoryPreferenceStore&>(scene.world.prefs());
    ASSERT_EQ(store.copies().size(), 1u);

    // The restart: a new game over the same store starts with the pasted one.
    testsupport::GameWorld restarted(scene.clock->Now(), std::make_unique<engine::MemoryPreferenceStore>(
                                                             store.savedValues(), store.savedOrders()));
    restarted.StartUp();
    EXPECT_EQ(MoneyController::Instance()->researchPoints(), 4321.5);
}

// The confirmation names the pasted game's year as the year sign does (the first year is 2020,
// the second 2021), never by the number the record keeps.
TEST_F(Saves, TheConfirmationNamesTheYearAsTheYearSignDoes) {
    const struct {
        int year;
        const char* shown;
        const char* kept;
    } years[] = {{2016, "2020", "2016"}, {2017, "2021", "2017"}};
    OpenSaves();
    for (const auto& test : years) {
        SCOPED_TRACE(test.shown);
        GameController::Instance()->year = test.year;
        Press(scene::kSavesCopy);
        Paste(Clipboard());
        ASSERT_TRUE(dialog.IsShowing());
        const std::string& question = dialog.question->text;
        EXPECT_NE(question.find(test.shown), std::string::npos) << question;
        EXPECT_EQ(question.find(test.kept), std::string::npos) << question;
        Press(dialog.noButtonCross);
        ASSERT_FALSE(dialog.IsShowing());
    }
    EXPECT_FALSE(Restarting());
}

TEST_F(Saves, ANoKeepsTheGame) {
    OpenSaves();
    Press(scene::kSavesCopy);
    PlayOn(99.0);
    Paste(Clipboard());
    ASSERT_TRUE(dialog.IsShowing());
    Press(dialog.noButtonCross);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_FALSE(Restarting());
    EXPECT_EQ(ledger.researchPoints(), 99.0);
}

// Each refused with a notice naming what is wrong; nothing is offered, written or restarted.
TEST_F(Saves, DamagedAndInvalidTextsAreRefusedWithTheirReason) {
    OpenSaves();
    Press(scene::kSavesCopy);
    const std::string good = Clipboard();
    Json json = Json::parse(SaveText::Decode(good).json);
    Json hostile = json;
    hostile["FTiresLvl"] = 20000;
    Json negative = json;
    negative["Stats"]["totalRPEarned"] = -5;
    const struct {
        const char* name;
        std::string text;
        std::string reason;  // a piece of the notice
    } cases[] = {
        {"cut in half", good.substr(0, good.size() / 2), "damaged or cut short"},
        {"a wrong checksum", good.substr(0, good.size() - 8) + "00000000", "checksum does not match"},
        {"huge", std::string(SaveText::MAX_TEXT + 10, 'x'), "far too long"},
        {"no saved game", "hello", "not a saved game"},
        {"a level beyond the game", SaveText::Encode(hostile.dump()), "FTiresLvl is 20000"},
        {"a negative total", SaveText::Encode(negative.dump()), "Stats.totalRPEarned is -5"},
        {"no record at all", SaveText::Encode("[1,2,3]"), "is not a saved game record"},
    };
    PlayOn(99.0);
    for (const auto& c : cases) {
        Paste(c.text);
        ASSERT_TRUE(dialog.IsShowing()) << c.name;
        EXPECT_EQ(dialog.title->text.find("CANNOT LOAD"), 0u) << c.name << ": " << dialog.title->text;
        EXPECT_NE(StatusText().find(c.reason), std::string::npos) << c.name << ": " << StatusText();
        EXPECT_NE(dialog.question->text.find(engine::TextCase::ToUpper(c.reason)), std::string::npos)
            << c.name;
        EXPECT_FALSE(dialog.RPPlace->activeSelf()) << c.name << ": nothing is offered";
        Press(dialog.OKButton);
        EXPECT_FALSE(Restarting()) << c.name;
        EXPECT_EQ(Stored().RP, 99.0) << c.name;
    }
}

TEST_F(Saves, BackupsComeEveryIntervalAndTheNewest24AreKept) {
    SaveBackups& backups = *SaveBackups::Instance();
    backups.interval = 60.0;
    fingers.Idle(121.0f);
    ASSERT_EQ(backups.Names().size(), 2u) << "one a minute here, one an hour in play";
    for (int i = 0; i < 24; ++i) {
        scene.clock->Advance(3600.0);
        ASSERT_TRUE(backups.MakeBackup());
    }
    const std::vector<std::string> names = backups.Names();
    ASSERT_EQ(names.size(), 24u);
    EXPECT_EQ(names.front(), "backup-" + engine::AsideFile::Stamp(scene.clock->Now()) + ".json");
    // The two made by the routine are the oldest, and gone.
    EXPECT_EQ(SaveBackups::MadeAt(names.back()),
              SaveBackups::MadeAt(names.front())->AddSeconds(-23 * 3600.0));
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path() / "backups"))
        ++files;
    EXPECT_EQ(files, 24u) << "no temporary file left behind";
}

TEST_F(Saves, ABackupIsRestoredAfterTheConfirmation) {
    SaveBackups& backups = *SaveBackups::Instance();
    ASSERT_TRUE(backups.MakeBackup());
    scene.clock->Advance(3600.0);
    PlayOn(10.0);
    ASSERT_TRUE(backups.MakeBackup());
    PlayOn(99.0);
    OpenSaves();
    ASSERT_TRUE(panel.rows[1].row->activeSelf());
    EXPECT_FALSE(panel.rows[2].row->activeSelf());
    Press(panel.rows[1].restore);  // the older one
    ASSERT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.RPText->text, "4,321");
    Press(dialog.OKButton);
    EXPECT_TRUE(Restarting());
    EXPECT_EQ(Stored().RP, 4321.5);
}

// The restart that brings a restored backup in is no return from time away: the game starts as
// restored, without the welcome-back dialog, where a launch of the same store a moment later
// offers the moment's earnings.
TEST_F(Saves, TheRestartAfterARestoreOffersNoWelcomeBack) {
    ledger.rpps = 50.0;  // the team earns, so even a moment away is worth something
    ASSERT_TRUE(SaveBackups::Instance()->MakeBackup());
    PlayOn(99.0);
    OpenSaves();
    Press(panel.rows[0].restore);
    Press(dialog.OKButton);
    ASSERT_TRUE(Restarting());
    const auto& store = static_cast<engine::MemoryPreferenceStore&>(scene.world.prefs());
    const struct {
        const char* name;
        bool restarted;
    } starts[] = {{"the restart", true}, {"a launch", false}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        testsupport::GameWorld next(
            scene.clock->Now().AddSeconds(2.0),
            std::make_unique<engine::MemoryPreferenceStore>(store.savedValues(), store.savedOrders()));
        if (start.restarted) engine::Application::Of(next.world).MarkRestarted();
        next.StartUp();
        const auto* welcome = next.world.FindInstance<ModalPanelController>();
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->IsShowing(), !start.restarted);
        EXPECT_EQ(next.world.FindInstance<MoneyController>()->researchPoints(), 4321.5);
    }
}

TEST_F(Saves, ABackupDamagedOnDiskIsRefused) {
    SaveBackups& backups = *SaveBackups::Instance();
    ASSERT_TRUE(backups.MakeBackup());
    folder.Write("backups/" + backups.Names().front(), "{\"RP\": 1, \"Money\": ");
    PlayOn(99.0);
    OpenSaves();
    Press(panel.rows[0].restore);
    ASSERT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.title->text.find("CANNOT LOAD"), 0u) << dialog.title->text;
    Press(dialog.OKButton);
    EXPECT_FALSE(Restarting());
    EXPECT_EQ(Stored().RP, 99.0);
}

// The tick on the confirmation skips it from then on, for that reset only; the panel's toggle
// brings both back.
TEST_F(Saves, DontAskAgainSkipsTheConfirmationUntilThePlayerAsksAgain) {
    GameController& game = *GameController::Instance();
    const auto confirm = [&](bool year) {
        game.ConfirmReset(year);
        fingers.Idle(0.3f);
    };
    const auto answerNo = [&] { Press(dialog.noButtonCross); };

    confirm(false);
    ASSERT_TRUE(dialog.IsShowing());
    ASSERT_TRUE(dialog.dontAskAgain->gameObject().activeInHierarchy());
    EXPECT_FALSE(dialog.dontAskAgain->isOn());
    fingers.Idle(0.6f);
    Press(scene::kDontAskAgain);
    ASSERT_TRUE(dialog.dontAskAgain->isOn());
    Press(dialog.OKButton);
    fingers.Idle(3.0f);
    ASSERT_FALSE(game.IsResetting());
    EXPECT_EQ(game.noOfResets, 1);

    confirm(false);
    EXPECT_FALSE(dialog.IsShowing()) << "not asked again";
    fingers.Idle(3.0f);
    EXPECT_EQ(game.noOfResets, 2);

    confirm(true);
    EXPECT_TRUE(dialog.IsShowing()) << "the year reset still asks";
    answerNo();

    // A tick answered with a no changes nothing.
    confirm(true);
    fingers.Idle(0.6f);
    Press(scene::kDontAskAgain);
    answerNo();
    confirm(true);
    EXPECT_TRUE(dialog.IsShowing());
    answerNo();

    OpenSaves();
    EXPECT_FALSE(panel.askBeforeResets->isOn());
    Press(scene::kSavesAskToggle);
    EXPECT_TRUE(panel.askBeforeResets->isOn());
    OptionsPanelController::Instance()->Close();
    confirm(false);
    EXPECT_TRUE(dialog.IsShowing()) << "asked again";
    EXPECT_FALSE(dialog.dontAskAgain->isOn());
    answerNo();
    EXPECT_EQ(game.noOfResets, 2);
}

// The choice outlasts the run: a new game over the same store does not ask either.
TEST_F(Saves, TheChoiceIsKeptInTheStore) {
    GameController::Instance()->ConfirmReset(false);
    fingers.Idle(0.3f);
    fingers.Idle(0.6f);
    Press(scene::kDontAskAgain);
    Press(dialog.OKButton);
    fingers.Idle(3.0f);
    const auto& store = static_cast<engine::MemoryPreferenceStore&>(scene.world.prefs());
    testsupport::GameWorld again(scene.clock->Now(), std::make_unique<engine::MemoryPreferenceStore>(
                                                         store.savedValues(), store.savedOrders()));
    again.StartUp();
    testsupport::Fingers hands{again.world, again.clock};
    hands.Idle(1.0f);
    GameController::Instance()->ConfirmReset(false);
    hands.Idle(0.3f);
    EXPECT_FALSE(ModalPanelController::Instance()->IsShowing());
    EXPECT_TRUE(GameController::Instance()->IsResetting());
}

}  // namespace
}  // namespace vantrel
