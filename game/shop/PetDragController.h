#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/IWorldPointerHandler.h"
#include "engine/world/SpriteRenderer.h"
#include "game/shop/GameplayModel/PetModel.h"

namespace game::battle {
class PetView;
}

namespace game::shop {

class DeckController;
class LineUpShop;
class ShopGameManager;
class SlotContainer;

// Moves a line-up pet: it puts the figure into a slot and animates it there, and handles the pointer on the
// figure. A press shows the tooltip; travel of a world unit starts a drag, in which the pet follows the
// pointer, the slot under it lights up, pets it passes trade places with it and the sell panel takes the
// deck's place. The release moves, merges or sells through the shop controller, or rolls the line-up back.
class PetDragController : public engine::Component, public engine::world::IWorldPointerHandler {
public:
    static constexpr int RestLayer = 3;
    static constexpr int DragLayer = 7;
    static constexpr const char* RestSortingLayer = "Pet";
    static constexpr const char* DragSortingLayer = "Popup";
    static constexpr int DragSortingOrder = 20;

    // Placement.
    void SetContainer(SlotContainer* slot, bool isShake);
    void BackToSlot(bool isShakeScale);

    game::battle::PetView* PetView() const;
    const std::shared_ptr<GameplayModel::PetModel>& PetModel() const;
    int SlotIndex() const { return _slotIndex; }
    bool IsDragging() const { return _isDragging; }
    LineUpShop* GetLineUpShop() const;
    DeckController* GetDeckController() const;
    ShopGameManager* GetShopGameManager() const;

    void ShowPetInfoUI(std::shared_ptr<GameplayModel::PetModel> model);
    void HidePetInfoUI();
    void ScaleUp();
    void ScaleDown();
    void ShowPetSellUI(std::shared_ptr<GameplayModel::PetModel>) {}
    void HideSellPetUI(bool) {}

    engine::Task<void> SellPet();
    engine::Task<void> SwapPet(engine::Ref<SlotContainer> slotTo);
    engine::Task<void> MergePet(engine::Ref<SlotContainer> slotTo);

    // Scene set-up (the figure template's values).
    struct Tuning {
        int slotLayer = 1 << 6;
        int petLayer = 1 << RestLayer;
        float offsetY = 0;
        engine::Vector2 offsetShowInfoUI{2.2f, 0.6f};
        float delayTime = 1.5f;
        float threshold = 1.0f;
        float avartarScaleRatio = 1.15f;
    };
    void SetParts(engine::world::SpriteRenderer* renderer, engine::Transform* avatar, const Tuning& tuning);

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWorldPointerDown() override;
    void OnWorldPointerHeld() override;
    void OnWorldPointerUp() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    // The slot under the pointer: an empty slot, or the slot of another pet.
    SlotContainer* FindTarget() const;
    void HoverCheck();
    void StartDrag();
    // Ends a drag cut short by the pet going away: nothing stays blocked.
    void AbortDrag();
    void ClearPressState();
    void RestLook();
    static bool IsBusy();
    static engine::Vector3 PointerWorld();

    int _slotLayer = 1 << 6;
    int _petLayer = 1 << RestLayer;
    engine::Ref<engine::world::SpriteRenderer> _renderer;
    float _offsetY = 0;
    float _offsetShowSellUI = 0;
    engine::Vector2 _offsetShowInfoUI{2.2f, 0.6f};
    float _delayTime = 1.5f;
    float _threshold = 1.0f;
    engine::Ref<engine::Transform> _avartarT;
    float _avartarScaleRatio = 1.15f;
    engine::Ref<game::battle::PetView> _petView;
    bool _isDragging = false;
    int _slotIndex = 0;
    engine::Ref<engine::world::BoxCollider> _boxCollider;
    bool _startDrag = false;
    engine::Vector2 _startDragPos;
    bool _isShowInteractionUI = false;
    engine::Vector3 _avatarScaleNormal = engine::Vector3::One();
    float _startPointerEnter = 0;
    engine::tween::Tween _slotTween;
    bool _restoreLook = false;
};

MENAGERIE_TYPE(PetDragController, "game::shop::PetDragController", engine::Component)

} // namespace game::shop
