/*
 * Flies bonus texts through a built scene and checks what they carry, when they pay and how they
 * move. Each test builds its own CarTapScene, launches a text with ShowPlusText or straight from
 * the PlusTexts pool, and steps time through the scene's fingers. The credit is then read from the
 * ledger. A landed text is deactivated and kept in the pool, so a pointer taken during the flight
 * can still be read after landing.
 */
#include "ui/PlusTextScript.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/CarTapScene.h"

namespace {

using testsupport::CarTapScene;

// Landed texts keep their script but are inactive, so both conditions are needed. The first match
// wins, which picks out a particular text only while a single one flies; with none in flight the
// result is null.
engine::GameObject* InFlight(CarTapScene& scene) {
    for (const auto& object : scene.world.scene().objects())
        if (object->GetComponent<vantrel::PlusTextScript>() != nullptr && object->activeSelf())
            return object.get();
    return nullptr;
}

engine::Vector2 CentreOf(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->screenRect().center();
}

TEST(PlusTextScript, ACarTapTextCarriesTheBonusAndCreditsItOnLandingThreeQuartersOfASecondLater) {
    CarTapScene scene;
    const double before = scene.ledger->researchPoints();
    scene.ui->ShowPlusText(engine::Vector2(270.0f, 400.0f), 1.2f);
    engine::GameObject* text = InFlight(scene);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<vantrel::PlusTextScript>()->label->text, "12");

    // 0.73 s stops just short of the 0.75 s flight, and the further 0.05 s reaches 0.78 s, just
    // past it.
    scene.fingers.Idle(0.73);
    EXPECT_EQ(scene.ledger->researchPoints(), before) << "nothing is credited while the text flies";
    EXPECT_TRUE(text->activeSelf());
    scene.fingers.Idle(0.05);
    // A bonus of 1.2 on 10 points per tap pays 12; the tolerance absorbs 1.2f not being exactly
    // 1.2.
    EXPECT_NEAR(scene.ledger->researchPoints() - before, 12.0, 1e-5);
    EXPECT_FALSE(text->activeSelf());
    EXPECT_EQ(scene.TextsInFlight(), 0);
    EXPECT_EQ(scene.ui->PlusTexts->Pool().back(), text) << "a landed text goes to the end of the list";
}

TEST(PlusTextScript, FliesOnAQuinticEaseInTowardsTheCounterAndShrinks) {
    CarTapScene scene;
    const engine::Vector2 start(270.0f, 300.0f);
    scene.ui->ShowPlusText(start, 1.0f);
    engine::GameObject* text = InFlight(scene);
    ASSERT_NE(text, nullptr);
    const engine::Vector2 target = scene.ui->ResearchPointsText->gameObject()
                                       .GetComponent<engine::RectTransform>()
                                       ->screenRect()
                                       .center();
    EXPECT_LT(glm::distance(CentreOf(*text), start), 0.5f);

    float previous = 0.0f, last = 0.0f, lastScale = 1.0f;
    int frames = 0;
    // The frame limit ends the loop even if the text never lands.
    while (text->activeSelf() && frames < 100) {
        const float covered = glm::distance(CentreOf(*text), start) / glm::distance(target, start);
        EXPECT_GE(covered, previous - 1e-4f);
        EXPECT_LE(covered, 1.0f);
        // A quintic ease-in at half time has covered 0.5 to the fifth power, 0.03125, so 0.05
        // leaves a little room.
        if (frames == 23) {
            EXPECT_LT(covered, 0.05f) << "half way in time is a thirty-second of the way";
        }
        // Sampled before the frame is stepped, so after the loop these hold the last values seen
        // while the text was still active.
        previous = last = covered;
        lastScale = text->transform().localScale().x;
        scene.fingers.Frame();
        ++frames;
    }
    EXPECT_GT(last, 0.8f) << "the last frame is drawn just short of the counter";
    EXPECT_LT(last, 1.0f);
    EXPECT_LT(lastScale, 0.4f);
    EXPECT_GT(lastScale, 0.2f - 1e-4f);
}

TEST(PlusTextScript, LandingFlashesTheCounterToTheFlashColourAndBackToWhite) {
    CarTapScene scene;
    scene.ui->flashColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    engine::Text& counter = *scene.ui->ResearchPointsText;
    scene.ui->ShowPlusText(engine::Vector2(100.0f, 100.0f), 1.0f);
    while (scene.TextsInFlight() > 0) scene.fingers.Frame();
    // Green tells the flash from white: it drops from 1 towards 0.5, while red is 1 in both
    // colours.
    float deepest = 1.0f;
    for (int i = 0; i < 25; ++i) {
        deepest = std::min(deepest, counter.color.g);
        EXPECT_EQ(counter.color.a, 1.0f);
        scene.fingers.Frame();
    }
    EXPECT_LT(deepest, 0.6f);
    EXPECT_EQ(counter.color, engine::colors::kWhite);
}

TEST(PlusTextScript, AWindowResizedDuringTheFlightStillLandsTheTextOnTime) {
    CarTapScene scene;
    scene.ui->ShowPlusText(engine::Vector2(500.0f, 100.0f), 1.0f);
    scene.fingers.Idle(0.3);
    engine::Screen::Of(scene.world).SetSize(360, 640);
    // The flight is now 0.6 s old and must still be going; the last 0.2 s takes it past 0.75 s.
    scene.fingers.Idle(0.3);
    const engine::GameObject* text = InFlight(scene);
    ASSERT_NE(text, nullptr);
    const float x = text->transform().localScale().x;
    EXPECT_GT(x, 0.2f);
    EXPECT_LE(x, 1.0f);
    scene.fingers.Idle(0.2);
    EXPECT_EQ(scene.ledger->researchPoints(), CarTapScene::RPPT);
    EXPECT_EQ(scene.TextsInFlight(), 0);
}

TEST(PlusTextScript, MinusOneCarriesTheRPPerTapOfTheMomentOfLanding) {
    CarTapScene scene;
    // The label is fixed at launch and shows 10, but the amount is worked out on landing, so
    // raising rppt to 25 in mid-flight pays 25.
    scene.ui->PlusTexts->GetObject(engine::Vector2(200.0f), -1.0, true);
    EXPECT_EQ(InFlight(scene)->GetComponent<vantrel::PlusTextScript>()->label->text, "10");
    scene.ledger->rppt = 25.0;
    scene.fingers.Idle(0.8);
    EXPECT_EQ(scene.ledger->researchPoints(), 25.0);
}

}  // namespace
