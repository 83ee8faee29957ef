#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace ZEB {

// An event whose handlers any thread may add or remove: each change puts a new list in place of the old in
// one step, and a raise goes through the list that was in place when it began. It is raised on the main
// thread, where handlers whose targets are gone are skipped.
template <class... Args>
class AtomicEvent {
public:
    using Handler = Callback<void(Args...)>;

    void operator+=(Handler handler) {
        if (handler.Empty()) return;
        Change([&](List& handlers) {
            if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(handler);
        });
    }
    void operator-=(const Handler& handler) {
        Change([&](List& handlers) { std::erase(handlers, handler); });
    }

    std::size_t Count() const {
        return std::ranges::count_if(*handlers_.load(), [](const Handler& handler) { return bool(handler); });
    }
    explicit operator bool() const { return Count() > 0; }

    // An exception from a handler goes to the caller, and the later handlers are not called.
    void operator()(Args... args) const {
        const std::shared_ptr<const List> handlers = handlers_.load();
        for (const Handler& handler : *handlers) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    template <class Edit>
    void Change(Edit edit) {
        std::shared_ptr<const List> seen = handlers_.load();
        std::shared_ptr<const List> changed;
        do {
            auto copy = std::make_shared<List>(*seen);
            edit(*copy);
            changed = std::move(copy);
        } while (!handlers_.compare_exchange_weak(seen, changed));
    }

    std::atomic<std::shared_ptr<const List>> handlers_{std::make_shared<const List>()};
};

} // namespace ZEB
