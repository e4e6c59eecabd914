/*
 * Drives LocalGameServices inside a world whose preference store is kept in memory and whose clock
 * moves only when a test advances it. Reports go in through the client, the verdict comes back
 * through a callback, and the outcome is then read from the saved store, its copies or the
 * client's own leaderboards. Reports count only after Authenticate, so a test that wants them
 * accepted calls it first. The last test needs no client: it hands texts straight to the static
 * readers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Utf16.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/services/LocalGameServices.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LocalGameServices;
using engine::MemoryPreferenceStore;

// The world owns the store and the clock; the two raw pointers only look into it, so they hold for
// as long as the world keeps those objects.
struct LocalGameServicesTest : ::testing::Test {
    engine::World world;
    MemoryPreferenceStore* store = nullptr;
    engine::FakeClock* clock = nullptr;

    // The default argument serves the plain tests, while DamagedRecord passes in a store that
    // already holds a record.
    explicit LocalGameServicesTest(MemoryPreferenceStore::Values saved = {}) {
        auto memory = std::make_unique<MemoryPreferenceStore>(std::move(saved));
        // Taken before the move, which leaves the unique_ptr null.
        store = memory.get();
        world.SetPreferenceStore(std::move(memory));
        auto fake = std::make_unique<engine::FakeClock>(*engine::DateTime::FromParts(2026, 12, 23, 10));
        clock = fake.get();
        world.SetClock(std::move(fake));
    }
    // The answer starts as false, so a request that never calls back counts as refused. The
    // callback writes to a local by reference, so it must come before the request returns.
    static bool Answer(const std::function<void(std::function<void(bool)>)>& request) {
        bool answer = false;
        request([&](bool worked) { answer = worked; });
        return answer;
    }
};

TEST_F(LocalGameServicesTest, AnUnlockIsSavedAtOnceAndKeepsItsFirstTime) {
    LocalGameServices client(world);
    client.Authenticate({});
    ASSERT_TRUE(Answer([&](auto done) { client.ReportProgress("poke", 100, done); }));
    EXPECT_EQ(store->saveCount(), 1) << "saved with the answer, not at the next save of the game";
    // An hour on, a second unlock that replaced the first would read 11:00.
    clock->Advance(3600);
    ASSERT_TRUE(Answer([&](auto done) { client.ReportProgress("poke", 100, done); }));
    ASSERT_TRUE(Answer([&](auto done) { client.ReportProgress("poke", 40, done); }));
    // Built from the saved values alone, so a change that was set but not saved would not be found
    // here.
    const auto saved = LocalGameServices::ReadAchievements(MemoryPreferenceStore(store->savedValues()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->at("poke").progress, 100.0) << "progress never falls";
    EXPECT_EQ(saved->at("poke").unlockedAt.substr(0, 16), "2026-12-23T10:00");
}

TEST_F(LocalGameServicesTest, OnlyABetterScoreReplacesTheBestEachWayRound) {
    LocalGameServices client(world);
    // Naming "lap" here makes its lowest score the best; "rp" is not named, so its highest is.
    client.Initialise({{"lap"}});
    client.Authenticate({});
    for (std::int64_t score : {500, 700, 600}) client.ReportScore("rp", score, {});
    // 61234 stands against 61235, gives way to 59000, and 59001 comes too late by one.
    for (std::int64_t score : {61234, 61235, 59000, 59001}) client.ReportScore("lap", score, {});
    EXPECT_EQ(client.leaderboards().at("rp").score, 700);
    EXPECT_EQ(client.leaderboards().at("lap").score, 59000);
}

TEST_F(LocalGameServicesTest, NothingIsTakenBeforeSignIn) {
    LocalGameServices client(world);
    EXPECT_FALSE(Answer([&](auto done) { client.ReportProgress("poke", 100, done); }));
    EXPECT_FALSE(Answer([&](auto done) { client.ReportScore("rp", 5, done); }));
    EXPECT_EQ(store->saveCount(), 0);
}

// Starts with a record that is wrong twice over: the outer brace is never closed, and the progress
// is a string.
struct DamagedRecord : LocalGameServicesTest {
    DamagedRecord()
        : LocalGameServicesTest(
              {{std::u16string(LocalGameServices::KEY_ACHIEVEMENTS), u"{\"poke\": {\"progress\": \"x\"}"}}) {}
};

TEST_F(DamagedRecord, IsCopiedAsideBeforeItIsWrittenOver) {
    // Capturing starts before the client is made, so the complaint is caught whether it comes at
    // construction or at the first report.
    testsupport::LogCapture log;
    LocalGameServices client(world);
    client.Authenticate({});
    ASSERT_TRUE(Answer([&](auto done) { client.ReportProgress("poke", 100, done); }));
    ASSERT_EQ(store->copies().size(), 1u);
    EXPECT_NE(store->copies()[0].name.string().find("achievements-unreadable"), std::string::npos);
    // The copy holds the damaged text character for character, while the live key now reads as a
    // proper record.
    EXPECT_EQ(store->copies()[0].values.at(std::u16string(LocalGameServices::KEY_ACHIEVEMENTS)),
              u"{\"poke\": {\"progress\": \"x\"}");
    EXPECT_TRUE(LocalGameServices::ReadAchievements(*store)->at("poke").progress == 100.0);
    const bool told = std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("achievements record could not be read") != std::string::npos;
    });
    EXPECT_TRUE(told);
}

TEST_F(DamagedRecord, IsNotWrittenOverWhileNoCopyCanBeMade) {
    store->FailCopies(true);
    LocalGameServices client(world);
    client.Authenticate({});
    EXPECT_FALSE(Answer([&](auto done) { client.ReportProgress("poke", 100, done); }));
    // The refused report must leave the saved store alone, or the only copy of the damaged record
    // would be lost.
    EXPECT_EQ(store->saveCount(), 0);
    store->FailCopies(false);
    EXPECT_TRUE(Answer([&](auto done) { client.ReportProgress("poke", 100, done); })) << "tried again";
    EXPECT_EQ(store->copies().size(), 1u);
}

TEST(LocalGameServicesRead, RecordsThatAreNotTheirShapeDoNotRead) {
    // In turn: no JSON, an array for an object, a number for an entry, progress above 100, and an
    // unlock time that is not a string.
    for (const char16_t* text : {u"not json", u"[1]", u"{\"a\": 5}", u"{\"a\": {\"progress\": 101}}",
                                 u"{\"a\": {\"progress\": 100, \"unlockedAt\": 3}}"}) {
        MemoryPreferenceStore store({{std::u16string(LocalGameServices::KEY_ACHIEVEMENTS), text}});
        EXPECT_FALSE(LocalGameServices::ReadAchievements(store)) << engine::Utf16ToUtf8(text);
    }
    MemoryPreferenceStore scores(
        {{std::u16string(LocalGameServices::KEY_LEADERBOARDS), u"{\"rp\": {\"best\": 1.5}}"}});
    EXPECT_FALSE(LocalGameServices::ReadLeaderboards(scores)) << "a score is a whole number";
    // A missing key is not a damaged one: it reads as a present but empty map, where the texts
    // above give no value.
    EXPECT_TRUE(LocalGameServices::ReadAchievements(MemoryPreferenceStore())->empty()) << "none is empty";
}

}  // namespace
