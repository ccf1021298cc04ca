/*
 * Places a shop slot by its index, tracks the pet standing in it and passes highlight and reorder
 * requests up to the parent line-up. Pet changes go through SetPet, which keeps the reference, the
 * occupancy flag and the collider in step; SellPet and LateUpdate both empty the slot through it.
 * Awake has to run first, since it fetches the collider that SetPet switches.
 */
#include "game/shop/SlotContainer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/battle/PetView.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"

namespace game::shop {

void SlotContainer::Awake() {
    _collider = GetComponent<engine::world::BoxCollider>();
}

void SlotContainer::InitData(int index) {
    _index = index;
    // The offset is local to the parent: with the default start of 0 and spacing of 2, index 3
    // lands at x = 6.
    GetTransform()->SetLocalPosition({_startOffsetX + _spaceOffsetX * static_cast<float>(index), 0, 0});
}

void SlotContainer::SetPet(PetDragController* petDrag) {
    _petDrag = petDrag;
    _holdsPet = petDrag != nullptr;
    if (engine::world::BoxCollider* collider = _collider.Get()) {
        collider->SetEnabled(petDrag == nullptr);
    }
}

void SlotContainer::LateUpdate() {
    // The reference reads empty once the pet's object is destroyed elsewhere, so the flag is what
    // tells a lost pet from a slot that was already empty. Without this check the collider would
    // stay off.
    if (_holdsPet && !_petDrag) {
        SetPet(nullptr);
    }
}

bool SlotContainer::HasPet() const {
    PetDragController* pet = _petDrag.Get();
    return pet && pet->PetModel();
}

void SlotContainer::EnableHighLight() {
    if (_isHighLight) {
        return;
    }
    if (engine::GameObject* highlight = _highLightObj.Get()) {
        highlight->SetActive(true);
    }
    _isHighLight = true;
    if (LineUpShop* lineUp = GetLineUpShop()) {
        lineUp->DisableAllHighLight(this);
    }
}

void SlotContainer::DisableHighLight() {
    if (engine::GameObject* highlight = _highLightObj.Get()) {
        highlight->SetActive(false);
    }
    _isHighLight = false;
}

void SlotContainer::ReSortOrAdd() {
    if (LineUpShop* lineUp = GetLineUpShop()) {
        lineUp->SwapLineUp(_index);
    }
}

void SlotContainer::PlaySellPetEffect() {
    if (engine::world::ParticleEffect* effect = _sellPetEffect.Get()) {
        effect->Play(true);
    }
}

void SlotContainer::SellPet() {
    if (PetDragController* pet = _petDrag.Get()) {
        engine::Destroy(pet->GetGameObject());
    }
    // Emptied at once, so the collider is back on without waiting for the next LateUpdate.
    SetPet(nullptr);
}

LineUpShop* SlotContainer::GetLineUpShop() const {
    return GetComponentInParent<LineUpShop>();
}

ShopGameManager* SlotContainer::GetShopGameManager() const {
    return ShopGameManager::Instance();
}

void SlotContainer::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_startOffsetX", _startOffsetX);
    visitor.Field("_spaceOffsetX", _spaceOffsetX);
    visitor.Field("_highLightObj", _highLightObj);
    visitor.Field("_sellPetEffect", _sellPetEffect);
    visitor.Field("_index", _index);
}

} // namespace game::shop
