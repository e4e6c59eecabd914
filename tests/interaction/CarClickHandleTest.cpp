/*
 * Drives taps on the car frame by frame and checks what each one leads to: the tap event, the
 * shake, the flying text, the bonus streak, the statistics and the research points. A CarTapScene
 * supplies the world and the fingers, and a TapLog, built before the first tap, records the bonus
 * at each event. Event, shake and statistics can be read in the frame of the tap. The ledger is
 * credited later, when the text has flown to the counter, so tests idle before they read it. A
 * streak advances at half-second checks, which is why the bonus tests tap for seconds.
 */
#include "interaction/CarClickHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/Extensions.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "tests/support/CarTapScene.h"
#include "ui/AnimationController.h"

namespace {

using testsupport::CarTapScene;

// Counts OnCarTapped and notes the bonus each accepted tap was given.
struct TapLog {
    // The callback holds `this` and a reference to the handle, so the log must stay where it was
    // built and the scene must outlive it. `bonuses` is declared before `subscription`: it exists
    // before the callback is registered and is destroyed after the subscription.
    explicit TapLog(const vantrel::CarClickHandle& handle)
        : subscription(vantrel::CarClickHandle::OnCarTapped.Subscribe(
              [this, &handle] { bonuses.push_back(handle.bonus); })) {}
    // Gives the sum the ledger should reach once the texts have landed. With rppt 10 and bonuses
    // 1.0 and 1.2 that is 10 + 12 = 22, give or take the error of 1.2 held as a float, so callers
    // compare with a small tolerance.
    double EarnedAt(double rppt) const {
        double sum = 0.0;
        for (float bonus : bonuses) sum += rppt * static_cast<double>(bonus);
        return sum;
    }
    std::vector<float> bonuses;
    engine::Subscription subscription;
};

// Compares exactly, without a tolerance: a shake has to put back the very start values, as a
// leftover of any size would add up over many taps.
bool AtRest(const CarTapScene& scene) {
    return scene.body->transform().localPosition() == engine::Vector3(0.0f, 0.4f, 0.0f) &&
           scene.wing->transform().localPosition() == engine::Vector3(0.0f, 0.8f, -1.8f) &&
           scene.body->transform().localRotation() == engine::Identity();
}

// Reads the animator's flag, so it tells what the handle last asked for and not how far the
// animation has got.
bool BonusTextHidden() {
    return vantrel::AnimationController::Instance()->BonusTextAnimator->GetBool("Hide");
}

// Taps the car every `every` seconds for `seconds`, calling `afterFrame` after each frame.
void TapSteadily(CarTapScene& scene, double seconds, double every,
                 const std::function<void()>& afterFrame = {}) {
    // Adding 0.5 rounds to the nearest frame, since a quotient such as 14.9999 would otherwise be
    // cut to 14. `every` has to span at least two frames: a gap of 1 never lifts the finger, and a
    // gap of 0 divides by zero.
    const int gap = static_cast<int>(every / testsupport::Fingers::kStep + 0.5);
    const int frames = static_cast<int>(seconds / testsupport::Fingers::kStep + 0.5);
    for (int i = 0; i < frames; ++i) {
        scene.fingers.Frame([&](engine::Input& input) {
            // The first tap falls in frame 0, and the finger lifts one frame later, so each press
            // is a new one.
            if (i % gap == 0) input.FingerDown(0, scene.CarPoint());
            if (i % gap == 1) input.FingerUp(0, scene.CarPoint());
        });
        if (afterFrame) afterFrame();
    }
}

TEST(CarClickHandle, AnAcceptedTapCountsEverywhereShowsItsTextAndShakesTheCar) {
    CarTapScene scene;
    TapLog log(*scene.handle);
    // The finger is still down when the checks below run, so it is the press that counts as the
    // tap, not the release.
    scene.fingers.Frame([&](engine::Input& input) { input.FingerDown(0, scene.CarPoint()); });
    EXPECT_EQ(log.bonuses.size(), 1u);
    EXPECT_EQ(scene.TextsInFlight(), 1);
    EXPECT_EQ(scene.stats->Stats.RPEarnedFromTapping, CarTapScene::RPPT);
    EXPECT_EQ(scene.stats->Stats.tapsOnCar, 1);
    EXPECT_FALSE(AtRest(scene)) << "the shake moves the car's visible objects";
    EXPECT_TRUE(scene.car->transform().position() == engine::Vector3(0.0f)) << "the collider stays put";
    // Long enough for the shake to end but checked before the ledger, because the text is still to
    // land.
    scene.fingers.Idle(0.2);
    EXPECT_TRUE(AtRest(scene));
    scene.fingers.Idle(0.7);
    EXPECT_EQ(scene.ledger->researchPoints(), CarTapScene::RPPT);
}

TEST(CarClickHandle, RefusedTapsEarnNothingShakeNothingAndDoNotCount) {
    struct Case {
        const char* name;
        // Runs after the scene and the log exist and before the tap, so a case changes one
        // condition of an otherwise tappable car.
        std::function<void(CarTapScene&)> setUp;
        std::function<engine::Vector2(const CarTapScene&)> where;
    };
    const auto onCar = [](const CarTapScene& s) { return s.CarPoint(); };
    const Case cases[] = {
        {"beside the car", [](CarTapScene&) {},
         [](const CarTapScene&) { return engine::Vector2(20.0f, 300.0f); }},
        {"during a part change", [](CarTapScene& s) { s.handle->OnPartChangeStart(); }, onCar},
        {"no car in the scene", [](CarTapScene& s) { s.handle->car = nullptr; }, onCar},
        {"outside the window", [](CarTapScene&) {},
         [](const CarTapScene&) { return engine::Vector2(-60.0f, 2000.0f); }},
        {"under the HUD's top bar", [](CarTapScene&) {},
         [](const CarTapScene&) { return engine::Vector2(270.0f, 950.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarTapScene scene;
        TapLog log(*scene.handle);
        c.setUp(scene);
        scene.fingers.Frame([&](engine::Input& input) { input.FingerDown(0, c.where(scene)); });
        // Checked straight after the press: a shake lasts about 0.1 s, so after the idle below a
        // wrongly started one would be over and go unnoticed.
        EXPECT_EQ(scene.handle->clicks, 0);
        EXPECT_TRUE(AtRest(scene));
        scene.fingers.Frame([&](engine::Input& input) { input.FingerUp(0, c.where(scene)); });
        scene.fingers.Idle(1.0);
        EXPECT_TRUE(log.bonuses.empty());
        EXPECT_EQ(scene.TextsInFlight(), 0);
        EXPECT_EQ(scene.ledger->researchPoints(), 0.0);
        EXPECT_EQ(scene.stats->Stats.RPEarnedFromTapping, 0.0);
        // One second has room for a half-second check, which would have moved startTime on if the
        // refused tap had begun a streak.
        EXPECT_EQ(scene.handle->startTime, 0.0f);
    }
}

TEST(CarClickHandle, TapsCountOnlyOnceTheCameraIsDownAndStillWhileItFliesBackUp) {
    // The second argument leaves the camera in the overview, so the test can fly it down itself.
    CarTapScene scene(3.0f, false);
    TapLog log(*scene.handle);
    // Makes a full tap and compares the log's size before and after, so the same question can be
    // put at each stage of the flight.
    const auto tapCounts = [&] {
        const size_t before = log.bonuses.size();
        scene.fingers.Tap(*scene.car);
        return log.bonuses.size() > before;
    };
    EXPECT_FALSE(tapCounts()) << "in the overview";
    scene.FlyDown();
    scene.fingers.Idle(0.2f);
    EXPECT_FALSE(tapCounts()) << "flying down";
    EXPECT_TRUE(scene.handle->startTime == 0.0f && AtRest(scene));
    while (!scene.camera->IsCameraDown) scene.fingers.Frame();
    EXPECT_TRUE(tapCounts()) << "arrived";
    scene.camera->GoUp();
    scene.fingers.Idle(0.2f);
    // Guards the next expectation: if the flight were already over, the tap would be testing the
    // overview instead.
    ASSERT_TRUE(scene.camera->playingTween);
    EXPECT_TRUE(tapCounts()) << "flying back up";
    while (scene.camera->playingTween) scene.fingers.Frame();
    EXPECT_FALSE(tapCounts()) << "back in the overview";
}

TEST(CarClickHandle, TheFirstTapAfterThePartIsShownIsAccepted) {
    CarTapScene scene;
    TapLog log(*scene.handle);
    scene.handle->OnPartChangeStart();
    scene.fingers.Tap(*scene.car);
    scene.handle->OnPartShown();
    scene.fingers.Tap(*scene.car);
    // One entry for two taps shows that the tap made during the change was dropped, not held back
    // until the part was shown.
    EXPECT_EQ(log.bonuses.size(), 1u);
    EXPECT_EQ(scene.TextsInFlight(), 1);
}

TEST(CarClickHandle, ATapMidShakeRestartsItWithNewVectorsAndTheCarEndsAtRest) {
    CarTapScene scene;
    scene.fingers.Tap(*scene.car);
    const engine::Vector3 firstRotation = scene.handle->rotationVector, firstMove = scene.handle->moveVector;
    EXPECT_EQ(firstMove.x, 0.0f);
    EXPECT_EQ(firstMove.y, 0.0f);
    // The bounds are upper limits on vectors that differ from shake to shake: at most 1 / 1.3,
    // about 0.77, along z for the move, and 0.5 per axis for the rotation.
    EXPECT_LE(firstMove.z, 1.0f / 1.3f);
    EXPECT_LE(glm::max(firstRotation.x, glm::max(firstRotation.y, firstRotation.z)), 0.5f);
    scene.fingers.Tap(*scene.car);  // 2 frames into a 0.1 s shake
    EXPECT_NE(scene.handle->rotationVector, firstRotation);
    EXPECT_NE(scene.handle->moveVector, firstMove);
    EXPECT_FALSE(AtRest(scene));
    // Outlasts the restarted shake. A restart that took the displaced pose as its resting place
    // would leave the car off its start values here.
    scene.fingers.Idle(0.15);
    EXPECT_TRUE(AtRest(scene));
}

TEST(CarClickHandle, SteadyTappingGrowsTheBonusOneTenthPerBonusStartTime) {
    struct Case {
        float bonusStartTime;
        std::vector<float> bonusAtChecks;  // at the checks with streaks 0.5, 1.0, 1.5, … seconds
    };
    // The expected values stay at 1.0 until the streak exceeds bonusStartTime, then match 1.1 plus
    // 0.1 for each whole bonusStartTime in the streak. With 1.5 s, a streak of 1.5 still gives
    // 1.0, 2.0 and 2.5 hold one whole span and give 1.2, and 3.0 holds two and gives 1.3.
    for (const Case& c : {Case{1.0f, {1.0f, 1.0f, 1.2f, 1.3f, 1.3f, 1.4f}},
                          Case{1.5f, {1.0f, 1.0f, 1.0f, 1.2f, 1.2f, 1.3f}}}) {
        SCOPED_TRACE(c.bonusStartTime);
        CarTapScene scene(c.bonusStartTime);
        std::vector<float> bonuses;
        std::vector<bool> hidden;
        std::vector<std::string> texts;
        float seen = 0.0f;
        // 3.2 s covers the six half-second checks with a little to spare, and a tap each quarter
        // second keeps the streak alive between them.
        TapSteadily(scene, 3.2, 0.25, [&] {
            // A changed startTime marks the frame in which a check ran, so one sample is taken per
            // check and index i belongs to a streak of (i + 1) / 2 seconds.
            if (scene.handle->startTime == seen) return;
            seen = scene.handle->startTime;
            bonuses.push_back(scene.handle->bonus);
            hidden.push_back(BonusTextHidden());
            texts.push_back(scene.ui->bonusText->text);
        });
        // Has to stop the test, as the loop below indexes the samples by the length of the
        // expected list.
        ASSERT_GE(bonuses.size(), c.bonusAtChecks.size());
        for (size_t i = 0; i < c.bonusAtChecks.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(bonuses[i], c.bonusAtChecks[i]);
            EXPECT_EQ(hidden[i], c.bonusAtChecks[i] == 1.0f);
            if (c.bonusAtChecks[i] > 1.0f) {
                char expected[8];
                std::snprintf(expected, sizeof expected, "x%.1f", static_cast<double>(c.bonusAtChecks[i]));
                EXPECT_EQ(texts[i], expected);
            }
        }
    }
}

TEST(CarClickHandle, ACheckWithoutTapsEndsTheStreakAndTheNextTapStartsANewOne) {
    CarTapScene scene(1.0f);
    TapSteadily(scene, 2.2, 0.25);
    // Without a raised bonus and a visible text first, the reset checks below would pass with
    // nothing to reset.
    ASSERT_GT(scene.handle->bonus, 1.0f);
    ASSERT_FALSE(BonusTextHidden());
    scene.fingers.Idle(1.05);  // at least one whole interval without a tap
    EXPECT_EQ(scene.handle->startTime, 0.0f);
    EXPECT_EQ(scene.handle->bonus, 1.0f);
    EXPECT_FALSE(scene.handle->animationShowing);
    EXPECT_TRUE(BonusTextHidden());
    TapSteadily(scene, 0.6, 0.25);
    // 0.6 s contains one check, so a new streak reads 0.5. Had the old one gone on, the value
    // would lie above 2.
    EXPECT_EQ(scene.handle->startTime, 0.5f);
    EXPECT_EQ(scene.handle->bonus, 1.0f);
}

TEST(CarClickHandle, StatisticsCountThePlainRPPerTapWhileTheLedgerGetsTheBonus) {
    CarTapScene scene(1.0f);
    TapLog log(*scene.handle);
    TapSteadily(scene, 3.0, 0.25);
    scene.fingers.Idle(1.0);
    const double taps = static_cast<double>(log.bonuses.size());
    EXPECT_EQ(scene.stats->Stats.RPEarnedFromTapping, taps * CarTapScene::RPPT);
    // The average bonus exceeds 1.1 although the first taps still earn the plain amount.
    EXPECT_GT(scene.ledger->researchPoints(), taps * CarTapScene::RPPT * 1.1);
    EXPECT_NEAR(scene.ledger->researchPoints(), log.EarnedAt(CarTapScene::RPPT), 1e-6);
}

// Three fingers down and up within every frame, the same ids again the next frame: faster than
// frames. Twenty texts fly; the twenty-first tap counts for everything but earns nothing.
TEST(CarClickHandle, WithTwentyTextsInFlightAFurtherTapStillCountsButEarnsNothing) {
    CarTapScene scene;
    TapLog log(*scene.handle);
    // Seven frames of three taps make 21, one more than the texts that can fly at once.
    for (int frame = 0; frame < 7; ++frame) {
        scene.fingers.Frame([&](engine::Input& input) {
            for (int finger = 0; finger < 3; ++finger) {
                input.FingerDown(finger, scene.CarPoint());
                input.FingerUp(finger, scene.CarPoint());
            }
        });
    }
    EXPECT_EQ(log.bonuses.size(), 21u);
    EXPECT_EQ(scene.TextsInFlight(), 20);
    EXPECT_TRUE(scene.ui->PlusTexts->Pool().empty());
    // Statistics are written at the tap and do not depend on a free text, hence 21 here against 20
    // in the ledger below.
    EXPECT_EQ(scene.stats->Stats.RPEarnedFromTapping, 21 * CarTapScene::RPPT);
    EXPECT_EQ(scene.stats->Stats.tapsOnCar, 21);
    scene.fingers.Idle(1.0);
    // Exact, because the taps come long before the 3 s streak that would raise the bonus. The idle
    // also brings the twenty texts back to the pool.
    EXPECT_EQ(scene.ledger->researchPoints(), 20 * CarTapScene::RPPT);
    EXPECT_EQ(scene.ui->PlusTexts->Pool().size(), 20u);
    EXPECT_EQ(scene.handle->startTime, 0.0f) << "the streak ended at a check without taps";

    // Everything is usable again: a plain tap earns its RP.
    scene.fingers.Tap(*scene.car);
    scene.fingers.Idle(0.8);
    EXPECT_EQ(scene.ledger->researchPoints(), 21 * CarTapScene::RPPT);
    // 20 paid taps and this one at 10 RP each: the refused text was not paid late.
    EXPECT_EQ(scene.ui->ResearchPointsText->text, "210");
}

TEST(CarClickHandle, ThirtySteadyTapsAddUpOnTheCounterOnceEveryTextHasLanded) {
    CarTapScene scene;  // the game's own streak length, 3 s
    TapLog log(*scene.handle);
    // 5 s at six taps a second gives 30 presses, the last about 4.8 s in, so its text is still
    // flying when the loop ends.
    TapSteadily(scene, 30 / 6.0, 1 / 6.0);
    ASSERT_EQ(log.bonuses.size(), 30u);
    EXPECT_GT(log.bonuses.back(), 1.0f) << "five seconds of taps reach the bonus";
    scene.fingers.Idle(0.8);
    EXPECT_EQ(scene.TextsInFlight(), 0);
    EXPECT_NEAR(scene.ledger->researchPoints(), log.EarnedAt(CarTapScene::RPPT), 1e-6);
    EXPECT_EQ(scene.ui->ResearchPointsText->text,
              vantrel::Extensions::ToGoodString(log.EarnedAt(CarTapScene::RPPT)));
}

}  // namespace
