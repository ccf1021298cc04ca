#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Event.h"
#include "game/net/Models/PetModel.h"

namespace game::shop::GameplayModel {

// The client-side state of one pet on screen (a shop card, a line-up pet, a battle figure): the server's
// record and the health and attack that the views show now, which effects change step by step while the
// record keeps the last reply's values. Views bind to it and redraw on OnDataChange. It never writes the
// record. Header-only, so that the battle figures and the shop share it without a module of their own.
class PetModel {
public:
    PetModel(std::shared_ptr<game::net::Models::PetModel> res, bool isSummonPet)
        : _petModelRes(std::move(res)), _isSummonPet(isSummonPet) {
        CopyValues();
    }

    const std::shared_ptr<game::net::Models::PetModel>& PetModelRes() const { return _petModelRes; }
    std::int32_t Health() const { return _health; }
    std::int32_t Damage() const { return _damage; }
    bool IsSummonPet() const { return _isSummonPet; }

    // Takes a newer record of the same pet and shows its values. A missing record changes nothing.
    void ReAsignPetModelRes(std::shared_ptr<game::net::Models::PetModel> res) {
        if (!res) {
            return;
        }
        _petModelRes = std::move(res);
        CopyValues();
        OnDataChange.Invoke();
    }
    void SetHealth(std::int32_t health) {
        _health = health;
        OnDataChange.Invoke();
    }
    void SetPower(std::int32_t power) {
        _damage = power;
        OnDataChange.Invoke();
    }
    void RaiseReloadDataEvent() { OnDataChange.Invoke(); }

    // Raised after every change of the record, the health or the attack.
    engine::Event<> OnDataChange;

private:
    void CopyValues() {
        _health = _petModelRes ? _petModelRes->Health : 0;
        _damage = _petModelRes ? _petModelRes->AttackPower : 0;
    }

    std::shared_ptr<game::net::Models::PetModel> _petModelRes;
    std::int32_t _health = 0;
    std::int32_t _damage = 0;
    bool _isSummonPet = false;
};

} // namespace game::shop::GameplayModel
