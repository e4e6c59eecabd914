// The notifications of a player who leaves, in the real game scene with a fake scheduler: what is
// scheduled on pause and at quitting, cancelled on resume, and shown at start-up.
#include "services/NotificationController.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/StateController.h"
#include "engine/services/Notifications.h"
#include "scene/GameScene.h"
#include "services/LanguageController.h"
#include "tests/support/FakeNotificationScheduler.h"
#include "tests/support/GameWorld.h"

namespace {

constexpr double HOUR = 3600.0;

class NotificationControllerTest : public ::testing::Test {
protected:
    NotificationControllerTest() {
        // The fake goes in before StartUp, so the calls made at start-up are recorded too. The raw
        // pointer is taken before the move, which gives the fake away; the tests read through it
        // but do not own it.
        auto fake = std::make_unique<testsupport::FakeNotificationScheduler>();
        scheduler = fake.get();
        engine::Notifications::Of(game.world).SetScheduler(std::move(fake));
        game.StartUp();
    }

    // The rates and the office's bonus percentage the welcome-back rule would use.
    void SetEarnings(double rpps, double mps, int officeBonus) {
        // The bonus percentage is the level plus five, so a bonus of 10 needs office level 5.
        vantrel::StateController::Instance()->Office->SetLevel(officeBonus - 5);
        vantrel::MoneyController* ledger = vantrel::MoneyController::Instance();
        ledger->rpps = rpps;
        ledger->mps = mps;
    }

    const vantrel::LanguageController& language() { return *vantrel::LanguageController::Instance(); }

    testsupport::GameWorld game;
    testsupport::FakeNotificationScheduler* scheduler = nullptr;
};

TEST_F(NotificationControllerTest, StartUpShowsWhatCameDueThenCancelsTheRest) {
    // Comparing the whole list fixes the order too, and allows no third call.
    EXPECT_EQ(scheduler->calls, (std::vector<std::string>{"ShowDue", "CancelAll"}));
}

TEST_F(NotificationControllerTest, PauseSchedulesThreeWithTheWelcomeBackEarningsAndResumeCancels) {
    // Ten RP a second at 10 % is 1 RP a second, so the amounts below equal the seconds away: 4
    // hours are 14,400, 23 hours 82,800, and 72 hours stop at the day's 86,400.
    SetEarnings(10.0, 0.0, 10);
    game.world.ApplicationPause(true);
    ASSERT_EQ(scheduler->scheduled.size(), 3u);
    struct Case {
        double delay;
        const char* rp;
    };
    // Capped at a day: the 3-day one shows what the 23-hour one does, with one more hour.
    const Case cases[] = {{4 * HOUR, "14,400"}, {23 * HOUR, "82,800"}, {72 * HOUR, "86,400"}};
    for (size_t i = 0; i < 3; ++i) {
        const engine::LocalNotification& n = scheduler->scheduled[i];
        EXPECT_DOUBLE_EQ(n.delaySeconds, cases[i].delay);
        const std::string middle = game.world.localization().Format(language().NOTIFY_MIDDLERP, cases[i].rp);
        // The opening of the message is not tested; the leading space shows only that the middle
        // text is joined on with one.
        EXPECT_NE(n.message.find(" " + middle + " " + language().NOTIFY_BACK), std::string::npos)
            << n.message;
        EXPECT_EQ(n.ticker, "Vantrel");
        EXPECT_EQ(n.largeIcon, "app_icon");
    }
    game.world.ApplicationPause(false);
    EXPECT_TRUE(scheduler->scheduled.empty());
    EXPECT_EQ(scheduler->calls.back(), "CancelAll");
}

TEST_F(NotificationControllerTest, NothingEarnedSaysComeBackWithNoBackText) {
    SetEarnings(0.0, 0.0, 10);
    game.world.ApplicationPause(true);
    ASSERT_EQ(scheduler->scheduled.size(), 3u);
    const std::string& message = scheduler->scheduled[0].message;
    // With nothing earned the back text is empty but the space before it stays, so the message
    // ends in a space.
    const std::string tail = " " + language().NOTIFY_MIDDLENONE + " ";
    // Without this guard, a message shorter than the tail would make the unsigned subtraction wrap
    // and substr throw.
    ASSERT_GE(message.size(), tail.size());
    EXPECT_EQ(message.substr(message.size() - tail.size()), tail);
}

TEST_F(NotificationControllerTest, BothAmountsAndMoneyOnlyPickTheirMiddleTexts) {
    // At 10 % over 4 hours, 2 RP a second give 2 * 0.1 * 14,400 = 2,880, and 3 of money give
    // 4,320.
    SetEarnings(2.0, 3.0, 10);
    game.world.ApplicationPause(true);
    EXPECT_NE(scheduler->scheduled[0].message.find(
                  game.world.localization().Format(language().NOTIFY_MIDDLERPMONEY, "2,880", "4,320")),
              std::string::npos)
        << scheduler->scheduled[0].message;
    // Resuming empties the schedule, so the first entry below comes from the second pause.
    game.world.ApplicationPause(false);
    SetEarnings(0.0, 3.0, 10);
    game.world.ApplicationPause(true);
    EXPECT_NE(scheduler->scheduled[0].message.find(
                  game.world.localization().Format(language().NOTIFY_MIDDLEMONEY, "4,320")),
              std::string::npos)
        << scheduler->scheduled[0].message;
}

TEST_F(NotificationControllerTest, QuittingSchedulesToo) {
    SetEarnings(10.0, 0.0, 10);
    // No pause comes first, so the three come from EndGame itself.
    scene::EndGame(game.world);
    EXPECT_EQ(scheduler->scheduled.size(), 3u);
}

}  // namespace
