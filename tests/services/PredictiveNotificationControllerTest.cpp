// The predictive notifications in the real game scene with a fake scheduler: which item the income
// while away pays for first and when, the cap's moment, nothing while the options are off, no
// duplicates when the game is left twice, and the options kept by the store and the panel.
#include "services/PredictiveNotificationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/Utf16.h"
#include "engine/render/Screen.h"
#include "engine/services/Notifications.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "scene/GameScene.h"
#include "scene/OptionsPanel.h"
#include "services/LanguageController.h"
#include "tests/support/FakeNotificationScheduler.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"

namespace {

using vantrel::PredictiveNotificationController;

// The test with both options off finds these three at 4, 23 and 72 hours. The other tests count
// from here, so a prediction shows up as exactly one notification more.
constexpr size_t STANDARD = 3;  // the notifications the game schedules whatever the options
constexpr double DAY = 86400.0;

class PredictiveNotificationControllerTest : public ::testing::Test {
protected:
    // The store is handed over before the game starts because start-up reads the options from it.
    // A derived fixture therefore passes its prepared store through this constructor; writing to
    // the store in a test body would come too late.
    explicit PredictiveNotificationControllerTest(
        std::unique_ptr<engine::PreferenceStore> store = testsupport::StoreWithConsent())
        : game(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store)) {
        // The world takes ownership of the scheduler, so the plain pointer is kept before the move
        // and stays usable only as long as the game holds this scheduler. It goes in before
        // StartUp so that whatever start-up asks of the scheduler is recorded as well.
        auto fake = std::make_unique<testsupport::FakeNotificationScheduler>();
        scheduler = fake.get();
        engine::Notifications::Of(game.world).SetScheduler(std::move(fake));
        game.StartUp();
        game.Run(1.2);  // the language, and with it the items' names, is chosen within the first second
    }

    // Balances, rates and the office's percentage as the player leaves.
    void SetTeam(double rp, double money, double rpps, double mps, int officeBonus = 10) {
        // The office pays its level plus 5 percent, so the default bonus of 10 means level 5. The
        // level comes before the rates because a level change can recalculate them and would
        // overwrite the values written below.
        vantrel::StateController::Instance()->Office->SetLevel(officeBonus - 5);
        vantrel::MoneyController* ledger = vantrel::MoneyController::Instance();
        ledger->_researchPoints = rp;
        ledger->_money = money;
        ledger->rpps = rpps;
        ledger->mps = mps;
    }

    PredictiveNotificationController& predictions() { return *PredictiveNotificationController::Instance(); }
    std::string Text(std::string_view key) { return game.world.localization().Get(key); }
    // The scheduled notification with this title; nullptr when there is none, a failure when two.
    const engine::LocalNotification* WithTitle(std::string_view key) {
        // The loop runs to the end instead of stopping at the first match, since only that reveals
        // a duplicate. The result points into the scheduler's list and is void once the list
        // changes, so callers finish with it before they resume or pause again.
        const engine::LocalNotification* found = nullptr;
        for (const engine::LocalNotification& n : scheduler->scheduled)
            if (n.title == Text(key)) {
                // This has to be an EXPECT: the ASSERT macros return without a value and do not
                // compile in a function that returns a pointer.
                EXPECT_EQ(found, nullptr) << "two notifications titled " << key;
                found = &n;
            }
        return found;
    }

    testsupport::GameWorld game;
    testsupport::FakeNotificationScheduler* scheduler = nullptr;
};

// One departure: the balances and rates when the player leaves, and the notification expected from
// them. Key and item are read only when a delay is given, so the rows without one leave them
// empty.
struct AffordCase {
    const char* name;
    double rp, money, rpps, mps;
    // Zero in the rows that are not about specialists. At level 5 a specialist for the front tires
    // is on offer, and 6,000 money plus 300 seconds at about 1 a second puts the price at 6,300.
    int frontTiresLevel;
    std::optional<double> delay;  // none: no "you can afford" at all
    std::string_view key;
    const char* item;
};

// An office at 10 % pays 1.00000001490116 of every 10 a second the team earns. A new game shows the
// front tires (450 RP), the first sponsor (50,000 RP) and all five buildings: garage 900 RP, office
// 6,075,000 RP at its level 5, wind tunnel 1,000,000, dyno 20,000,000 and paint garage 50,000,000
// money. The specialists come with their part's levels.
const AffordCase kAffordCases[] = {
    {"the cheapest part from nothing", 0.0, 0.0, 10.0, 0.0, 0, 450.0,
     PredictiveNotificationController::AFFORD_PART_KEY, "Front Tires"},
    {"an item already affordable is passed over", 500.0, 0.0, 10.0, 0.0, 0, 400.0,
     PredictiveNotificationController::AFFORD_BUILDING_KEY, "Garage"},
    {"a sponsor once every cheaper item is affordable", 49990.0, 0.0, 10.0, 0.0, 0, 10.0,
     PredictiveNotificationController::AFFORD_SPONSOR_KEY, "SCHEL"},
    {"money that comes sooner than RP", 0.0, 999000.0, 1.0, 100.0, 0, 100.0,
     PredictiveNotificationController::AFFORD_BUILDING_KEY, "Wind Tunnel"},
    {"a specialist on offer", 1e9, 6000.0, 0.0, 10.0, 5, 300.0,
     PredictiveNotificationController::AFFORD_SPECIALIST_KEY, "Front Tires"},
    {"nothing earned", 0.0, 0.0, 0.0, 0.0, 0, std::nullopt, {}, nullptr},
    {"nothing within the day's cap", 0.0, 0.0, 0.001, 0.001, 0, std::nullopt, {}, nullptr},
};

// The delay is the missing amount divided by the income while away, expected as a whole second.
// From nothing, 450 RP at 1.0000000149 a second take a hair under 450 seconds, and 450 is
// expected. With 999,000 money and 100 a second, the wind tunnel lacks 1,000 at about 10 a second,
// so it comes after 100 seconds, long before the front tires, which need 4,500 seconds at 0.1 RP a
// second.
TEST_F(PredictiveNotificationControllerTest, CanAffordNamesTheFirstItemTheIncomePaysForAtItsSecond) {
    predictions().SetCanAfford(true);
    for (const AffordCase& c : kAffordCases) {
        SCOPED_TRACE(c.name);
        // All rows share one game, so the level is set anew for each, back to 0 where the row says
        // so. It precedes SetTeam because a level change may recalculate the rates.
        vantrel::StateController::Instance()->FTires->SetLevel(c.frontTiresLevel);
        SetTeam(c.rp, c.money, c.rpps, c.mps);
        game.world.ApplicationPause(true);
        const engine::LocalNotification* afford =
            WithTitle(PredictiveNotificationController::AFFORD_TITLE_KEY);
        // Stops the test on a mismatch, before the expected delay or the notification is
        // dereferenced. In the last row 0.0001 RP a second brings only 8.64 RP in a day, far from
        // the cheapest item's 450, so nothing may be promised.
        ASSERT_EQ(afford != nullptr, c.delay.has_value());
        // The total shows that only one item is announced, even when several become affordable
        // within the day.
        EXPECT_EQ(scheduler->scheduled.size(), STANDARD + (c.delay ? 1 : 0));
        if (afford != nullptr) {
            EXPECT_EQ(afford->delaySeconds, *c.delay);
            EXPECT_EQ(afford->message, game.world.localization().Format(Text(c.key), c.item));
            EXPECT_EQ(afford->ticker, "Vantrel");
        }
        game.world.ApplicationPause(false);
        // Coming back withdraws everything still pending, the standard ones included, and so the
        // next row starts from an empty list.
        EXPECT_TRUE(scheduler->scheduled.empty());
    }
}

TEST_F(PredictiveNotificationControllerTest, TheItemIsNamedInThePlayersLanguage) {
    predictions().SetCanAfford(true);
    // The language changes after start-up has already chosen one, so item names kept from the
    // start would show up here as English.
    vantrel::LanguageController::Instance()->SetLanguage("de");
    SetTeam(0.0, 0.0, 10.0, 0.0);
    game.world.ApplicationPause(true);
    const engine::LocalNotification* afford = WithTitle(PredictiveNotificationController::AFFORD_TITLE_KEY);
    ASSERT_NE(afford, nullptr);
    EXPECT_EQ(afford->title, "Jetzt kannst du es dir leisten!");
    EXPECT_NE(afford->message.find("Vorderreifen"), std::string::npos) << afford->message;
}

// The moment does not depend on the rate: one RP or money income above zero is enough, and the
// delay is the full day. The other option stays off, so at most one notification joins the
// standard ones.
TEST_F(PredictiveNotificationControllerTest, EarningsFullComesAtTheOneDayCapWhenAnythingIsEarned) {
    predictions().SetEarningsFull(true);
    struct Case {
        double rpps, mps;
        bool notified;
    };
    for (const Case c : {Case{0.5, 0.0, true}, Case{0.0, 2.0, true}, Case{0.0, 0.0, false}}) {
        SCOPED_TRACE(testing::Message() << c.rpps << " RP/s, " << c.mps << " money/s");
        SetTeam(0.0, 0.0, c.rpps, c.mps);
        game.world.ApplicationPause(true);
        const engine::LocalNotification* full = WithTitle(PredictiveNotificationController::FULL_TITLE_KEY);
        ASSERT_EQ(full != nullptr, c.notified);
        EXPECT_EQ(scheduler->scheduled.size(), STANDARD + (c.notified ? 1 : 0));
        if (full != nullptr) {
            EXPECT_EQ(full->delaySeconds, DAY);
            EXPECT_EQ(full->message, Text(PredictiveNotificationController::FULL_TEXT_KEY));
        }
        // Resuming clears the list, so the next case does not find this one's notification.
        game.world.ApplicationPause(false);
    }
}

TEST_F(PredictiveNotificationControllerTest, WithBothOptionsOffOnlyTheGamesOwnAreScheduled) {
    EXPECT_FALSE(predictions().canAfford());
    EXPECT_FALSE(predictions().earningsFull());
    // With this income both predictions would have something to announce, so their absence is due
    // to the options and not to an idle team.
    SetTeam(0.0, 0.0, 10.0, 10.0);
    game.world.ApplicationPause(true);
    EXPECT_EQ(scheduler->scheduled.size(), STANDARD);
    // A total of three could still hide a prediction in place of a standard notification, so the
    // delays are checked too. The earnings notification would come at 86,400 seconds, which is
    // none of the three.
    for (const engine::LocalNotification& n : scheduler->scheduled)
        EXPECT_TRUE(n.delaySeconds == 4 * 3600.0 || n.delaySeconds == 23 * 3600.0 ||
                    n.delaySeconds == 72 * 3600.0)
            << n.delaySeconds;
}

// Minimised and then quit, or paused twice by the desktop: the second leaving replaces the first.
TEST_F(PredictiveNotificationControllerTest, LeavingAgainReplacesWhatTheFirstLeavingScheduled) {
    predictions().SetCanAfford(true);
    predictions().SetEarningsFull(true);
    SetTeam(0.0, 0.0, 10.0, 0.0);
    game.world.ApplicationPause(true);
    ASSERT_EQ(scheduler->scheduled.size(), STANDARD + 2);
    // No resume lies between the two pauses, so the second has to clear the first one's five by
    // itself. Merely adding would leave ten.
    game.world.ApplicationPause(true);
    EXPECT_EQ(scheduler->scheduled.size(), STANDARD + 2);
    // Quitting while already paused schedules once more and must also end with five. The title
    // lookups below fail on duplicates as well as on a missing notification.
    scene::EndGame(game.world);
    EXPECT_EQ(scheduler->scheduled.size(), STANDARD + 2);
    EXPECT_NE(WithTitle(PredictiveNotificationController::AFFORD_TITLE_KEY), nullptr);
    EXPECT_NE(WithTitle(PredictiveNotificationController::FULL_TITLE_KEY), nullptr);
}

// A store that already holds the player's choices.
std::unique_ptr<engine::PreferenceStore> StoreWith(std::u16string_view canAfford,
                                                   std::u16string_view earningsFull) {
    // Builds on the store with consent, the same one the other tests start from, so only the two
    // options differ.
    auto store = testsupport::StoreWithConsent();
    store->SetString(PredictiveNotificationController::CAN_AFFORD_KEY, canAfford);
    store->SetString(PredictiveNotificationController::EARNINGS_FULL_KEY, earningsFull);
    return store;
}

class StoredOptionsTest : public PredictiveNotificationControllerTest {
protected:
    // The second value is deliberately neither "on" nor "off": it shows that an unknown word
    // counts as off.
    StoredOptionsTest() : PredictiveNotificationControllerTest(StoreWith(u"on", u"yes")) {}
};

TEST_F(StoredOptionsTest, TheStoredChoicesAreReadAtStartAndShownOnTheToggles) {
    EXPECT_TRUE(predictions().canAfford());
    EXPECT_FALSE(predictions().earningsFull()) << "only \"on\" turns an option on";
    // EXPECT_NE does not leave the lambda, so the return checks the pointer again; a missing
    // toggle is reported and reads as off instead of crashing the test.
    auto toggle = [this](const char* path) {
        engine::GameObject* object = game.world.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr && object->GetComponent<engine::Toggle>()->isOn();
    };
    EXPECT_TRUE(toggle(scene::kCanAffordToggle));
    EXPECT_FALSE(toggle(scene::kEarningsFullToggle));
}

// Through the player's fingers: the options panel's toggles switch each option and store it at once.
TEST(PredictiveNotificationOptions, ThePanelsTogglesSwitchAndStoreEachOption) {
    testsupport::GameWorld game(*engine::DateTime::FromParts(2026, 12, 23, 10));
    // The fingers get the game's clock so that it advances with each frame they play.
    testsupport::Fingers fingers(game.world, game.clock);
    engine::Screen::Of(game.world).SetSize(540, 960);
    game.StartUp();
    // This is 72 frames of a sixtieth of a second, the same wait as in the fixture.
    fingers.Idle(1.2f);
    // A failed ASSERT leaves only this lambda, not the test, so the checks after a missing object
    // still run.
    const auto press = [&](const char* path) {
        engine::GameObject* object = game.world.scene().Find(path);
        ASSERT_NE(object, nullptr) << path;
        fingers.Tap(object->GetComponent<engine::RectTransform>()->screenRect().center());
    };
    const auto stored = [&](std::u16string_view key) {
        return engine::Utf16ToUtf8(game.world.prefs().GetString(key));
    };
    PredictiveNotificationController& predictions = *PredictiveNotificationController::Instance();
    // The panel has to be open before its toggles can be tapped.
    press(scene::kOptionsButton);
    press(scene::kEarningsFullToggle);
    EXPECT_TRUE(predictions.earningsFull());
    EXPECT_FALSE(predictions.canAfford());
    EXPECT_EQ(stored(PredictiveNotificationController::EARNINGS_FULL_KEY), "on");
    // The choice is already saved at this point, not waiting for a later save, so closing the game
    // right after the tap does not lose it.
    EXPECT_FALSE(game.world.prefs().HasUnsavedChanges());
    press(scene::kCanAffordToggle);
    // The second tap on this toggle turns its option off while the other goes on, which shows that
    // they are independent. Off is stored as a word, not by removing the key.
    press(scene::kEarningsFullToggle);
    EXPECT_TRUE(predictions.canAfford());
    EXPECT_FALSE(predictions.earningsFull());
    EXPECT_EQ(stored(PredictiveNotificationController::CAN_AFFORD_KEY), "on");
    EXPECT_EQ(stored(PredictiveNotificationController::EARNINGS_FULL_KEY), "off");
}

}  // namespace
