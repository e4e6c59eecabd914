/*
 * Checks that named bool flags on an Animator move and fade a panel between its resting place and
 * the poses mapped to those flags. Each test sets a flag, then runs frames or calls Finish, and
 * reads the result from the RectTransform and the CanvasGroup. The panel rests at y 100 and a
 * pose's offset is added to that, so the -1200 pose ends at -1100.
 */
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

struct Panel : uitest::UiTestWorld {
    engine::RectTransform* rect;
    engine::Animator* animator;
    std::vector<std::string> finished;

    Panel() {
        rect = engine::UiFactory::CreateImage(*root, "Panel", engine::colors::kWhite)
                   .gameObject()
                   .GetComponent<engine::RectTransform>();
        rect->Place({0.5f, 0.5f}, {0.0f, 100.0f}, {400.0f, 400.0f});
        animator = &rect->gameObject().AddComponent<engine::Animator>();
        animator->duration = 0.25f;
        animator->Map("isHidden", engine::UiPose{{0.0f, -1200.0f}, 1.0f, 1.0f});
        animator->Map("Hide", engine::UiPose{{0.0f, 0.0f}, 0.0f, 1.0f});
        // The listener holds this object's address, so a Panel has to stay where it was built.
        animator->Listen(animator->OnTransitionFinished,
                         [this](const std::string& p) { finished.push_back(p); });
        // One frame with the object active comes before any flag is set, so the slides in the
        // tests start from an animator already at rest at y 100.
        Frame();
    }
};

TEST(Animator, ABoolSlidesThePanelOutAndBack) {
    Panel ui;
    ui.animator->SetBool("isHidden", true);
    EXPECT_TRUE(ui.animator->GetBool("isHidden"));
    ui.Frames(7);  // a little under half the duration
    const float midway = ui.rect->anchoredPosition.y;
    EXPECT_LT(midway, 100.0f);
    EXPECT_GT(midway, -1100.0f);
    // 7 + 10 = 17 frames are enough to pass the 0.25 s duration, so the panel must now be exactly
    // on the end pose.
    ui.Frames(10);
    EXPECT_FLOAT_EQ(ui.rect->anchoredPosition.y, -1100.0f);
    EXPECT_FALSE(ui.animator->IsAnimating());
    EXPECT_EQ(ui.finished, std::vector<std::string>{"isHidden"});

    ui.animator->SetBool("isHidden", false);
    ui.Frames(16);
    EXPECT_FLOAT_EQ(ui.rect->anchoredPosition.y, 100.0f) << "back at its resting place";
}

TEST(Animator, FlagsCombineAndFinishJumpsToTheEnd) {
    Panel ui;
    // The two poses differ in separate parts: Hide has no offset and alpha 0, isHidden has the
    // offset and alpha 1. The combined result must therefore show y -1100 and alpha 0 together.
    ui.animator->SetBool("Hide", true);
    ui.animator->SetBool("isHidden", true);
    ui.animator->Finish();
    EXPECT_FLOAT_EQ(ui.rect->anchoredPosition.y, -1100.0f);
    ASSERT_NE(ui.rect->gameObject().GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(ui.rect->gameObject().GetComponent<engine::CanvasGroup>()->alpha, 0.0f);

    ui.animator->SetBool("isHidden", false);
    ui.Frames(20);
    EXPECT_FLOAT_EQ(ui.rect->anchoredPosition.y, 100.0f);
    EXPECT_FLOAT_EQ(ui.rect->gameObject().GetComponent<engine::CanvasGroup>()->alpha, 0.0f)
        << "still faded by Hide";

    // A parameter nobody mapped is remembered all the same.
    ui.animator->SetBool("timeFlow", true);
    EXPECT_TRUE(ui.animator->GetBool("timeFlow"));
    EXPECT_FALSE(ui.animator->GetBool("unknown"));
}

TEST(Animator, FrozenGameTimeHoldsItUnlessItRunsOnRealTime) {
    Panel ui;
    ui.world.time().timeScale = 0.0f;
    ui.animator->SetBool("isHidden", true);
    ui.Frames(30);
    EXPECT_FLOAT_EQ(ui.rect->anchoredPosition.y, 100.0f);
    // The flag is still set from before, so the change of clock alone must let the waiting slide
    // run.
    ui.animator->useUnscaledTime = true;
    ui.Frames(30);
    EXPECT_FLOAT_EQ(ui.rect->anchoredPosition.y, -1100.0f);
}

// A panel built inactive, its flag set and finished before it ever woke up (as a load does), shows
// in that pose from its first active frame, and slides from there.
TEST(Animator, AFlagFinishedBeforeALateWakeUpIsAppliedWhenTheObjectWakes) {
    // Panel does not fit here, because its constructor runs a frame with the object active.
    uitest::UiTestWorld ui;
    engine::RectTransform& holder = engine::RectTransform::Create(ui.world.scene(), "Holder", ui.root);
    // The holder is switched off before the animator is added, which leaves the animator no active
    // frame in which to wake early.
    holder.gameObject().SetActive(false);
    auto& rect = *engine::UiFactory::CreateImage(holder, "Panel", engine::colors::kWhite)
                      .gameObject()
                      .GetComponent<engine::RectTransform>();
    rect.Place({0.5f, 0.5f}, {0.0f, 100.0f}, {400.0f, 400.0f});
    auto& animator = rect.gameObject().AddComponent<engine::Animator>();
    animator.Map("isHidden", engine::UiPose{{0.0f, -1200.0f}, 0.5f, 1.0f});
    ui.Frame();
    animator.SetBool("isHidden", true);
    animator.Finish();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 100.0f) << "asleep: nothing moves yet";

    holder.gameObject().SetActive(true);
    ui.Frame();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -1100.0f) << "the pose, from the first frame awake";
    ASSERT_NE(rect.gameObject().GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(rect.gameObject().GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
    animator.SetBool("isHidden", false);
    ui.Frames(20);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 100.0f) << "back to the resting place it had asleep";
}

}  // namespace
