#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "framework/modules/actor/IEquipmentSlot.h"

namespace framework::modules::actor {

using EquipmentSlotList = std::vector<std::shared_ptr<IEquipmentSlot>>;

// The equipment component of an actor: its ordered slots.
class IEquipable {
public:
    virtual ~IEquipable() = default;
    virtual const EquipmentSlotList& Slots() const = 0;
    virtual void AddSlot(std::shared_ptr<IEquipmentSlot> slot) = 0;
    virtual void RemoveSlot(const std::shared_ptr<IEquipmentSlot>& slot) = 0;
    virtual std::shared_ptr<IEquipmentSlot> GetEquipmentSlot(const std::string& id) const = 0;
    virtual EquipmentSlotList GetEquipmentSlotsWithType(engine::Type type) const = 0;

    // The slots set up for exactly the item kind T (a kind's base does not match).
    template <class T> EquipmentSlotList GetEquipmentSlotsWithType() const {
        return GetEquipmentSlotsWithType(engine::Type::Of<T>());
    }
};

} // namespace framework::modules::actor
