#pragma once

#include <memory>
#include <string>

#include "framework/modules/actor/ActorEquipmentSlotSaveData.h"
#include "framework/modules/actor/ActorInventorySaveData.h"

namespace framework::modules::actor {

// One saved actor; each part is none until the actor held that component at a save.
class CasualActorSaveData : public engine::Reflectable {
public:
    std::string actorId;
    std::shared_ptr<ActorInventorySaveData> actorInventory;
    std::shared_ptr<ActorEquipmentSlotSaveData> actorEquipment;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("actorId", actorId);
        visitor.Field("actorInventory", actorInventory);
        visitor.Field("actorEquipment", actorEquipment);
    }
};

MENAGERIE_TYPE(CasualActorSaveData, "framework::modules::actor::CasualActorSaveData")

} // namespace framework::modules::actor
