/*
 * Describes what an actor begins with: its inventory items and its equipment slots. The record's
 * id is reached in code through Id and SetId, while Reflect exposes that same member and both
 * lists to authored data.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/ScriptableRecord.h"
#include "framework/modules/actor/EquimentItemSetting.h"
#include "framework/modules/actor/InventoryItemSetting.h"

namespace framework::modules::actor {

// The starting state of one actor.
class ActorSetting : public core::ScriptableRecord {
public:
    std::string Id() const override { return id; }
    void SetId(const std::string& value) override { id = value; }

    void Reflect(engine::Visitor& visitor) override {
        // Without this call the fields of the base record would not be visited.
        core::ScriptableRecord::Reflect(visitor);
        visitor.Field("id", id);
        visitor.Field("inventoryItems", inventoryItems);
        visitor.Field("equimentSlots", equimentSlots);
    }

    std::string id;
    std::vector<InventoryItemSetting> inventoryItems;
    std::vector<EquimentItemSetting> equimentSlots;
};

MENAGERIE_TYPE(ActorSetting, "framework::modules::actor::ActorSetting", core::ScriptableRecord)

} // namespace framework::modules::actor
