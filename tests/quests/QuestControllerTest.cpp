// The quest rules in the real scene: generation (the level counting, the rewards, the kinds left
// out), progress and completion, claiming, skipping and the wait, and loading bad or old records.
#include "quests/QuestController.h"

#include <gtest/gtest.h>

#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/SaveClass.h"
#include "interaction/CarClickHandle.h"
#include "interaction/TouchControl.h"
#include "quests/QuestModalPanelController.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialController.h"
#include "tests/support/GameWorld.h"

namespace {

using testsupport::GameWorld;
using vantrel::Quest;
using vantrel::QuestData;
using vantrel::QuestGoalType;

struct Quests : testing::Test {
    GameWorld game;
    void SetUp() override { game.StartUp(); }
    vantrel::QuestController& quests() { return *vantrel::QuestController::Instance(); }
    vantrel::MoneyController& ledger() { return *vantrel::MoneyController::Instance(); }
    // Past the tutorial list, with one quest of the caller's making.
    Quest& Give(Quest quest) {
        QuestData data;
        data.currentQuestCounter = 999;
        data.currentQuest = quest;
        // The quest goes in by the load path, so it is subject to the load's checks: an unusable
        // one is replaced, and the reference returned is then to the replacement, not to the
        // argument.
        quests().LoadQuestData(data, true);
        return *quests().currentQuest();
    }
};

// Reaching the target exactly is enough: 125 takes one level, 125.01 needs the second, whose sum
// is 125 + 156.25 = 281.25, and 281.26 needs a third. Targets of 0 and -5 take none.
TEST(QuestLevels, CountsTheLevelsWhoseSummedCostsFirstReachTheEarnings) {
    struct Case {
        double earnings;
        int level;
        int expected;
    };
    // Costs 100 × 1.25^(L+n): from level 0, 125, 156.25, 195.3125 ... (sum 281.25 after two).
    const Case cases[] = {{0.0, 0, 0},    {125.0, 0, 1},  {125.01, 0, 2},
                          {281.25, 0, 2}, {281.26, 0, 3}, {-5.0, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(vantrel::QuestController::GetLevels(c.earnings, 100.0, 1.25f, c.level), c.expected)
            << c.earnings;
    // The factor is the single-precision 1.15 widened: 100 × 1.149999976158142 is below 115.
    EXPECT_EQ(vantrel::QuestController::GetLevels(115.0, 100.0, 1.15f, 0), 2);
    // 1e308 × 10 overflows to infinity, which no finite sum reaches; the call must still return,
    // with at most 10000 levels.
    EXPECT_LE(vantrel::QuestController::GetLevels(1e308 * 10.0, 1.0, 2.0f, 0), 10000)
        << "an endless target ends";
}

TEST_F(Quests, WithoutEarningsALevelQuestAsksForTheLevelItHasAndIsDoneWhenSeen) {
    // With the income rates at zero there is nothing to size a goal by, so a level quest is made
    // with its goal equal to the level already held.
    ledger().rpps = ledger().rppt = ledger().mps = 0.0;
    for (int i = 0; i < 40; ++i) {
        Quest& quest = Give(Quest{});
        // Clears the quest Give has just loaded, so that the generator starts from an empty one
        // and a leftover cannot pass for its result.
        quests().questSaveData.currentQuest = Quest();
        quests().GenerateRandomQuest(QuestGoalType::Ads);
        const Quest& made = *quests().currentQuest();
        ASSERT_NE(made.goalType, QuestGoalType::Ads) << "the previous kind is left out";
        EXPECT_GE(made.rpReward, 1000.0) << "never below 1000 RP";
        EXPECT_EQ(made.moneyReward, 0.0) << "no sponsors, no money";
        if (made.goalType == QuestGoalType::Part || made.goalType == QuestGoalType::Sponsor ||
            made.goalType == QuestGoalType::Building) {
            EXPECT_EQ(made.goal, made.progressAtStart);
            EXPECT_FALSE(made.hasProgressiveGoal);
            // Seeing the quest is what completes it: goal and start are equal, so there is nothing
            // left to do.
            quests().SeeQuest();
            EXPECT_TRUE(quests().currentQuest()->done);
        }
        (void)quest;
    }
}

TEST_F(Quests, TheMoneyShortcutSendsThePlayerToTheWindTunnelFirst) {
    // 0.699999988079071 is the single-precision 0.7 widened to double, so this balance, just under
    // 700000, sits on the limit itself and must be enough.
    ledger().SetMoney(1000000.0 * 0.699999988079071);
    quests().questSaveData.currentQuest = Quest();
    quests().GenerateRandomQuest(QuestGoalType::Ads);
    EXPECT_EQ(quests().currentQuest()->goalType, QuestGoalType::Building);
    EXPECT_EQ(quests().currentQuest()->building, vantrel::Buildings::Aero);
    // The balance is now 699990, about ten under the limit. Passing Building as the previous kind
    // keeps it out of the ordinary draw, so a wind tunnel quest here could come only from the
    // shortcut.
    ledger().SetMoney(1000000.0 * 0.69999);
    quests().questSaveData.currentQuest = Quest();
    quests().GenerateRandomQuest(QuestGoalType::Building);
    EXPECT_FALSE(quests().currentQuest()->goalType == QuestGoalType::Building &&
                 quests().currentQuest()->building == vantrel::Buildings::Aero &&
                 quests().currentQuest()->goal == 1 && quests().currentQuest()->progressAtStart == 0)
        << "just under seven tenths of the price is no shortcut";
}

TEST_F(Quests, AProgressiveQuestCountsEachEventAndAPlainOneEndsAtTheFirst) {
    Quest taps;
    taps.goalType = QuestGoalType::TapCar;
    taps.goal = 3;
    taps.hasProgressiveGoal = true;
    taps.seen = true;
    Give(taps);
    int done = 0;
    engine::Subscription onDone = quests().OnQuestDone.Subscribe([&] { ++done; });
    vantrel::CarClickHandle::OnCarTapped.Invoke();
    vantrel::CarClickHandle::OnCarTapped.Invoke();
    EXPECT_FALSE(quests().currentQuest()->done);
    EXPECT_EQ(vantrel::QuestUIController::Instance()->questNotificationText->text, "66%") << "floor of 2/3";
    vantrel::CarClickHandle::OnCarTapped.Invoke();
    EXPECT_TRUE(quests().currentQuest()->done);
    vantrel::CarClickHandle::OnCarTapped.Invoke();
    EXPECT_EQ(quests().currentQuest()->currentProgress, 3) << "a done quest counts nothing more";
    // Checked before the second quest is given, because onDone is still subscribed and that
    // quest's completion would be counted as well.
    EXPECT_EQ(done, 1);

    Quest drive;
    drive.goalType = QuestGoalType::DriveCar;
    drive.goal = 1;
    Give(drive);
    vantrel::GameController::Instance()->OnDriveEnded.Invoke(false);
    EXPECT_TRUE(quests().currentQuest()->done) << "a lost drive still counts";
}

// A bulk purchase is one level change for many levels: a level quest counts every one of them.
TEST_F(Quests, ABulkPurchaseCountsEveryLevelItBuys) {
    struct Case {
        QuestGoalType type;
        int bought, goal, progress;
        bool done;
    };
    const Case cases[] = {{QuestGoalType::Part, 10, 10, 10, true},
                          {QuestGoalType::Part, 10, 25, 10, false},
                          {QuestGoalType::Building, 5, 12, 5, false},
                          {QuestGoalType::Sponsor, 3, 3, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << ": " << c.bought << " of " << c.goal);
        Quest quest;
        quest.goalType = c.type;
        // The targets for all three kinds are filled in; goalType decides which one counts. With
        // anySponsor set, a purchase from sponsor 0 counts without the quest naming it.
        quest.part = vantrel::Parts::FrontTires;
        quest.building = vantrel::Buildings::Garage;
        quest.anySponsor = true;
        quest.goal = c.goal;
        quest.hasProgressiveGoal = true;
        quest.seen = true;
        Give(quest);
        ledger().SetResearchPoints(1e30);
        ledger().SetMoney(1e30);
        vantrel::StateController& registry = *vantrel::StateController::Instance();
        if (c.type == QuestGoalType::Part) registry.AddPartLevels(vantrel::Parts::FrontTires, c.bought);
        if (c.type == QuestGoalType::Building) registry.AddBuildingLevels(vantrel::Buildings::Garage, c.bought);
        if (c.type == QuestGoalType::Sponsor) registry.AddSponsorLevels(0, c.bought);
        // Progress is what was bought since the quest was given, not the level held: the second
        // row buys ten more front tire levels on top of the first row's ten and still expects 10.
        EXPECT_EQ(quests().currentQuest()->currentProgress, c.progress);
        EXPECT_EQ(quests().currentQuest()->done, c.done);
    }
}

TEST_F(Quests, ClaimingPaysOnLandingAndASkipWaitsRealSeconds) {
    Quest quest;
    quest.goalType = QuestGoalType::TapCar;
    quest.rpReward = 2500.0;
    quest.done = true;
    quest.seen = true;
    Give(quest);
    const double before = ledger().researchPoints();
    // Claiming moves the counter from 999 to 1000 and puts the next quest in place at once, but
    // the reward is still in flight; the balance may change only when its text lands.
    quests().Claim(false);
    EXPECT_EQ(quests().questSaveData.currentQuestCounter, 1000);
    EXPECT_TRUE(quests().currentQuest()->skippable);
    EXPECT_FALSE(quests().currentQuest()->done);
    EXPECT_EQ(ledger().researchPoints(), before) << "paid when the text lands";
    game.Run(1.0);
    EXPECT_DOUBLE_EQ(ledger().researchPoints(), before + 2500.0);

    // A skip starts a wait of 300 seconds. After 1 second 299 are left, shown as 04:59; after 299
    // it reads 00:01; at 301.5 the wait is over and a new quest stands in its place.
    quests().Skip();
    EXPECT_EQ(quests().currentQuest()->goalType, QuestGoalType::WaitingForQuest);
    EXPECT_EQ(quests().questSaveData.currentQuestCounter, 1000) << "a skip is no claim";
    game.Run(1.0);
    EXPECT_EQ(vantrel::QuestUIController::Instance()->questNotificationText->text, "04:59");
    vantrel::CarClickHandle::OnCarTapped.Invoke();
    game.Run(298.0);
    EXPECT_EQ(vantrel::QuestUIController::Instance()->questNotificationText->text, "00:01");
    EXPECT_EQ(quests().currentQuest()->goalType, QuestGoalType::WaitingForQuest);
    game.Run(2.5);
    EXPECT_NE(quests().currentQuest()->goalType, QuestGoalType::WaitingForQuest);
    // Fractions are dropped, not rounded: 65.9 becomes 65 seconds, one minute and five.
    EXPECT_EQ(vantrel::QuestUIController::TimeText(65.9f), "01:05");
}

TEST_F(Quests, ALoadReplacesAQuestNoVersionMadeAndResumesAWait) {
    Quest negative;
    negative.goalType = QuestGoalType::Part;
    negative.goal = -4;
    Quest unknown;
    unknown.goalType = static_cast<QuestGoalType>(8);
    for (const Quest& bad : {negative, unknown}) {
        // Give loads the bad quest, and what stands afterwards must be a usable one made in its
        // place.
        Give(bad);
        EXPECT_TRUE(vantrel::QuestController::IsUsable(*quests().currentQuest()));
        EXPECT_GE(quests().currentQuest()->goal, 0);
        EXPECT_NE(static_cast<int>(quests().currentQuest()->goalType), 8);
    }
    // The same through the record text: the load's repair drops the quest whole.
    vantrel::SaveClass record;
    record.questData.emplace().currentQuest.emplace().goalType = QuestGoalType::Part;
    record.questData->currentQuest->goal = 12;
    // The record is written whole and valid, and only its text is altered, so FromJson meets the
    // negative goal as it would in a stored save.
    std::string text = record.ToJson();
    const std::string from = "\"goal\":12";
    // If the writer ever spells the goal otherwise, find gives npos and replace throws
    // out_of_range, so the test cannot pass on unaltered text.
    text.replace(text.find(from), from.size(), "\"goal\":-12");
    const auto read = vantrel::SaveClass::FromJson(text);
    ASSERT_TRUE(read && read->questData);
    EXPECT_FALSE(read->questData->currentQuest) << "to be made anew";

    // Reopened 100 s into a 300 s wait: 200 s are left; a save from before the tutorial: 999.
    QuestData waiting;
    waiting.currentQuest.emplace().goalType = QuestGoalType::WaitingForQuest;
    // The wait is measured from the stored time of the skip against the game clock, so time spent
    // away counts: 300 - 100 = 200 seconds, or 03:20.
    waiting.questCanceledTime = game.clock->Now().AddSeconds(-100.0);
    quests().LoadQuestData(waiting, false);
    EXPECT_EQ(quests().questSaveData.currentQuestCounter, 999);
    EXPECT_EQ(vantrel::QuestUIController::Instance()->questNotificationText->text, "03:20");
    waiting.questCanceledTime = game.clock->Now().AddSeconds(-301.0);
    quests().LoadQuestData(waiting, true);
    EXPECT_NE(quests().currentQuest()->goalType, QuestGoalType::WaitingForQuest);
}

TEST_F(Quests, ThePanelShowsWhatTheQuestOffersAndTheBackKeyClosesIt) {
    auto& panel = *vantrel::QuestModalPanelController::Instance();
    auto& notification = *vantrel::QuestUIController::Instance();
    Quest open;
    open.goalType = QuestGoalType::Hire;
    open.goal = 1;
    open.skippable = true;
    Give(open);
    notification.SeeQuest();
    ASSERT_TRUE(panel.IsShowing());
    EXPECT_FALSE(panel.questProgressSlider->gameObject().activeSelf()) << "no bar for a plain quest";
    EXPECT_EQ(panel.questTextProgress->text, "0/1");
    EXPECT_TRUE(panel.skipButton->gameObject().activeSelf());
    EXPECT_FALSE(panel.adButton->gameObject().activeSelf()) << "no advert service, no doubling";
    int closed = 0;
    engine::Subscription onClosed = panel.OnPanelClosed.Subscribe([&] { ++closed; });
    // Raises the back event directly on the touch control, without going through input; the panel
    // has to be listening while it is open.
    vantrel::TouchControl::Instance()->OnBackButtonPressed.Invoke();
    EXPECT_FALSE(panel.IsShowing());
    EXPECT_EQ(closed, 1);

    Quest met;  // already reached: done on the spot, claimable, not skippable
    met.goalType = QuestGoalType::TapCar;
    met.skippable = true;
    Give(met);
    // Opening the panel also completes the quest, and a done quest hides the skip button although
    // skippable is set.
    notification.SeeQuest();
    EXPECT_TRUE(quests().currentQuest()->done);
    EXPECT_FALSE(panel.skipButton->gameObject().activeSelf());
    EXPECT_EQ(panel.questTextProgress->text, "1/1");
}

// Done is done on the panel too: its counter reads the goal reached, however the quest got there
// (a plain goal completes without counting; a record may hold a done quest counted short).
TEST_F(Quests, ADoneQuestsCounterReadsItsGoalReached) {
    struct Case {
        QuestGoalType kind;
        int goal;
        bool progressive;
        int drivesBeforeOpening;
        bool doneInRecord;
        const char* counter;
    };
    const Case cases[] = {
        {QuestGoalType::DriveCar, 1, false, 0, false, "0/1"},  // open: nothing counted yet
        {QuestGoalType::DriveCar, 1, false, 1, false, "1/1"},  // done by its one drive
        {QuestGoalType::DriveCar, 3, true, 2, false, "2/3"},
        {QuestGoalType::DriveCar, 3, true, 3, false, "3/3"},
        {QuestGoalType::DriveCar, 5, true, 0, true, "5/5"},
    };
    auto& panel = *vantrel::QuestModalPanelController::Instance();
    for (const Case& c : cases) {
        Quest quest;
        quest.goalType = c.kind;
        quest.goal = c.goal;
        quest.hasProgressiveGoal = c.progressive;
        // The last row starts out done with no drive counted, and the counter has to read 5/5, not
        // 0/5.
        quest.done = c.doneInRecord;
        quest.seen = true;
        Give(quest);
        // The drives end before the panel opens, so the counter is read from the quest's state at
        // opening, not from updates while it shows.
        for (int i = 0; i < c.drivesBeforeOpening; ++i)
            vantrel::GameController::Instance()->OnDriveEnded.Invoke(true);
        vantrel::QuestUIController::Instance()->SeeQuest();
        ASSERT_TRUE(panel.IsShowing()) << c.counter;
        EXPECT_EQ(panel.questTextProgress->text, c.counter);
        if (quests().currentQuest()->done) {
            EXPECT_EQ(panel.questProgressSlider->value(), 1.0f) << c.counter;
        }
        // Closed again so that the next row's IsShowing proves a new opening.
        panel.ClosePanel();
    }
}

}  // namespace
