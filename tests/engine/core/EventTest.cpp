/*
 * Follows an event handler from Subscribe to its end. The handler stays connected as long as the
 * Subscription it got back lives, so resetting, destroying or overwriting that object disconnects
 * it. Changes made during a dispatch are covered both ways: new handlers wait for the next one,
 * removed ones are skipped at once. The last test adds behaviours, whose subscriptions to a static
 * event must end with them.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "engine/core/World.h"

namespace {

using ::testing::ElementsAre;

TEST(Event, HandlersRunInSubscriptionOrderUntilTheirSubscriptionEnds) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::Subscription first = event.Subscribe([&](int v) { calls.push_back("first" + std::to_string(v)); });
    engine::Subscription second = event.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    EXPECT_TRUE(event.HasSubscribers());
    event.Invoke(1);
    first.Reset();
    event(2);
    {
        // Moving hands the connection over, and the end of this scope ends it: "second" hears 1, 2
        // and 3 but not 4.
        engine::Subscription moved = std::move(second);
        event(3);
    }
    event(4);
    EXPECT_THAT(calls, ElementsAre("first1", "second1", "second2", "second3"));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, SubscribingDuringADispatchTakesEffectFromTheNextDispatch) {
    engine::Event<> event;
    // Holds the subscriptions, since a discarded one would disconnect its handler immediately.
    std::vector<engine::Subscription> keep;
    int late = 0;
    // Many subscriptions from inside the handler force the slot storage to grow mid-dispatch.
    keep.push_back(event.Subscribe([&] {
        for (int i = 0; i < 64; ++i) keep.push_back(event.Subscribe([&] { ++late; }));
    }));
    event.Invoke();
    EXPECT_EQ(late, 0);
    // Drops the 64 late handlers and keeps the one that adds them. That one is reset too after a
    // single new handler joins, so the second dispatch counts exactly 1.
    keep.resize(1);
    keep.push_back(event.Subscribe([&] { ++late; }));
    keep[0].Reset();
    event.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Event, UnsubscribingDuringADispatchSkipsTheRemovedHandler) {
    engine::Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and resets it before its
    // own turn comes.
    engine::Subscription second;
    engine::Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        first.Reset();   // itself, while running
        second.Reset();  // a later one in this same dispatch
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Invoke();
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST(Event, SubscriptionMayOutliveTheEvent) {
    engine::Subscription subscription;
    {
        engine::Event<> event;
        subscription = event.Subscribe([] {});
        EXPECT_TRUE(subscription.Active());
    }
    EXPECT_FALSE(subscription.Active());
    subscription.Reset();  // harmless
}

engine::Event<int> scoreChanged;

class Listener : public engine::Behaviour {
public:
    int heard = 0;

protected:
    // The handler captures this, which is sound only because Listen ties the subscription to the
    // behaviour's life.
    void Awake() override { Listen(scoreChanged, [this](int v) { heard += v; }); }
};

TEST(Event, BehaviourSubscriptionEndsWithTheBehaviour) {
    std::optional<engine::World> world(std::in_place);
    auto& listener = world->scene().CreateObject("listener").AddComponent<Listener>();
    world->Frame(0.1f);
    scoreChanged.Invoke(3);
    EXPECT_EQ(listener.heard, 3);
    world->scene().Destroy(listener.gameObject());
    // Destroy is carried out by the frame, so the listener is still subscribed until this call.
    world->Frame(0.1f);
    EXPECT_FALSE(scoreChanged.HasSubscribers());
    // A static event outlives the world, and its listeners never do.
    world->scene().CreateObject("again").AddComponent<Listener>();
    world->Frame(0.1f);
    EXPECT_TRUE(scoreChanged.HasSubscribers());
    world.reset();
    EXPECT_FALSE(scoreChanged.HasSubscribers());
    // Would reach a destroyed listener if the world had left its subscription behind.
    scoreChanged.Invoke(1);
}

}  // namespace
