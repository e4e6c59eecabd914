// A steady frame allocates nothing: the headless game frame (with the fingerprint a still window
// compares), the same with a dialog open over a tutorial hand, and the building of what a drawn
// frame sends to the graphics card.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureSignature.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiLayout.h"
#include "quests/TutorialController.h"
#include "quests/TutorialHand.h"
#include "tests/engine/alloc/CountingNew.h"
#include "tests/support/GameWorld.h"
#include "ui/ModalPanelController.h"

namespace {

constexpr int kFrames = 120;

class SteadyFrameAllocationTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Of(game_.world).SetSize(540, 960);
        game_.StartUp();
        game_.Run(3.0);  // the load, the first caches, the camera settled on the overview
    }
    testsupport::GameWorld game_;
};

TEST(CountingNewTest, CountsEveryNew) {
    // Without this the tests below could pass because nothing is counted at all.
    const auto before = testsupport::HeapAllocations();
    auto one = std::make_unique<int>(1);
    std::vector<int> many(100);
    EXPECT_EQ(testsupport::HeapAllocations() - before, 2u);
}

TEST_F(SteadyFrameAllocationTest, HeadlessFrameAndStillFingerprint) {
    engine::PictureSignature signature;
    (void)signature.Of(game_.world, 540, 960);
    const auto before = testsupport::HeapAllocations();
    for (int i = 0; i < kFrames; ++i) {
        game_.clock->Advance(testsupport::GameWorld::kStep);
        game_.world.Frame(testsupport::GameWorld::kStep);
        (void)signature.Of(game_.world, 540, 960);
    }
    EXPECT_EQ(testsupport::HeapAllocations() - before, 0u) << "over " << kFrames << " frames";
}

// The hand looks under the dialog's dimming every frame while the dialog is open.
TEST_F(SteadyFrameAllocationTest, ADialogOpenOverATutorialHand) {
    auto& tutorial = *vantrel::TutorialController::Instance();
    tutorial.StopAllRoutines();
    tutorial.ClickHand->SetActive(true);
    auto& hand = *tutorial.ClickHand->GetComponent<vantrel::TutorialHand>();
    hand.PointAt(engine::Vector2(270.0f, 930.0f));  // by the counters, outside the dialog
    vantrel::ModalPanelController::Instance()->Choice(
        "Title", "Question", [] {}, [] {}, nullptr);
    game_.Run(1.0);  // the box risen into place
    ASSERT_FALSE(hand.visible()) << "the hand is under the dimming, so it looks every frame";
    const auto before = testsupport::HeapAllocations();
    for (int i = 0; i < kFrames; ++i) {
        game_.clock->Advance(testsupport::GameWorld::kStep);
        game_.world.Frame(testsupport::GameWorld::kStep);
    }
    EXPECT_EQ(testsupport::HeapAllocations() - before, 0u) << "over " << kFrames << " frames";
}

TEST_F(SteadyFrameAllocationTest, DrawListAndUiLayoutOfADrawnFrame) {
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Something moves all the time, as the car does: it is drawn on its own, out of any batch.
    engine::GameObject* moving = nullptr;
    for (const auto& object : game_.world.scene().objects())
        if (object->GetComponent<engine::MeshRenderer>() != nullptr && object->activeInHierarchy()) {
            moving = object.get();
            break;
        }
    ASSERT_NE(moving, nullptr);
    engine::DrawList list;
    std::vector<engine::UiNode> nodes;
    const auto frame = [&](int i) {
        moving->transform().SetPosition(moving->transform().position() +
                                        engine::Vector3(i % 2 == 0 ? 0.01f : -0.01f, 0.0f, 0.0f));
        game_.clock->Advance(testsupport::GameWorld::kStep);
        game_.world.Frame(testsupport::GameWorld::kStep);
        list.Build(game_.world, *camera);
        engine::UiLayout::Build(game_.world, nodes);
    };
    for (int i = 0; i < engine::DrawList::kStillFramesToBatch + 5; ++i) frame(i);  // batches made
    ASSERT_GT(list.batchedRenderers(), 0);
    const auto before = testsupport::HeapAllocations();
    for (int i = 0; i < kFrames; ++i) frame(i);
    EXPECT_EQ(testsupport::HeapAllocations() - before, 0u) << "over " << kFrames << " frames";
    EXPECT_EQ(list.rebuiltBatches(), 0);
    EXPECT_FALSE(nodes.empty());
}

}  // namespace
