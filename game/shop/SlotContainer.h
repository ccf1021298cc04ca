#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/ParticleEffect.h"

namespace game::shop {

class LineUpShop;
class PetDragController;
class ShopGameManager;

// One slot of the shop line-up. Its collider is on exactly while it holds no pet, so pointer rays find empty
// slots on the slot layer and occupied ones through their pet's collider on the pet layer.
class SlotContainer : public engine::Component {
public:
    void InitData(int index);
    // Takes the pet (none empties the slot) and switches the collider to match.
    void SetPet(PetDragController* petDrag);
    void EnableHighLight();
    void DisableHighLight();
    // Frees this slot by shifting the pets beside it toward the nearest empty slot.
    void ReSortOrAdd();
    void PlaySellPetEffect();
    // Destroys the pet's object and empties the slot.
    void SellPet();

    int Index() const { return _index; }
    PetDragController* MyPet() const { return _petDrag.Get(); }
    bool IsHighLight() const { return _isHighLight; }
    // A pet whose figure holds a pet state.
    bool HasPet() const;
    LineUpShop* GetLineUpShop() const;
    ShopGameManager* GetShopGameManager() const;
    engine::world::BoxCollider* Collider() const { return _collider.Get(); }

    // Template values.
    void SetParts(float startOffsetX, float spaceOffsetX, engine::GameObject* highLight,
                  engine::world::ParticleEffect* sellPetEffect) {
        _startOffsetX = startOffsetX;
        _spaceOffsetX = spaceOffsetX;
        _highLightObj = highLight;
        _sellPetEffect = sellPetEffect;
    }

    void Awake() override;
    void LateUpdate() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    float _startOffsetX = 0;
    float _spaceOffsetX = 2;
    engine::Ref<engine::GameObject> _highLightObj;
    engine::Ref<engine::world::ParticleEffect> _sellPetEffect;
    engine::Ref<PetDragController> _petDrag;
    bool _isHighLight = false;
    engine::Ref<engine::world::BoxCollider> _collider;
    int _index = 0;
    // The slot was given a figure: once that figure is gone the slot is empty again.
    bool _holdsPet = false;
};

MENAGERIE_TYPE(SlotContainer, "game::shop::SlotContainer", engine::Component)

} // namespace game::shop
