#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/core/Callback.h"

namespace framework::core {

// A bus of named events. A name is bound to the argument types of its first subscription; sends,
// subscriptions and removals with other argument types under that name do nothing.
//
// Listeners are functions (removed by the token Subscribe returns, 0 when nothing was added) or
// (object, member function) pairs (removed by the same pair). A listener subscribed twice is
// called twice; one removal removes one copy, the latest.
class IEventMessenger {
public:
    virtual ~IEventMessenger() = default;

    template <class... Args>
    int Subscribe(const std::string& eventName, std::type_identity_t<std::function<void(Args...)>> callback) {
        auto* event = Kind<Args...>(FindOrCreate(eventName, &MakeKind<Args...>));
        return event ? event->AddListener(std::move(callback)) : 0;
    }
    template <class C, class... Args>
    int Subscribe(const std::string& eventName, C* object, void (C::*method)(Args...)) {
        auto* event = Kind<Args...>(FindOrCreate(eventName, &MakeKind<Args...>));
        return event ? event->AddListener(object, method) : 0;
    }

    template <class... Args> void Unsubscribe(const std::string& eventName, int token) {
        if (auto* event = Kind<Args...>(Find(eventName))) {
            event->RemoveListener(token);
        }
    }
    template <class C, class... Args>
    void Unsubscribe(const std::string& eventName, C* object, void (C::*method)(Args...)) {
        if (auto* event = Kind<Args...>(Find(eventName))) {
            event->RemoveListener(object, method);
        }
    }

    // Removes every listener of the name; the name keeps its argument types.
    virtual void UnsubscribeAll(const std::string& eventName) = 0;
    // Forgets every name and listener.
    virtual void Clear() = 0;

    // Calls the name's listeners when its argument types are exactly these (after decay; a string
    // literal counts as std::string).
    template <class... Args> void Send(const std::string& eventName, Args&&... args) {
        std::shared_ptr<CallbackBase> held = Find(eventName); // kept alive even if a listener clears
        if (auto* event = Kind<SentType<Args>...>(held)) {
            event->Invoke(std::forward<Args>(args)...);
        }
    }

protected:
    using KindFactory = std::shared_ptr<CallbackBase> (*)();
    virtual std::shared_ptr<CallbackBase> Find(const std::string& eventName) = 0;
    // The name's event, made by `make` when the name has none yet.
    virtual std::shared_ptr<CallbackBase> FindOrCreate(const std::string& eventName, KindFactory make) = 0;

private:
    template <class A>
    using SentType = std::conditional_t<std::is_same_v<std::decay_t<A>, const char*> ||
                                            std::is_same_v<std::decay_t<A>, char*>,
                                        std::string, std::decay_t<A>>;
    template <class... Args> static std::shared_ptr<CallbackBase> MakeKind() {
        return std::make_shared<Callback<Args...>>();
    }
    template <class... Args> static Callback<Args...>* Kind(const std::shared_ptr<CallbackBase>& event) {
        return dynamic_cast<Callback<Args...>*>(event.get());
    }
};

} // namespace framework::core
