// Multicast events with RAII subscriptions: the way controllers notify each other.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// The part of an event that a subscription can reach without knowing the argument types.
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Ends its subscription when destroyed or reset. Movable, not copyable. Safe to outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
    Subscription(Subscription&& other) noexcept : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (id_ != 0) {
            if (auto core = core_.lock()) core->Remove(id_);
        }
        core_.reset();
        id_ = 0;
    }
    bool Active() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::EventCore> core_;
    std::uint64_t id_ = 0;
};

// Handlers run synchronously in subscription order. A handler subscribed during a dispatch is first
// called by the next dispatch; one unsubscribed during a dispatch is not called again, even later in
// the same dispatch. Not copyable: subscribers hold on to it by identity.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++core_->nextId;
        core_->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler), true}));
        return Subscription(core_, id);
    }

    void Invoke(Args... args) const {
        // The local reference keeps the handlers alive if one of them destroys the event's owner.
        const std::shared_ptr<Core> core = core_;
        ++core->dispatching;
        const size_t count = core->slots.size();
        for (size_t i = 0; i < count; ++i) {
            // Slots are boxed so that a subscription made inside a handler, which may grow the
            // vector, never moves the handler that is running.
            Slot* slot = core->slots[i].get();
            if (slot->alive) slot->handler(args...);
        }
        --core->dispatching;
        core->Compact();
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    bool HasSubscribers() const {
        for (const auto& slot : core_->slots)
            if (slot->alive) return true;
        return false;
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct Core final : detail::EventCore {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t nextId = 0;
        int dispatching = 0;
        bool hasDead = false;

        void Remove(std::uint64_t id) override {
            for (auto& slot : slots) {
                if (slot->id == id) {
                    slot->alive = false;
                    hasDead = true;
                }
            }
            Compact();
        }
        // Dead slots are only erased when no dispatch is walking the vector.
        void Compact() {
            if (dispatching > 0 || !hasDead) return;
            std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return !slot->alive; });
            hasDead = false;
        }
    };
    std::shared_ptr<Core> core_ = std::make_shared<Core>();

public:
    // Sets every handler aside while it lives and brings them all back when it ends: for work that
    // must raise the event where no subscriber may hear it (a check that builds items of its own
    // beside a running game). Subscriptions made meanwhile end with it. Not for use in a dispatch.
    class [[nodiscard]] Muted {
    public:
        explicit Muted(Event& event) : event_(&event), saved_(std::exchange(event.core_, std::make_shared<Core>())) {}
        Muted(const Muted&) = delete;
        Muted& operator=(const Muted&) = delete;
        ~Muted() { event_->core_ = std::move(saved_); }

    private:
        Event* event_;
        std::shared_ptr<Core> saved_;
    };
    Muted Mute() { return Muted(*this); }
};

}  // namespace engine
