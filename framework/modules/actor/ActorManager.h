/*
 * Keeps shared actors under the id each had when it was added.
 */
#pragma once

#include "framework/modules/actor/IActorManager.h"

namespace framework::modules::actor {

class ActorManager : public IActorManager {
public:
    // This is the live map, so later additions and removals show through the reference.
    const ActorMap& Actors() const override { return _actors; }
    // The first actor of an id stays.
    void AddActor(std::shared_ptr<IActor> actor) override;
    // The actor itself lives on while others still share it.
    void RemoveActor(const std::string& id) override { _actors.Remove(id); }
    std::shared_ptr<IActor> GetActor(const std::string& actorId) const override;

private:
    ActorMap _actors;
};

} // namespace framework::modules::actor
