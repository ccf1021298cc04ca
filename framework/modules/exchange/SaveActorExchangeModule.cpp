#include "framework/modules/exchange/SaveActorExchangeModule.h"

#include "engine/core/Log.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/modules/actor/Actor.h"
#include "framework/modules/actor/CasualActorExtensions.h"
#include "framework/modules/inventory/Inventory.h"
#include "framework/modules/inventory/InventoryExtensions.h"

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

// The plain inventory a trade side stands for, or none.
std::shared_ptr<inventory::IInventory> InventoryOf(const std::any& instance) {
    if (auto* held = std::any_cast<std::shared_ptr<inventory::IInventory>>(&instance)) {
        return *held;
    }
    if (auto* held = std::any_cast<std::shared_ptr<inventory::Inventory>>(&instance)) {
        return *held;
    }
    return nullptr;
}

} // namespace

void SaveActorExchangeModule::Process(const std::shared_ptr<Seller>& seller,
                                      const std::shared_ptr<Buyer>& buyer, const ExchangeValue& passingParams,
                                      const ExchangeCustomParams& customParams) {
    // A side that is a plain inventory is saved as well: otherwise goods bought into it (paid
    // with real money too) would exist only in memory.
    auto save = [this](const std::any& instance) {
        auto actor = ActorOf(instance);
        auto inventory = actor ? nullptr : InventoryOf(instance);
        if (!actor && !inventory) {
            return;
        }
        const std::string what = actor ? "actor " + actor->Id() : "inventory " + inventory->Name();
        if (!_storage) {
            engine::Log::Error("No persistent storage: " + what + " was not saved after an exchange");
            return;
        }
        bool saved = actor ? actor::CasualActorExtensions::Save(*actor, *_storage)
                           : inventory::InventoryExtensions::Save(*inventory, *_storage);
        if (!saved) {
            engine::Log::Error("The " + what + " could not be saved after an exchange");
        }
    };
    save(buyer->instance);
    if (seller) {
        save(seller->instance);
    }
    Complete(passingParams, customParams);
}

} // namespace framework::modules::exchange
