#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/modules/actor/IEquipmentSlot.h"

namespace framework::modules::actor {

// A slot that records the equipped id and tells its listeners. It checks nothing against the
// item table or its kind. During OnUnequiped EquimentId still reads the outgoing id; during
// OnEquiped it reads the new one.
class EquimentSlot : public IEquipmentSlot {
public:
    int SubscribeOnEquiped(EquipedCallback callback) override {
        return _onEquiped.Subscribe(std::move(callback));
    }
    void UnsubscribeOnEquiped(int token) override { _onEquiped.Unsubscribe(token); }
    int SubscribeOnUnequiped(UnEquipedCallback callback) override {
        return _onUnequiped.Subscribe(std::move(callback));
    }
    void UnsubscribeOnUnequiped(int token) override { _onUnequiped.Unsubscribe(token); }
    const std::string& Id() const override { return _id; }
    const std::string& EquimentId() const override { return _equimentId; }
    engine::Type EquimentType() const override { return _equimentType; }
    // Empties the slot (telling OnUnequiped), then, for a non-empty id, fills it (telling OnEquiped).
    void Equip(const std::string& equimentId) override;
    void Unequip() override;
    // Raises nothing: for building slots from settings or saved data.
    void SetDefaultData(std::string id, std::string equimentId, engine::Type equimentType) override;

private:
    std::string _id;
    std::string _equimentId;
    engine::Type _equimentType;
    engine::Event<IEquipmentSlot&, const std::string&> _onEquiped;
    engine::Event<IEquipmentSlot&, const std::string&> _onUnequiped;
};

} // namespace framework::modules::actor
