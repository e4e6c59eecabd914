/*
 * Checks when routines resume and what ends them. A test starts a coroutine on a behaviour, steps
 * the world with Frames and reads back the frame numbers kept by Mark or a tick counter. Resuming
 * happens once per frame, between Update and LateUpdate, so the expected numbers can be worked out
 * from the frame length. The later tests end routines by stopping them, by deactivating or
 * destroying their object, and by an exception.
 */
#include "engine/core/Routine.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

#include "engine/core/World.h"

namespace {

using ::testing::ElementsAre;

// A tenth of a second per frame makes waits easy to count: 0.3 seconds is three frames.
constexpr float kStep = 0.1f;

// Runs whatever routine a test hands it and records the frame at which each step resumed.
class Runner : public engine::Behaviour {
public:
    std::vector<int> resumedAt;
    void Mark() { resumedAt.push_back(world().time().frameCount); }
};

struct RoutineTest : ::testing::Test {
    engine::World world;
    Runner& runner = world.scene().CreateObject("runner").AddComponent<Runner>();

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kStep);
    }
};

struct WaitCase {
    const char* name;
    // A function that makes the wait, not the wait itself, so that it is created inside the
    // running coroutine.
    std::function<engine::detail::WaitAwaiter()> wait;
    float timeScale;
    // A negative number means the wait must not end while the test runs.
    int expectedFrame;  // started in frame 1, after Update
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// The function is taken by value so that the coroutine keeps its own copy while suspended; the
// runner is a reference and has to outlive it.
engine::Routine WaitOnce(Runner& runner, std::function<engine::detail::WaitAwaiter()> wait) {
    co_await wait();
    runner.Mark();
}

TEST_P(RoutineWaitTest, ResumesOnTheExpectedFrame) {
    const WaitCase& c = GetParam();
    world.time().timeScale = c.timeScale;
    Frames(1);
    runner.StartRoutine(WaitOnce(runner, c.wait));
    // Goes on to frame 13, well past the latest expected frame, 7, so a second or late resume
    // would show.
    Frames(12);
    if (c.expectedFrame < 0) {
        EXPECT_TRUE(runner.resumedAt.empty());
    } else {
        EXPECT_THAT(runner.resumedAt, ElementsAre(c.expectedFrame));
    }
}

// At full speed 0.3 seconds takes frames 2, 3 and 4. At half speed each frame adds 0.05, so six
// are needed and it ends in frame 7. Scaled time at zero never gets there, while real time still
// ends in frame 4. Even a wait of zero seconds, or for something already true, costs one frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"NextFrame", [] { return engine::NextFrame(); }, 1.0f, 2},
                      WaitCase{"ZeroSeconds", [] { return engine::WaitSeconds(0); }, 1.0f, 2},
                      WaitCase{"ThreeTenths", [] { return engine::WaitSeconds(0.3); }, 1.0f, 4},
                      WaitCase{"HalfSpeed", [] { return engine::WaitSeconds(0.3); }, 0.5f, 7},
                      WaitCase{"FrozenScaled", [] { return engine::WaitSeconds(0.3); }, 0.0f, -1},
                      WaitCase{"FrozenReal", [] { return engine::WaitRealSeconds(0.3); }, 0.0f, 4},
                      WaitCase{"UntilTrue", [] { return engine::WaitUntil([] { return true; }); }, 1.0f, 2},
                      WaitCase{"WhileTrue", [] { return engine::WaitWhile([] { return true; }); }, 1.0f, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartRunsToTheFirstWaitAtOnceAndResumesAfterUpdates) {
    struct Order : engine::Behaviour {
        std::vector<std::string> log;
        void Update() override { log.push_back("Update"); }
        void LateUpdate() override { log.push_back("LateUpdate"); }
        engine::Routine Steps() {
            log.push_back("begin");
            co_await engine::NextFrame();
            log.push_back("resumed");
        }
    };
    auto& order = world.scene().CreateObject("o").AddComponent<Order>();
    Frames(1);
    order.log.clear();
    // "begin" is logged inside this call, before any further frame runs.
    order.StartRoutine(order.Steps());
    Frames(1);
    EXPECT_THAT(order.log, ElementsAre("begin", "Update", "resumed", "LateUpdate"));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameItsConditionHolds) {
    bool ready = false;
    Frames(1);
    // Captures nothing and takes parameters instead: the lambda object is gone after this
    // statement, while the coroutine, with its parameters, lives on.
    runner.StartRoutine([](Runner& r, bool& flag) -> engine::Routine {
        co_await engine::WaitUntil([&] { return flag; });
        r.Mark();
    }(runner, ready));
    Frames(3);
    // Frames 2 to 4 found it false; frame 5 is the first to see the change.
    ready = true;
    Frames(2);
    EXPECT_THAT(runner.resumedAt, ElementsAre(5));
}

engine::Routine Child(Runner& runner) {
    co_await engine::WaitSeconds(0.2);
    runner.Mark();
}

engine::Routine Parent(Runner& runner) {
    co_await Child(runner);
    runner.Mark();
    co_await engine::NextFrame();
    runner.Mark();
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentInTheFrameItFinishes) {
    Frames(1);
    // The child's 0.2 seconds end in frame 3. The parent goes on in that same frame, hence 3
    // twice, and its own wait ends in frame 4.
    runner.StartRoutine(Parent(runner));
    Frames(5);
    EXPECT_THAT(runner.resumedAt, ElementsAre(3, 3, 4));
}

// Has no end of its own, so a counter that stands still shows that something else ended it.
engine::Routine Forever(int& ticks) {
    for (;;) {
        co_await engine::NextFrame();
        ++ticks;
    }
}

TEST_F(RoutineTest, StopOneStopAllAndStoppingTwiceAreSafe) {
    auto& other = world.scene().CreateObject("other").AddComponent<Runner>();
    int a = 0, b = 0, c = 0;
    // Started before the first frame, so the first tick already falls in frame 1 and two frames
    // give two ticks.
    const engine::RoutineId first = runner.StartRoutine(Forever(a));
    runner.StartRoutine(Forever(b));
    other.StartRoutine(Forever(c));
    Frames(2);
    runner.StopRoutine(first);
    // The id no longer names a running routine; stopping it again must do nothing, and leave the
    // second routine alone.
    runner.StopRoutine(first);
    Frames(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    runner.StopAllRoutines();
    Frames(2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 6);  // another behaviour's routines go on
    EXPECT_FALSE(runner.IsRunning(first));
    EXPECT_EQ(runner.RunningRoutineCount(), 0u);
    EXPECT_EQ(other.RunningRoutineCount(), 1u);
}

TEST_F(RoutineTest, RoutineThatStopsAllRoutinesOfItsBehaviourEndsSafely) {
    int ticks = 0, after = 0;
    runner.StartRoutine(Forever(ticks));
    runner.StartRoutine([](Runner& r, int& counter) -> engine::Routine {
        co_await engine::NextFrame();
        // The routine is not cut off here: it runs on to its next wait, so the counter reaches 1
        // but never 2. The endless one was started earlier and ticked once before this.
        r.StopAllRoutines();  // includes this very routine
        ++counter;
        co_await engine::NextFrame();
        ++counter;
    }(runner, after));
    Frames(4);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(runner.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesAndRefusesNewOnes) {
    int ticks = 0;
    runner.StartRoutine(Forever(ticks));
    Frames(2);
    runner.gameObject().SetActive(false);
    // Activating the object again does not bring the routine back: ticks stays at 2.
    runner.gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 2);
    runner.gameObject().SetActive(false);
    // The returned id tests false when the start is refused.
    EXPECT_FALSE(runner.StartRoutine(Forever(ticks)));
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
    int ticks = 0;
    runner.StartRoutine(Forever(ticks));
    Frames(1);
    world.scene().Destroy(runner.gameObject());
    Frames(3);
    EXPECT_EQ(ticks, 2);  // destroyed objects live to the end of the next frame
    EXPECT_EQ(world.scene().Find("runner"), nullptr);
}

TEST_F(RoutineTest, ExceptionInARoutineReachesTheFrameAndEndsOnlyThatRoutine) {
    int ticks = 0;
    runner.StartRoutine(Forever(ticks));
    runner.StartRoutine([]() -> engine::Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("broken routine");
    }());
    // The exception leaves World::Frame itself. The next frame must still work, with the endless
    // routine the only one left.
    EXPECT_THROW(Frames(1), std::runtime_error);
    Frames(1);
    EXPECT_EQ(runner.RunningRoutineCount(), 1u);
}

}  // namespace
