#pragma once

#include <functional>
#include <string>

#include "engine/core/Type.h"

namespace framework::modules::actor {

class IEquipmentSlot;

using EquipedCallback = std::function<void(IEquipmentSlot& slot, const std::string& equimentId)>;
using UnEquipedCallback = std::function<void(IEquipmentSlot& slot, const std::string& equimentId)>;

// One named slot holding at most one item id.
class IEquipmentSlot {
public:
    virtual ~IEquipmentSlot() = default;
    virtual int SubscribeOnEquiped(EquipedCallback callback) = 0;
    virtual void UnsubscribeOnEquiped(int token) = 0;
    virtual int SubscribeOnUnequiped(UnEquipedCallback callback) = 0;
    virtual void UnsubscribeOnUnequiped(int token) = 0;
    virtual const std::string& Id() const = 0;
    // Empty when the slot is empty.
    virtual const std::string& EquimentId() const = 0;
    // The item kind the slot was set up for; null when none.
    virtual engine::Type EquimentType() const = 0;
    virtual void Equip(const std::string& equimentId) = 0;
    virtual void Unequip() = 0;
    virtual void SetDefaultData(std::string id, std::string equimentId, engine::Type equimentType) = 0;
};

} // namespace framework::modules::actor
