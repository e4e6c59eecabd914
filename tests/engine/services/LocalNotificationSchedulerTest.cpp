// The store-backed scheduler: due times, the one summary of what came due unseen, what survives a
// restart, and a damaged store.
#include "engine/services/LocalNotificationScheduler.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "tests/support/LogCapture.h"

namespace {

// In seconds, as delaySeconds and the clock's Advance are.
constexpr double HOUR = 3600.0;

class LocalNotificationSchedulerTest : public ::testing::Test {
protected:
    LocalNotificationSchedulerTest() {
        auto fake = std::make_unique<engine::FakeClock>();
        clock = fake.get();
        world.SetClock(std::move(fake));
        world.SetPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        desktop = [this](const engine::LocalNotification& n) {
            shown.push_back(n.title);
            return true;
        };
    }

    // The three of a player who leaves: 4 hours, 23 hours and 3 days.
    void ScheduleThree(engine::NotificationScheduler& scheduler) {
        const std::pair<double, const char*> three[] = {
            {4 * HOUR, "4h"}, {23 * HOUR, "23h"}, {72 * HOUR, "72h"}};
        for (const auto& [delay, title] : three) {
            engine::LocalNotification n;
            n.delaySeconds = delay;
            n.title = title;
            n.message = std::string("text of ") + title;
            scheduler.Schedule(n);
        }
    }

    engine::World world;
    engine::FakeClock* clock = nullptr;
    engine::LocalNotificationScheduler::Desktop desktop;
    std::vector<std::string> shown;
};

TEST_F(LocalNotificationSchedulerTest, ShowsEachOnTimeWhileTheGameWaitsMinimised) {
    engine::LocalNotificationScheduler scheduler(world, desktop);
    ScheduleThree(scheduler);
    // One second short of the first, to pin down the exact moment it falls due.
    clock->Advance(4 * HOUR - 1);
    scheduler.ShowDue();
    EXPECT_TRUE(shown.empty());
    clock->Advance(1);  // due at the second itself
    scheduler.ShowDue();
    // A second look at the same moment must not show it again.
    scheduler.ShowDue();
    EXPECT_EQ(shown, std::vector<std::string>{"4h"});
    // 4 + 19 = 23 hours since scheduling, exactly when the second is due.
    clock->Advance(19 * HOUR);
    scheduler.ShowDue();
    EXPECT_EQ(shown, (std::vector<std::string>{"4h", "23h"}));
    EXPECT_EQ(scheduler.pending().size(), 1u);
}

// Closed for four days, the game starts again: one notification, the one due last, not three.
TEST_F(LocalNotificationSchedulerTest, WhatCameDueWhileClosedIsOneSummaryAtTheNextStart) {
    {
        // This scheduler is gone before the clock moves, but the store belongs to the world and
        // outlives it.
        engine::LocalNotificationScheduler before(world, desktop);
        ScheduleThree(before);
    }
    // 96 hours is past all three, the last being due at 72.
    clock->Advance(96 * HOUR);
    engine::LocalNotificationScheduler after(world, desktop);  // read back from the store
    // Begun after the scheduler was read back, so the one line expected below comes from ShowDue.
    testsupport::LogCapture log;
    after.ShowDue();
    EXPECT_EQ(shown, std::vector<std::string>{"72h"});
    EXPECT_TRUE(after.pending().empty());
    // With nothing left pending the key itself goes, rather than staying with an empty list.
    EXPECT_FALSE(world.prefs().HasKey(engine::LocalNotificationScheduler::STORE_KEY));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("3 came due"), std::string::npos) << log.lines[0];
}

TEST_F(LocalNotificationSchedulerTest, KeepsThePendingOnesInTheSavedStoreWithTheirTexts) {
    engine::LocalNotificationScheduler scheduler(world, desktop);
    ScheduleThree(scheduler);
    // Schedule saves by itself; nobody here calls for a save.
    EXPECT_FALSE(world.prefs().HasUnsavedChanges());
    // 30 hours lies past the 4- and 23-hour ones but short of 72. Reading back neither shows nor
    // drops what is overdue, so three are still pending until ShowDue.
    clock->Advance(30 * HOUR);
    engine::LocalNotificationScheduler reread(world, desktop);
    ASSERT_EQ(reread.pending().size(), 3u);
    EXPECT_EQ(reread.pending()[2].notification.message, "text of 72h");
    // What is stored is the moment itself, not the delay: had the delay been counted afresh on
    // reading, this one would be due 30 hours later.
    EXPECT_EQ(reread.pending()[2].due, scheduler.pending()[2].due);
    reread.ShowDue();  // the 4- and 23-hour ones: the later of the two
    EXPECT_EQ(shown, std::vector<std::string>{"23h"});
    ASSERT_EQ(reread.pending().size(), 1u);
    EXPECT_EQ(reread.pending()[0].notification.title, "72h");
}

TEST_F(LocalNotificationSchedulerTest, CancelAllLeavesNothingToShowNowOrAfterARestart) {
    engine::LocalNotificationScheduler scheduler(world, desktop);
    ScheduleThree(scheduler);
    scheduler.CancelAll();
    clock->Advance(100 * HOUR);
    scheduler.ShowDue();
    // A fresh scheduler reads the store as a restart would, so a cancel that only emptied the
    // first one's memory would show up here.
    engine::LocalNotificationScheduler(world, desktop).ShowDue();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(world.prefs().HasKey(engine::LocalNotificationScheduler::STORE_KEY));
}

TEST_F(LocalNotificationSchedulerTest, WithoutADesktopTheNotificationIsOnlyLogged) {
    // An empty Desktop, with nothing to call.
    const engine::LocalNotificationScheduler::Desktop none;
    engine::LocalNotificationScheduler scheduler(world, none);
    ScheduleThree(scheduler);
    // Past the 4-hour one only, hence one line and two still pending.
    clock->Advance(5 * HOUR);
    testsupport::LogCapture log;
    scheduler.ShowDue();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("4h"), std::string::npos);
    // Being logged counts as being shown: the notification is not kept for another try.
    EXPECT_EQ(scheduler.pending().size(), 2u);
}

TEST_F(LocalNotificationSchedulerTest, ADamagedStoreValueCountsAsNothingPending) {
    // Broken JSON, an object where a list belongs, and a list whose entries have the wrong types.
    for (const char16_t* damaged : {u"{not json", u"{\"id\":1}", u"[{\"due\":\"tomorrow\"},5]"}) {
        world.prefs().SetString(engine::LocalNotificationScheduler::STORE_KEY, damaged);
        engine::LocalNotificationScheduler scheduler(world, desktop);
        // Far enough on that an entry wrongly salvaged with an early due time would be shown, and
        // fail the check after the loop.
        clock->Advance(100 * HOUR);
        scheduler.ShowDue();
        EXPECT_TRUE(scheduler.pending().empty());
        ScheduleThree(scheduler);  // and it goes on working
        EXPECT_EQ(scheduler.pending().size(), 3u);
        scheduler.CancelAll();
    }
    EXPECT_TRUE(shown.empty());
}

}  // namespace
