// A game saved to the player's SQLite store comes back whole in a new world, and a save cut off
// by a crash leaves the last finished record.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <thread>

#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/SaveController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/KilledWriter.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::DateTime;
using testsupport::GameWorld;
using vantrel::SaveController;

// The store is moved into the world, so the returned pointer holds the game together with its
// save. A failed open is recorded with EXPECT because gtest's ASSERT macros need a function that
// returns void.
std::unique_ptr<GameWorld> OpenGame(const std::filesystem::path& folder, DateTime now) {
    auto opened = engine::SqlitePreferenceStore::Open(folder);
    EXPECT_TRUE(opened.store) << opened.message;
    auto game = std::make_unique<GameWorld>(now, std::move(opened.store));
    game->StartUp();
    return game;
}

TEST(SaveRoundTrip, ANewWorldLoadsEveryFieldTheRecordCarries) {
    testsupport::TempFolder folder;
    const DateTime morning = *DateTime::FromParts(2026, 12, 23, 9);
    // Declared outside the block so that the text outlives the first world, which is destroyed at
    // the closing brace before the same folder is opened again.
    std::string written;
    {
        auto game = OpenGame(folder.path(), morning);
        auto& ledger = *vantrel::MoneyController::Instance();
        auto& registry = *vantrel::StateController::Instance();
        auto& controller = *vantrel::GameController::Instance();
        ledger.SetResearchPoints(1.5e9);
        ledger.SetMoney(4.25e7);
        registry.NamedPart(vantrel::Parts::Gearbox)->SetLevel(12);
        registry.Garage->SetLevel(21);
        registry.NamedPerson(35)->bought = true;
        registry.NamedSponsor(19)->SetLevel(3);
        registry.paintJobNumber = 6;
        controller.year = 2017;
        controller.yearMultiplier = 4.0;
        controller.resetBonus = 1.75;
        controller.noOfResets = 2;
        controller.noOfDrives = 9;
        controller.trackRecord = 71.25f;
        controller.ratedGame = true;
        // The lap is compared with exact equality after loading, so 0.1f, which has no exact
        // binary form, must come back as the same float.
        controller.ghostCarPositions = vantrel::GhostLap{{0.1f, 3.0f}, {0.2f, 6.5f}};
        SaveController::Instance()->Save(false, false);
        written = SaveController::Instance()->record().ToJson();
    }
    // Loaded at the very time of the save: no streak change and no income while away.
    auto game = OpenGame(folder.path(), morning);
    // The test calls no load itself: OpenGame has to leave the record filled.
    const auto& loaded = SaveController::Instance()->record();
    // Comparing the whole text also covers record fields that the test did not set. The checks on
    // the registry and controller below catch a record that was read but not applied to the live
    // objects.
    EXPECT_EQ(loaded.ToJson(), written);
    auto& registry = *vantrel::StateController::Instance();
    auto& controller = *vantrel::GameController::Instance();
    EXPECT_EQ(registry.NamedPart(vantrel::Parts::Gearbox)->Level(), 12);
    EXPECT_EQ(registry.Garage->Level(), 21);
    EXPECT_TRUE(registry.NamedPerson(35)->bought);
    EXPECT_EQ(registry.NamedSponsor(19)->Level(), 3);
    EXPECT_EQ(registry.paintJobNumber, 6);
    EXPECT_EQ(controller.year, 2017);
    EXPECT_EQ(controller.yearMultiplier, 4.0);
    EXPECT_EQ(controller.resetBonus, 1.75);
    EXPECT_EQ(controller.noOfResets, 2);
    EXPECT_EQ(controller.noOfDrives, 9);
    EXPECT_EQ(controller.trackRecord, 71.25f);
    EXPECT_TRUE(controller.ratedGame);
    EXPECT_EQ(controller.ghostCarPositions, (vantrel::GhostLap{{0.1f, 3.0f}, {0.2f, 6.5f}}));
    // The balances came back and have since grown by one frame of earnings.
    EXPECT_EQ(loaded.RP, 1.5e9);
    EXPECT_EQ(loaded.Money, 4.25e7);
    // Strictly greater: a balance that came back but earned nothing fails here too.
    EXPECT_GT(vantrel::MoneyController::Instance()->researchPoints(), 1.5e9);
    EXPECT_GT(vantrel::MoneyController::Instance()->money(), 4.25e7);
}

// The child plays a game that saves again and again, telling the parent each finished save.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int reportTo) {
    auto game = OpenGame(folder, *DateTime::FromParts(2026, 12, 23, 9));
    auto& ledger = *vantrel::MoneyController::Instance();
    for (std::uint32_t n = 1;; ++n) {
        // The save's number travels as the research points, so the parent can match the stored
        // record to a report: report 41 belongs to the record with RP 41.
        ledger.SetResearchPoints(n);
        SaveController::Instance()->Save(false, false);
        // Sent after Save returns, so a number the parent reads stands for a finished save. A
        // failed write gives -1, which turns into a huge unsigned value in the comparison and so
        // also differs from 4. _exit leaves without running the test program's exit handlers in
        // the child.
        if (write(reportTo, &n, sizeof n) != sizeof n) _exit(1);
    }
}

TEST(SaveRoundTrip, AGameKilledInTheMiddleOfSavingLoadsItsLastFinishedSave) {
    testsupport::TempFolder folder;
    testsupport::KilledWriter writer([&](int reportTo) { SaveForever(folder.path(), reportTo); });
    ASSERT_TRUE(writer.started());
    // Reports count up from 1, so the wait ends at 40, with many saves already written over one
    // another.
    std::uint32_t reported = 0;
    while (reported < 40) ASSERT_TRUE(writer.NextReport(reported)) << "the child stopped saving";
    const int status = writer.Kill();
    // The child must have died by a signal. One that left through _exit(1) would not have been cut
    // off while saving.
    ASSERT_TRUE(WIFSIGNALED(status));
    // Takes in reports sent before the kill but not yet read. If the parent stopped at 40 and the
    // child had also sent 41 to 43, reported becomes 43; without this the store could be several
    // saves ahead and the check at the end would fail.
    for (std::uint32_t later = 0; writer.NextReport(later);) reported = later;

    auto opened = engine::SqlitePreferenceStore::Open(folder.path());
    ASSERT_TRUE(opened.store) << opened.message;
    // Reads straight from the store without building a world, so no startup step comes between the
    // crash and the check.
    const auto record = SaveController::ReadRecord(*opened.store, SaveController::KEY_MANUAL,
                                                   scene::ReadSaveSettings().scrambleKey);
    ASSERT_TRUE(record) << "the stored record is whole";
    // The kill may fall after a commit and before its report: then the store is one ahead.
    EXPECT_TRUE(record->RP == reported || record->RP == reported + 1) << record->RP << " after " << reported;
}

}  // namespace
