#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/OrderedMap.h"

namespace framework::modules::actor {

// Throws a pointer as a pointer to the type it was made for. Catching it as a pointer to another
// type tells whether that type can be used for it (it is the type, a base or an interface) and
// converts it, as the language's own conversion does.
using RaisePointer = void (*)(void* pointer);

template <class T> void RaiseAs(void* pointer) {
    throw static_cast<T*>(pointer);
}

// The pointer of `raise` as a U, or none when its type cannot be used as a U.
template <class U> U* ConvertRaised(RaisePointer raise, void* pointer) {
    try {
        raise(pointer);
    } catch (U* converted) {
        return converted;
    } catch (...) {
    }
    return nullptr;
}

// Whether a pointer of `raise`'s type can be used as a U.
template <class U> bool CanUseAs(RaisePointer raise) {
    try {
        raise(nullptr);
    } catch (U*) {
        return true;
    } catch (...) {
    }
    return false;
}

// One stored component with the type it was stored as.
struct ActorComponent {
    std::shared_ptr<void> object;
    RaisePointer raise = nullptr;

    template <class T> static ActorComponent Of(std::shared_ptr<T> component) {
        ActorComponent stored;
        if (component) {
            stored.raise = &RaiseAs<T>;
            stored.object = std::shared_ptr<void>(component, static_cast<void*>(component.get()));
        }
        return stored;
    }
    // The component as a U, or none when it is none or its stored type cannot be used as a U.
    template <class U> std::shared_ptr<U> As() const {
        if (!object) {
            return nullptr;
        }
        U* converted = ConvertRaised<U>(raise, object.get());
        return converted ? std::shared_ptr<U>(object, converted) : nullptr;
    }
    explicit operator bool() const { return object != nullptr; }
};

// The components of one registered type on an actor, by component id.
class ComponentInfo {
public:
    ComponentInfo(std::type_index type, RaisePointer raise) : Type(type), RaiseAsRegistered(raise) {}
    template <class T> static ComponentInfo For() { return ComponentInfo(typeid(T), &RaiseAs<T>); }

    // A none item is ignored; a unique holder that holds any component ignores the call; otherwise
    // the item is stored under the id, replacing one of the same id.
    void Add(const std::string& componentId, ActorComponent item);
    // The id's component; an empty one when absent.
    ActorComponent Get(const std::string& componentId) const;
    bool Has(const std::string& componentId) const;
    // Sets the id's component, none included; an id not present is added as by Add.
    void Replace(const std::string& componentId, ActorComponent item);

    std::type_index Type;
    RaisePointer RaiseAsRegistered;
    bool IsUnique = false;
    engine::OrderedMap<std::string, ActorComponent> Components;
};

} // namespace framework::modules::actor
