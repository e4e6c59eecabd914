/*
 * Checks when a World calls the hooks of its behaviours: at start-up, in each frame, on activation
 * changes and on an application pause. HookRecorder components append entries such as "a.Update"
 * to one shared journal, and the tests compare it as a whole, so an extra call fails just like a
 * missing or misplaced one. Where only later calls matter, a first frame gets start-up over with
 * and the journal is cleared before the step under test.
 */
#include "engine/core/Behaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/HookRecorder.h"

namespace {

using testsupport::HookRecorder;
using testsupport::Journal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kStep = 1.0f / 60.0f;

// GoogleTest builds the fixture anew for each test, so every one begins with an empty world and
// journal.
struct BehaviourTest : ::testing::Test {
    engine::World world;
    Journal journal;

    // Makes one object with one recorder; without a parent the object stands at the top of the
    // scene.
    HookRecorder& Add(const std::string& name, int order = 0, engine::Transform* parent = nullptr) {
        return world.scene().CreateObject(name, parent).AddComponent<HookRecorder>(journal, name, order);
    }
};

TEST_F(BehaviourTest, PhasesRunOverAllBehavioursByExecutionOrderThenCreation) {
    Add("a", 0);
    Add("b", -10);  // runs first in every phase despite being created second
    Add("c", 0);
    // Awake and OnEnable run as a pair for one behaviour before the next one wakes. From Start on,
    // each phase finishes for all three before the next phase begins.
    world.Frame(kStep);
    EXPECT_THAT(journal, ElementsAre("b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable",
                                     "b.Start", "a.Start", "c.Start", "b.LateStart", "a.LateStart",
                                     "c.LateStart", "b.Update", "a.Update", "c.Update", "b.LateUpdate",
                                     "a.LateUpdate", "c.LateUpdate"));
    journal.clear();
    // The second frame holds updates only: start-up hooks run once.
    world.Frame(kStep);
    EXPECT_THAT(journal, ElementsAre("b.Update", "a.Update", "c.Update", "b.LateUpdate", "a.LateUpdate",
                                     "c.LateUpdate"));
}

// Adds a recorder to the scene the first time it updates, as a controller spawning a helper would.
class Spawner : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    // Doubles as the guard that keeps later updates from adding another helper.
    HookRecorder* spawned = nullptr;

protected:
    void Update() override {
        HookRecorder::Update();
        if (spawned == nullptr) spawned = &gameObject().AddComponent<HookRecorder>(journal(), "late");
    }
};

TEST_F(BehaviourTest, BehaviourCreatedDuringPlayStartsUpBeforeItsFirstUpdate) {
    auto& spawner = world.scene().CreateObject("s").AddComponent<Spawner>(journal, "s");
    // The helper is made in the middle of this frame's Update phase. Its four start-up hooks come
    // in the next frame, ahead of even the spawner's Update, so it never updates before it has
    // started.
    world.Frame(kStep);
    ASSERT_NE(spawner.spawned, nullptr);
    journal.clear();
    world.Frame(kStep);
    EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.LateStart", "s.Update",
                                     "late.Update", "s.LateUpdate", "late.LateUpdate"));
}

TEST_F(BehaviourTest, InactiveObjectsWaitForActivationAndThenStartUp) {
    auto& parent = world.scene().CreateObject("parent");
    Add("child", 0, &parent.transform());
    // Hidden before the first frame, so the child has not woken yet: Awake waits for activation
    // too, not just the updates.
    parent.SetActive(false);
    world.Frame(kStep);
    EXPECT_THAT(journal, IsEmpty());
    parent.SetActive(true);
    world.Frame(kStep);
    EXPECT_THAT(journal, ElementsAre("child.Awake", "child.OnEnable", "child.Start", "child.LateStart",
                                     "child.Update", "child.LateUpdate"));
}

TEST_F(BehaviourTest, DeactivatingAParentDisablesChildrenButSparesInactiveOnes) {
    auto& parent = world.scene().CreateObject("parent");
    Add("on", 0, &parent.transform());
    HookRecorder& off = Add("off", 0, &parent.transform());
    world.Frame(kStep);
    // This one gets its OnDisable here, before the journal is cleared; hiding the parent must not
    // disable it a second time.
    off.gameObject().SetActive(false);
    journal.clear();
    // The hook runs inside SetActive: the journal is checked before another frame passes.
    parent.SetActive(false);
    EXPECT_THAT(journal, ElementsAre("on.OnDisable"));
    world.Frame(kStep);
    EXPECT_THAT(journal, ElementsAre("on.OnDisable"));
}

TEST_F(BehaviourTest, DisabledBehaviourSkipsUpdatesButKeepsItsRoutines) {
    struct Counter : engine::Behaviour {
        int updates = 0, ticks = 0;
        void Start() override { StartRoutine(Tick()); }
        void Update() override { ++updates; }
        engine::Routine Tick() {
            for (;;) {
                co_await engine::NextFrame();
                ++ticks;
            }
        }
    };
    auto& counter = world.scene().CreateObject("c").AddComponent<Counter>();
    // Update runs once, in this frame, and Start launches the routine, whose first wait ends in
    // frame 2. With the behaviour disabled, frames 2 and 3 add two ticks but no update.
    world.Frame(kStep);
    counter.SetEnabled(false);
    world.Frame(kStep);
    world.Frame(kStep);
    EXPECT_EQ(counter.updates, 1);
    EXPECT_EQ(counter.ticks, 2);
}

TEST_F(BehaviourTest, ApplicationPauseReachesRunningBehavioursInOrder) {
    Add("a", 5);
    Add("b", 1);
    world.Frame(kStep);
    journal.clear();
    // The hooks run within the call, lower execution order first, on resuming as well as on
    // pausing.
    world.ApplicationPause(true);
    world.ApplicationPause(false);
    EXPECT_THAT(journal, ElementsAre("b.Pause", "a.Pause", "b.Resume", "a.Resume"));
}

}  // namespace
