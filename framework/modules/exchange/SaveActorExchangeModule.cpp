#include "framework/modules/exchange/SaveActorExchangeModule.h"

#include "engine/core/Log.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/modules/actor/Actor.h"
#include "framework/modules/actor/CasualActorExtensions.h"

namespace framework::modules::exchange {
namespace {

// The actor a trade side stands for, or none (an inventory, nothing).
std::shared_ptr<actor::Actor> ActorOf(const std::any& instance) {
    if (auto* actor = std::any_cast<std::shared_ptr<actor::Actor>>(&instance)) {
        return *actor;
    }
    if (auto* actor = std::any_cast<std::shared_ptr<actor::IActor>>(&instance)) {
        return std::dynamic_pointer_cast<actor::Actor>(*actor);
    }
    return nullptr;
}

} // namespace

void SaveActorExchangeModule::Process(const std::shared_ptr<Seller>& seller,
                                      const std::shared_ptr<Buyer>& buyer, const ExchangeValue& passingParams,
                                      const ExchangeCustomParams& customParams) {
    auto save = [this](const std::shared_ptr<actor::Actor>& actor) {
        if (!actor) {
            return;
        }
        if (!_storage) {
            engine::Log::Error("No persistent storage: actor " + actor->Id() +
                               " was not saved after an exchange");
            return;
        }
        actor::CasualActorExtensions::Save(*actor, *_storage);
    };
    save(ActorOf(buyer->instance));
    if (seller) {
        save(ActorOf(seller->instance));
    }
    Complete(passingParams, customParams);
}

} // namespace framework::modules::exchange
