/*
 * Looks up an actor's component holders by type and creates missing ones, so that a type has at
 * most one.
 */
#include "framework/modules/actor/Actor.h"

namespace framework::modules::actor {

ComponentInfo* Actor::FindHolder(std::type_index type) {
    for (auto& holder : _components) {
        if (holder->Type == type) {
            return holder.get();
        }
    }
    return nullptr;
}

ComponentInfo& Actor::GetOrAddHolder(const ComponentInfo& prototype) {
    if (ComponentInfo* existing = FindHolder(prototype.Type)) {
        return *existing;
    }
    // The new holder takes just the type and the RaiseAsRegistered setting from the prototype.
    _components.push_back(std::make_unique<ComponentInfo>(prototype.Type, prototype.RaiseAsRegistered));
    return *_components.back();
}

} // namespace framework::modules::actor
