/*
 * Keeps components by id with two ways of writing them: Add, which turns away empty items and
 * further components of a unique holder, and Replace, which overwrites a present id without those
 * checks.
 */
#include "framework/modules/actor/ComponentInfo.h"

namespace framework::modules::actor {

void ComponentInfo::Add(const std::string& componentId, ActorComponent item) {
    if (!item) {
        return;
    }
    // A unique holder refuses even the id it already holds; only Replace changes that component.
    if (IsUnique && !Components.empty()) {
        return;
    }
    Components[componentId] = std::move(item);
}

ActorComponent ComponentInfo::Get(const std::string& componentId) const {
    const ActorComponent* found = Components.TryGet(componentId);
    return found ? *found : ActorComponent{};
}

bool ComponentInfo::Has(const std::string& componentId) const {
    return Components.Contains(componentId);
}

void ComponentInfo::Replace(const std::string& componentId, ActorComponent item) {
    if (ActorComponent* found = Components.TryGet(componentId)) {
        *found = std::move(item);
        return;
    }
    Add(componentId, std::move(item));
}

} // namespace framework::modules::actor
