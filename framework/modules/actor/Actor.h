/*
 * Stores an actor's id and its component holders, which callers reach by type or by index.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/modules/actor/IActor.h"

namespace framework::modules::actor {

class Actor : public IActor {
public:
    Actor() = default;
    explicit Actor(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const override { return _id; }
    // An ActorManager that already holds this actor keeps it under the earlier id.
    void SetId(std::string id) { _id = std::move(id); }

    using IActor::FindHolder;
    using IActor::HolderAt;
    ComponentInfo* FindHolder(std::type_index type) override;
    ComponentInfo& GetOrAddHolder(const ComponentInfo& prototype) override;
    size_t HolderCount() const override { return _components.size(); }
    // There is no range check: the index must be below HolderCount().
    ComponentInfo& HolderAt(size_t index) override { return *_components[index]; }

private:
    std::string _id;
    // Held by pointer so that references to holders stay valid when the vector grows.
    std::vector<std::unique_ptr<ComponentInfo>> _components; // creation order, one per type
};

} // namespace framework::modules::actor
