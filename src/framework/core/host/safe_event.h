#pragma once

#include "engine/core/event.h"
#include "framework/core/host/catched_exception.h"

namespace ZEB {

// An event that no handler can break: one that throws is logged and dropped, and the others still run.
template <class... Args>
class SafeEvent : private Event<Args...> {
    using Base = Event<Args...>;

public:
    using Handler = Base::Handler;

    SafeEvent() = default;
    SafeEvent(Handler handler) { *this += std::move(handler); }

    void operator+=(Handler handler) { Base::operator+=(std::move(handler)); }
    void operator-=(const Handler& handler) { Base::operator-=(handler); }
    using Base::operator bool;
    using Base::Clear;
    using Base::Count;

    // A handler that is added meanwhile is called in the same pass, unless the last one added it.
    void Invoke(Args... args) {
        const typename Base::Raising raising(*this);
        bool more = true;
        for (std::size_t i = 0; more && i < this->handlers_.size(); ++i) {
            more = i + 1 < this->handlers_.size();
            const Handler handler = this->handlers_[i];
            if (!Utils::Attempt("SafeEvent", [&] { handler(args...); })) *this -= handler;
        }
    }

    // Handlers that are added meanwhile stay for the next time.
    void InvokeAndClear(Args... args) {
        const std::vector<Handler> handlers = CopyToList();
        Clear();
        for (const Handler& handler : handlers) Utils::Attempt("SafeEvent", [&] { handler(args...); });
    }

    std::vector<Handler> CopyToList() const {
        std::vector<Handler> living = this->handlers_;
        std::erase_if(living, [](const Handler& handler) { return !handler; });
        return living;
    }
    std::vector<Handler> GetInvocationList() const { return CopyToList(); }
};

// A service's event as its subscribers see it: subscribing starts the service, unsubscribing never does.
template <class... Args>
struct ServiceEvent {
    using Handler = SafeEvent<Args...>::Handler;

    SafeEvent<Args...>& event;
    bool (*start)();          // false refuses the handler
    void (*stop)() = nullptr; // when the last handler has gone

    void operator+=(Handler handler) const {
        if (start()) event += std::move(handler);
    }
    void operator-=(const Handler& handler) const {
        event -= handler;
        if (!event && stop) stop();
    }
    std::size_t Count() const { return event.Count(); }
};

} // namespace ZEB
