/*
 * Checks the lookup of a component by type alone, with no world passed in, through the stages
 * where a remembered answer could go stale: a failed search, a destroyed object and a replaced
 * world.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

class Controller : public engine::Behaviour {
public:
    static Controller* Instance() { return engine::Instance<Controller>(); }
};

class Other : public engine::Behaviour {};

TEST(Instance, IsNullptrWithoutAWorldOrWhenTheSceneHasNone) {
    EXPECT_EQ(Controller::Instance(), nullptr);
    engine::World world;
    world.scene().CreateObject("other").AddComponent<Other>();
    EXPECT_EQ(Controller::Instance(), nullptr);
    // A controller added after a failed lookup is still found.
    auto& added = world.scene().CreateObject("late").AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), &added);
}

TEST(Instance, IsCachedPerWorldAndForgottenWhenDestroyed) {
    auto world = std::make_unique<engine::World>();
    auto& first = world->scene().CreateObject("a").AddComponent<Controller>();
    world->scene().CreateObject("b").AddComponent<Controller>();
    // With two candidates, the one created first is returned.
    EXPECT_EQ(Controller::Instance(), &first);
    EXPECT_EQ(engine::Instance<Other>(), nullptr);

    world->scene().Destroy(first.gameObject());
    // Destruction happens in the frame; afterwards the lookup must move on to the other
    // controller, not return the old pointer.
    world->Frame(0.1f);
    Controller* survivor = Controller::Instance();
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(survivor->gameObject().name(), "b");

    world.reset();
    engine::World next;
    auto& fresh = next.scene().CreateObject("c").AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), &fresh);
}

}  // namespace
