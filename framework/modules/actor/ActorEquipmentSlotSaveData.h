/*
 * Wraps the saved equipment slots of one actor in a reflected object.
 */
#pragma once

#include <vector>

#include "framework/modules/actor/ActorEquipmentSaveData.h"

namespace framework::modules::actor {

class ActorEquipmentSlotSaveData : public engine::Reflectable {
public:
    // CasualActorExtensions looks slots up here by id and appends those it does not find.
    std::vector<ActorEquipmentSaveData> slots;

    void Reflect(engine::Visitor& visitor) override { visitor.Field("slots", slots); }
};

MENAGERIE_TYPE(ActorEquipmentSlotSaveData, "framework::modules::actor::ActorEquipmentSlotSaveData")

} // namespace framework::modules::actor
