/*
 * Starts tweens on transforms of a small world and steps them by running its frames, then checks
 * positions, callbacks and the number still playing. A tween moves only inside World::Frame,
 * except that killing one with completion lands it at once. PlayingCount is static and takes no
 * world, so the exact counts need every tween of an earlier test to be gone.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace {

using engine::Tween;
using engine::Vector3;

class TweenTest : public ::testing::Test {
protected:
    engine::Transform& Object(const char* name = "thing") {
        return world.scene().CreateObject(name).transform();
    }
    // At the default step, eight frames make one second, the length of most tweens here.
    void Frames(int count, float seconds = 0.125f) {  // exact in binary: no drift in the sums
        for (int i = 0; i < count; ++i) world.Frame(seconds);
    }

    engine::World world;
};

// For points on the way, where easing and turning round a little; landings are mostly compared
// exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TweenTest, MovesAlongItsEaseAndLandsExactlyWithOneCallback) {
    engine::Transform& t = Object();
    t.SetPosition({1, 0, 0});
    int completed = 0;
    Tween tween = Tween::Move(t, {3, 0, 4}, 1.0f).OnComplete([&] { ++completed; });
    EXPECT_EQ(Tween::PlayingCount(), 1u);
    EXPECT_TRUE(tween.IsPlaying());

    // From x = 1 towards 3 that gives 1 + 0.75 * 2 = 2.5, and z is 0.75 * 4 = 3.
    Frames(4);  // half way on the default ease (out-quad): 0.75 of the distance
    ExpectNear(t.position(), {2.5f, 0, 3});
    Frames(4);
    EXPECT_EQ(t.position(), Vector3(3, 0, 4));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::PlayingCount(), 0u);
    EXPECT_FALSE(tween.IsPlaying());
    // Frames after the end must not complete it a second time.
    Frames(3);
    EXPECT_EQ(completed, 1);
    tween.SetEase(engine::Ease::Linear).Kill(true);  // an ended tween's handle does nothing
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LocalMovesAndTurnsTheShortWay) {
    engine::Transform& parent = Object("parent");
    // The offset tells local from world space: the child's local (0, 2, 0) ends at (10, 2, 0) in
    // the world.
    parent.SetPosition({10, 0, 0});
    engine::Transform& child = world.scene().CreateObject("child", &parent).transform();
    // From 350 to 10 is 20 degrees forwards or 340 back, so half way is either 0 or 180.
    child.SetLocalEulerAngles({0, 350, 0});
    Tween::LocalMove(child, {0, 2, 0}, 1.0f).SetEase(engine::Ease::Linear);
    Tween::Rotate(child, Vector3(0, 10, 0), 1.0f).SetEase(engine::Ease::Linear);

    Frames(4);
    ExpectNear(child.localPosition(), {0, 1, 0});
    // From 350 to 10 degrees through 0, not back through 180.
    EXPECT_NEAR(engine::WrapDegrees(child.eulerAngles().y + 180.0f), 180.0f, 0.01f);
    Frames(4);
    ExpectNear(child.position(), {10, 2, 0});
    EXPECT_NEAR(child.eulerAngles().y, 10.0f, 0.01f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesUnlessTheTweenRunsOnRealTime) {
    engine::Transform& scaled = Object("scaled");
    engine::Transform& real = Object("real");
    Tween::Move(scaled, {1, 0, 0}, 1.0f).SetEase(engine::Ease::Linear);
    Tween::Move(real, {1, 0, 0}, 1.0f).SetEase(engine::Ease::Linear).SetIgnoreTimeScale();
    // Set after both tweens have started, so it has to reach those already running.
    world.time().timeScale = 0.0f;
    Frames(4);
    EXPECT_EQ(scaled.position(), Vector3(0.0f));
    ExpectNear(real.position(), {0.5f, 0, 0});
    // The frozen one still counts as playing; it only waits.
    EXPECT_EQ(Tween::PlayingCount(), 2u);
}

TEST_F(TweenTest, KillingByTargetEndsItsTweensWithOrWithoutCompleting) {
    engine::Transform& a = Object("a");
    engine::Transform& b = Object("b");
    int aDone = 0;
    int bDone = 0;
    Tween::Move(a, {1, 0, 0}, 1.0f).OnComplete([&] { ++aDone; });
    Tween::Rotate(a, Vector3(0, 90, 0), 1.0f).OnComplete([&] { ++aDone; });
    Tween::Move(b, {1, 0, 0}, 1.0f).OnComplete([&] { ++bDone; });
    // A quarter of the way in time, so the position kept next is neither the start nor the target
    // and any further move would show.
    Frames(2);
    const Vector3 where = a.position();

    // Both the move and the turn of a, while b's tween goes on.
    EXPECT_EQ(Tween::KillTweensOf(a), 2u);
    EXPECT_EQ(Tween::PlayingCount(), 1u);
    // Twelve frames in all are 1.5 seconds, past the end of b's tween and of where a's would have
    // ended.
    Frames(10);
    EXPECT_EQ(a.position(), where) << "killed tweens move nothing";
    EXPECT_EQ(aDone, 0) << "and call no callback";
    EXPECT_EQ(bDone, 1);

    Tween::Move(a, {5, 0, 0}, 1.0f).OnComplete([&] { ++aDone; });
    // No frame runs in between: completing puts the target at its end and calls back before
    // KillTweensOf returns.
    EXPECT_EQ(Tween::KillTweensOf(a, /*complete=*/true), 1u);
    EXPECT_EQ(a.position(), Vector3(5, 0, 0));
    EXPECT_EQ(aDone, 1);
    EXPECT_EQ(Tween::KillTweensOf(a), 0u);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
    engine::Transform& doomed = Object("doomed");
    bool called = false;
    Tween::Move(doomed, {1, 0, 0}, 1.0f).OnComplete([&] { called = true; });
    Frames(1);
    world.scene().Destroy(doomed.gameObject());
    // 2.5 seconds, well past the moment the tween would have completed.
    Frames(20);  // the sanitizers catch any touch of the freed transform
    EXPECT_FALSE(called);
    EXPECT_EQ(Tween::PlayingCount(), 0u);
}

TEST_F(TweenTest, ACallbackMayChainTheNextTweenWhichStartsNextFrame) {
    engine::Transform& t = Object();
    std::vector<Vector3> landed;
    // The position is already the final one when the callback runs. The tween it starts has no
    // length, yet it is not finished within the same frame.
    Tween::Move(t, {1, 0, 0}, 0.25f).OnComplete([&] {
        landed.push_back(t.position());
        Tween::Move(t, {1, 1, 0}, 0.0f).OnComplete([&] { landed.push_back(t.position()); });
    });
    Frames(2);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(Tween::PlayingCount(), 1u) << "the chained tween waits for the next frame";
    // One step is enough for a tween of zero seconds to land and call back.
    Frames(1);
    ASSERT_EQ(landed.size(), 2u);
    EXPECT_EQ(landed[1], Vector3(1, 1, 0));
    EXPECT_EQ(Tween::PlayingCount(), 0u);
}

// Late hooks (a follow camera) see where the tweens of the frame have put things.
class LateReader : public engine::Behaviour {
public:
    explicit LateReader(engine::Transform& watched) : watched_(watched) {}
    // Starts at a value the tween never passes through, so a LateUpdate that did not run cannot be
    // taken for a reading.
    float seenX = -1.0f;

protected:
    void LateUpdate() override { seenX = watched_.position().x; }

private:
    // Only a reference, so the watched transform must outlive the last LateUpdate.
    engine::Transform& watched_;
};

TEST_F(TweenTest, StepsBeforeLateUpdate) {
    engine::Transform& t = Object();
    auto& reader = world.scene().CreateObject("reader").AddComponent<LateReader>(t);
    // Lasts exactly one frame: LateUpdate reads 1 if the tween has stepped before it, and 0 if it
    // steps after.
    Tween::Move(t, {1, 0, 0}, 0.125f);
    Frames(1);
    EXPECT_FLOAT_EQ(reader.seenX, 1.0f);
}

}  // namespace
