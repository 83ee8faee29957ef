#pragma once

#include <memory>

#include "engine/core/event.h"

// Work that the engine finishes in a later frame. Wait with `co_await Until([=] { return operation->Done();
// })`.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool Done() const { return done_; }

    // Calls `action` when the work is done; at once if it is.
    void WhenDone(Action action) {
        if (done_) action();
        else completed_ += std::move(action);
    }

    void Complete() {
        if (std::exchange(done_, true)) return;
        progress = 1;
        std::exchange(completed_, {})();
    }

    float progress = 0;
    // While false, a scene load stops at 0.9 and the old scene goes on.
    bool allowActivation = true;

private:
    Event<> completed_;
    bool done_ = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;
