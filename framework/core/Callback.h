#pragma once

#include "engine/core/Event.h"

namespace framework::core {

// Common base of the event kinds, so events of any argument list can share one map.
class CallbackBase {
public:
    virtual ~CallbackBase() = default;
    virtual void RemoveAllListeners() = 0;
};

// One event kind: a multicast event over listeners taking exactly these argument types (up to
// four). Two kinds are the same only when their argument types are.
template <class... Args> class Callback : public CallbackBase {
public:
    static_assert(sizeof...(Args) <= 4, "an event carries at most four arguments");
    using Listener = typename engine::Event<Args...>::Handler;

    int AddListener(Listener listener) { return _event.Subscribe(std::move(listener)); }
    template <class C> int AddListener(C* object, void (C::*method)(Args...)) {
        return _event.Subscribe(object, method);
    }
    void RemoveListener(int token) { _event.Unsubscribe(token); }
    // Removes the latest subscription of this (object, member).
    template <class C> void RemoveListener(C* object, void (C::*method)(Args...)) {
        _event.Unsubscribe(object, method);
    }
    void RemoveAllListeners() override { _event.UnsubscribeAll(); }
    size_t ListenerCount() const { return _event.SubscriberCount(); }
    // Listeners run in subscription order; one that throws ends the delivery and the error
    // passes to the caller.
    void Invoke(Args... args) const { _event.Invoke(args...); }

private:
    engine::Event<Args...> _event;
};

} // namespace framework::core
