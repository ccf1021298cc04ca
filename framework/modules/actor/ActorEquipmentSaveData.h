#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::actor {

// One saved equipment slot.
class ActorEquipmentSaveData : public engine::Reflectable {
public:
    std::string id;            // the slot id
    std::string equipmentId;   // the equipped item id
    engine::Type equimentType; // the item kind the slot was built for, or null

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("id", id);
        visitor.Field("equipmentId", equipmentId);
        visitor.Field("equimentType", equimentType);
    }
};

MENAGERIE_TYPE(ActorEquipmentSaveData, "framework::modules::actor::ActorEquipmentSaveData")

} // namespace framework::modules::actor
