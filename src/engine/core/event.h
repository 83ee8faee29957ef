#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"

// Handlers that are called in the order in which they were added: `door.opened += {this, &Lamp::Light};`
// A handler is held once, and drops out when its target is destroyed. While the event is being raised, a
// handler that is removed is not called any more, and one that is added waits for the next time.
template <class... Args>
class Event {
public:
    using Handler = Callback<void(Args...)>;

    Event& operator+=(Handler handler) {
        Prune();
        if (handler && !Contains(handler)) handlers_.push_back(std::move(handler));
        return *this;
    }

    Event& operator-=(const Handler& handler) {
        if (auto held = std::ranges::find(handlers_, handler); held != handlers_.end()) *held = nullptr;
        Prune();
        return *this;
    }

    // Adds or removes, so that one function can serve both OnEnable and OnDisable.
    void Subscribe(bool subscribed, Handler handler) {
        if (subscribed) *this += std::move(handler);
        else *this -= handler;
    }

    void Clear() {
        std::ranges::fill(handlers_, Handler());
        Prune();
    }

    bool Contains(const Handler& handler) const {
        return std::ranges::find(handlers_, handler) != handlers_.end();
    }
    std::size_t Count() const {
        return std::ranges::count_if(handlers_, [](const Handler& handler) { return bool(handler); });
    }
    explicit operator bool() const { return Count() > 0; }

    // An exception from a handler goes to the caller, and the later handlers are not called.
    void operator()(Args... args) {
        ForEach([&](const Handler& handler) { handler(args...); });
    }

    // Visits the handlers under the same rules as raising does.
    template <class Visit>
    void ForEach(Visit visit) {
        const Raising raising(*this);
        for (std::size_t i = 0, count = handlers_.size(); i < count; ++i) {
            if (const Handler handler = handlers_[i]) visit(handler);
        }
    }

protected:
    struct Raising {
        explicit Raising(Event& raised) : event(raised) { ++event.depth_; }
        ~Raising() { --event.depth_; }
        Event& event;
    };

    void Prune() {
        if (depth_ == 0) std::erase_if(handlers_, [](const Handler& handler) { return !handler; });
    }

    std::vector<Handler> handlers_;
    int depth_ = 0;
};
