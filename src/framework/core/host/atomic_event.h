#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/callback.h"

namespace ZEB {

// An event whose handlers any thread may add or remove: each change puts a new list in place of the old in
// one step, and a raise goes through the list that was in place when it began, so a change never waits for
// the handlers. It is raised on the main thread, where handlers whose targets are gone are skipped.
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
        return std::ranges::count_if(*Current(), [](const Handler& handler) { return bool(handler); });
    }
    explicit operator bool() const { return Count() > 0; }

    // An exception from a handler goes to the caller, and the later handlers are not called.
    void operator()(Args... args) const {
        const std::shared_ptr<const List> handlers = Current();
        for (const Handler& handler : *handlers) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    std::shared_ptr<const List> Current() const {
        const std::scoped_lock lock(mutex_);
        return handlers_;
    }

    // The lock is held only to swap the lists, never while handlers run.
    template <class Edit>
    void Change(Edit edit) {
        const std::scoped_lock lock(mutex_);
        auto changed = std::make_shared<List>(*handlers_);
        edit(*changed);
        handlers_ = std::move(changed);
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_ = std::make_shared<const List>();
};

} // namespace ZEB
