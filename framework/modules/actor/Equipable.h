#pragma once

#include "framework/modules/actor/IEquipable.h"

namespace framework::modules::actor {

class Equipable : public IEquipable {
public:
    const EquipmentSlotList& Slots() const override { return _slots; }
    // None and a slot object already listed are ignored.
    void AddSlot(std::shared_ptr<IEquipmentSlot> slot) override;
    void RemoveSlot(const std::shared_ptr<IEquipmentSlot>& slot) override;
    // The first slot of the id.
    std::shared_ptr<IEquipmentSlot> GetEquipmentSlot(const std::string& id) const override;
    EquipmentSlotList GetEquipmentSlotsWithType(engine::Type type) const override;
    using IEquipable::GetEquipmentSlotsWithType;

private:
    EquipmentSlotList _slots;
};

} // namespace framework::modules::actor
