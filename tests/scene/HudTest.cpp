#include "scene/Hud.h"

#include <gtest/gtest.h>

#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interaction/CameraMoveController.h"
#include "interaction/CarClickHandle.h"
#include "quests/TutorialPanelController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "ui/UIController.h"

namespace {

// The game scene as it runs: a car placed right in front of its camera is tapped through the
// scene's own recogniser, and its RP reach the HUD's counter.
TEST(Hud, InTheGameSceneATapOnTheCarReachesTheCounter) {
    testsupport::GameWorld game;
    engine::Screen::Of(game.world).SetSize(540, 960);
    game.StartUp();
    vantrel::UIController* ui = vantrel::UIController::Instance();
    vantrel::CarClickHandle* handle = vantrel::CarClickHandle::Instance();
    vantrel::MoneyController* ledger = vantrel::MoneyController::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(ui->PlusTexts, nullptr);
    EXPECT_EQ(ui->PlusTexts->Pool().size(), 20u);
    EXPECT_EQ(handle->BonusStartTime, 3.0f) << "the streak length comes from the scene values";
    ASSERT_GT(ledger->rppt, 0.0);

    const engine::Transform& eye = engine::Camera::Main()->gameObject().transform();
    engine::GameObject& car = game.world.scene().CreateObject("Test Car");
    car.transform().SetPosition(eye.position() + eye.forward() * 3.0f);
    car.AddComponent<engine::BoxCollider>();
    handle->car = &car;
    vantrel::CameraMoveController::Instance()->IsCameraDown = true;  // as if a building tap had flown it in

    const double before = ledger->researchPoints();
    testsupport::Fingers fingers(game.world);
    fingers.Tap(car);
    EXPECT_EQ(ui->PlusTexts->Pool().size(), 19u);
    fingers.Idle(0.8);
    EXPECT_DOUBLE_EQ(ledger->researchPoints(), before + ledger->rppt);
    EXPECT_EQ(ui->ResearchPointsText->text, vantrel::Extensions::ToGoodString(ledger->researchPoints()));
}

// A lap record is announced as the race ends, which is also when the tutorial speaks of the first
// drive's result: the announcement stands clear of the speech panel on every window shape.
TEST(Hud, TheNewRecordTextStandsClearOfTheTutorialsSpeech) {
    const struct {
        int width, height;
    } screens[] = {{540, 960}, {1080, 2400}, {720, 1280}, {900, 1000}};
    for (const auto& size : screens) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        testsupport::GameWorld game;
        engine::Screen::Of(game.world).SetSize(size.width, size.height);
        game.StartUp();
        engine::GameObject* record = vantrel::UIController::Instance()->NewRecordText != nullptr
                                         ? &vantrel::UIController::Instance()->NewRecordText->gameObject()
                                         : nullptr;
        engine::GameObject* speech = vantrel::TutorialPanelController::Instance()->tutorialPanel;
        ASSERT_NE(record, nullptr);
        ASSERT_NE(speech, nullptr);
        record->SetActive(true);
        speech->SetActive(true);
        const engine::Rect a = record->GetComponent<engine::RectTransform>()->screenRect();
        const engine::Rect b = speech->GetComponent<engine::RectTransform>()->screenRect();
        ASSERT_GT(a.height, 0.0f);
        ASSERT_GT(b.height, 0.0f);
        EXPECT_TRUE(a.yMax() <= b.yMin() || b.yMax() <= a.yMin())
            << "record " << a.yMin() << ".." << a.yMax() << ", speech " << b.yMin() << ".." << b.yMax();
    }
}

}  // namespace
