/*
 * Checks when a world's system is called within a frame and when it is destroyed. The system, a
 * behaviour with a routine and a component each append to one shared list, and the test compares
 * that list with the expected order.
 */
#include "engine/core/WorldSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

// Global because destructors write to it while the world is being torn down, so it has to outlive
// the world.
std::vector<std::string> events;

class RecordingSystem : public engine::WorldSystem {
public:
    explicit RecordingSystem(engine::World&) {}
    ~RecordingSystem() override { events.push_back("system gone"); }
    void BeforeUpdate() override { events.push_back("system before Update"); }
    void BeforeLateUpdate() override { events.push_back("system before LateUpdate"); }
};

class RecordingBehaviour : public engine::Behaviour {
protected:
    void Start() override { StartRoutine(Tick()); }
    void Update() override { events.push_back("Update"); }
    void LateUpdate() override { events.push_back("LateUpdate"); }

private:
    engine::Routine Tick() {
        // The loop suspends before it records, so starting the routine adds no event; each later
        // resumption adds one.
        for (;;) {
            co_await engine::NextFrame();
            events.push_back("routine");
        }
    }
};

// A component that reaches its world's system from its last moments, as colliders do.
class NeedsSystem : public engine::Component {
public:
    ~NeedsSystem() override {
        events.push_back(world().FindSystem<RecordingSystem>() != nullptr ? "component saw system"
                                                                          : "no system");
    }

protected:
    // Asking for the system creates it if the world has none, which is why the test never adds one
    // itself.
    void Attached() override { world().System<RecordingSystem>(); }
};

TEST(WorldSystem, StepsAroundTheBehavioursAndOutlivesTheScene) {
    events.clear();
    {
        engine::World world;
        engine::GameObject& object = world.scene().CreateObject("thing");
        object.AddComponent<RecordingBehaviour>();
        object.AddComponent<NeedsSystem>();
        ASSERT_NE(world.FindSystem<RecordingSystem>(), nullptr);
        EXPECT_EQ(&world.System<RecordingSystem>(), world.FindSystem<RecordingSystem>());

        world.Frame(0.1f);  // the routine first resumes in the next frame
        events.clear();
        world.Frame(0.1f);
        EXPECT_EQ(events, (std::vector<std::string>{"system before Update", "Update", "routine",
                                                    "system before LateUpdate", "LateUpdate"}));
        events.clear();
    }
    // The scene's components go first and the systems after them, so a component's destructor can
    // still find its system.
    EXPECT_EQ(events, (std::vector<std::string>{"component saw system", "system gone"}));
}

}  // namespace
