/*
 * Adds shared actors to a map by id and looks them up again.
 */
#include "framework/modules/actor/ActorManager.h"

namespace framework::modules::actor {

void ActorManager::AddActor(std::shared_ptr<IActor> actor) {
    if (!actor) {
        return;
    }
    // Copied first, because reading the id within the call could meet an already moved pointer.
    std::string id = actor->Id();
    _actors.TryAdd(id, std::move(actor));
}

std::shared_ptr<IActor> ActorManager::GetActor(const std::string& actorId) const {
    const auto* found = _actors.TryGet(actorId);
    return found ? *found : nullptr;
}

} // namespace framework::modules::actor
