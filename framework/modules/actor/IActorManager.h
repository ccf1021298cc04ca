/*
 * Declares the registry through which actors are added, removed and looked up by id. Its map holds
 * shared pointers, so a registered actor stays alive at least as long as its entry.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/modules/actor/IActor.h"

namespace framework::modules::actor {

using ActorMap = engine::OrderedMap<std::string, std::shared_ptr<IActor>>;

// The registry of actors by id.
class IActorManager {
public:
    virtual ~IActorManager() = default;
    virtual const ActorMap& Actors() const = 0;
    virtual void AddActor(std::shared_ptr<IActor> actor) = 0;
    virtual void RemoveActor(const std::string& id) = 0;
    virtual std::shared_ptr<IActor> GetActor(const std::string& actorId) const = 0;
};

} // namespace framework::modules::actor
