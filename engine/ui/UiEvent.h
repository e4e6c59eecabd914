// The click and value-changed actions of widgets: listeners that can be added and all cleared.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // A listener that clears or adds listeners changes the next invocation, not this one.
    void Invoke(Args... args) const {
        const std::vector<Listener> now = listeners_;
        for (const Listener& listener : now) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
