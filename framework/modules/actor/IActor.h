#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "framework/modules/actor/ComponentInfo.h"

namespace framework::modules::actor {

// A named bag of components, one holder per registered component type.
//
// Get and Replace use the holder of exactly T when there is one, else the first holder (in
// creation order) whose registered type derives from or implements T: a component added as
// Inventory is found as IInventory, one added as IInventory is not found as Inventory.
class IActor {
public:
    virtual ~IActor() = default;
    virtual const std::string& Id() const = 0;

    // The holder of exactly the type, or none.
    virtual ComponentInfo* FindHolder(std::type_index type) = 0;
    const ComponentInfo* FindHolder(std::type_index type) const {
        return const_cast<IActor*>(this)->FindHolder(type);
    }
    // The holder of exactly the prototype's type, created from it when missing.
    virtual ComponentInfo& GetOrAddHolder(const ComponentInfo& prototype) = 0;
    // The holders in creation order.
    virtual size_t HolderCount() const = 0;
    virtual ComponentInfo& HolderAt(size_t index) = 0;
    const ComponentInfo& HolderAt(size_t index) const { return const_cast<IActor*>(this)->HolderAt(index); }

    template <class T> std::shared_ptr<T> Get(const std::string& componentId = "default") const {
        const ComponentInfo* holder = UsableHolder<T>();
        return holder ? holder->Get(componentId).template As<T>() : nullptr;
    }

    // The holder's unique flag becomes `isUnique` before the add. Returns the component whether or
    // not the holder took it; none when it was none.
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> component, bool isUnique = false,
                           const std::string& componentId = "default") {
        if (!component) {
            return nullptr;
        }
        ComponentInfo& holder = GetOrAddHolder(ComponentInfo::For<T>());
        holder.IsUnique = isUnique;
        holder.Add(componentId, ActorComponent::Of(component));
        return component;
    }

    // Replaces the id's component in the holder Get would use (its unique flag unchanged); adds it
    // as by Add when no holder can be used as T.
    template <class T>
    void Replace(std::shared_ptr<T> component, bool isUnique = false,
                 const std::string& componentId = "default") {
        if (ComponentInfo* holder = const_cast<ComponentInfo*>(UsableHolder<T>())) {
            holder->Replace(componentId, ActorComponent::Of(std::move(component)));
            return;
        }
        Add<T>(std::move(component), isUnique, componentId);
    }

private:
    template <class T> const ComponentInfo* UsableHolder() const {
        if (const ComponentInfo* exact = FindHolder(typeid(T))) {
            return exact;
        }
        for (size_t i = 0; i < HolderCount(); ++i) {
            const ComponentInfo& holder = HolderAt(i);
            if (CanUseAs<T>(holder.RaiseAsRegistered)) {
                return &holder;
            }
        }
        return nullptr;
    }
};

} // namespace framework::modules::actor
