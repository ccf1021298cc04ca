#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/world/Texture.h"
#include "game/battle/IShopBoard.h"
#include "game/net/Models/PetModel.h"
#include "game/shop/GameplayModel/PetModel.h"

namespace game::shop {

class DeckController;
class LineUpShop;
class ShopGameManager;
class SlotContainer;

// One pet the shop offers: tier stars, picture, tier background, tag image, health, attack and price.
// Hovering enlarges it and shows the pet tooltip. Dragged onto the line-up it buys the pet into an empty slot
// or merges it into a pet of the same name; held over an occupied slot it makes the line-up shift aside. A
// refused request, a drop elsewhere or too little mana sends it back into the row and the line-up back to its
// drag-start state.
class PetCardUI : public engine::Component,
                  public engine::ui::IPointerEnterHandler,
                  public engine::ui::IPointerExitHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IEndDragHandler,
                  public game::battle::IShopCard {
public:
    void InitData(std::shared_ptr<game::net::Models::PetModel> modelRes, int goldToBuy, int index);
    void ReloadView(bool isReloadImg) override;
    void Freeze(bool isFreeze);
    void SetInteractable(bool interactable);
    void LoadingImageAnim();
    void ShakeScaleAnim() override;
    engine::Task<bool> BuyPet();
    void BackToLocation(bool isShake);

    int IndexInDeck() const { return _indexInDeck; }
    int Gold() const { return _gold; }
    bool IsFrozen() const { return _isFreeze; }
    bool IsDragging() const { return _isDragging; }
    bool IsRollback() const { return _isRollback; }
    // Dragged, flying back or waiting for its purchase: the deck keeps its row layout off meanwhile.
    bool IsMoving() const { return _isDragging || _isRollback || _isBuying; }
    const std::shared_ptr<GameplayModel::PetModel>& PetModel() const { return _petModel; }
    ShopGameManager* GetShopGameManager() const;
    DeckController* GetDeckController() const;
    LineUpShop* GetLineUpShop() const;

    // IShopCard
    engine::Vector3 CardPosition() const override;
    std::shared_ptr<GameplayModel::PetModel> CardPetModel() const override { return _petModel; }

    // The template's parts and values.
    struct Parts {
        engine::Transform* target = nullptr;
        engine::Transform* dragTarget = nullptr;
        engine::ui::Mask* bgMaskTarget = nullptr;
        engine::ui::RawImage* avatarImg = nullptr;
        engine::ui::RawImage* maskedImg = nullptr;
        engine::ui::Image* tierBg = nullptr;
        engine::ui::Text* healthTxt = nullptr;
        engine::ui::Text* damageTxt = nullptr;
        engine::ui::Text* coinTxt = nullptr;
        engine::GameObject* freezeImg = nullptr;
        engine::ui::Image* petTagImage = nullptr;
        std::vector<engine::GameObject*> tierStars;
        engine::ui::Image* loadingImage = nullptr;
    };
    struct Tuning {
        float offsetShowDetail = 2.2f;
        float timeScaleUp = 0.12f;
        float offsetScale = 1.12f;
        float offsetMove = 24;
        int slotLayer = 1 << 6;
        int petViewLayer = 1 << 3;
        float delayTimeToSwapPet = 1.0f;
        float thresholdToDrag = 1.0f;
        float offsetYToDrag = 2.5f;
        float shakeTime = 0.3f;
        float shakeStrength = 0.15f;
        int vibrato = 10;
        float scaleMul = 1.5f;
        float timeLoading = 0.5f;
    };
    void SetParts(const Parts& parts, const Tuning& tuning);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void BeginDrag();
    void CheckSlot();
    engine::Task<void> Drop();
    // Ends a drag cut short by the card going away (pooled or destroyed): nothing stays blocked.
    void AbortDrag();
    void ResetHover();
    void RestoreBody();
    static engine::Vector3 ScreenToWorld(engine::Vector2 screen);

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _dragTarget;
    engine::Ref<engine::ui::Mask> _bgMaskTarget;
    engine::Ref<engine::ui::RawImage> _avatarImg;
    engine::Ref<engine::ui::RawImage> _maskedImg;
    engine::Ref<engine::ui::Image> _tierBg;
    engine::Ref<engine::ui::Text> _healthTxt;
    engine::Ref<engine::ui::Text> _damageTxt;
    engine::Ref<engine::ui::Text> _coinTxt;
    engine::Ref<engine::GameObject> _freezeImg;
    engine::Ref<engine::ui::Image> _petTagImage;
    std::vector<engine::Ref<engine::GameObject>> _tierStars;
    float _offsetShowDetail = 2.2f;
    float _timeScaleUp = 0.12f;
    float _offsetScale = 1.12f;
    float _offsetMove = 24;
    int _slotLayer = 1 << 6;
    int _petViewLayer = 1 << 3;
    float _delayTimeToSwapPet = 1.0f;
    float _thresholdToDrag = 1.0f;
    float _offsetYToDrag = 2.5f;
    float _shakeTime = 0.3f;
    float _shakeStrength = 0.15f;
    int _vibrato = 10;
    float _scaleMul = 1.5f;
    engine::Ref<engine::ui::Image> _loadingImage;
    float _timeLoading = 0.5f;

    bool _isFreeze = false;
    bool _isDragging = false;
    bool _isRollback = false;
    int _indexInDeck = 0;
    int _gold = 0;
    std::shared_ptr<GameplayModel::PetModel> _petModel;
    engine::tween::Sequence _scaleSequence;
    engine::tween::Tween _shakeTween;
    engine::tween::Tween _flyScale;
    engine::tween::Tween _flyMove;
    float _localPosY = 0;
    engine::Ref<SlotContainer> _oldSlot;
    std::shared_ptr<engine::world::Texture> _mainTexture;
    engine::Vector3 _dragTargetLocalPosition;
    engine::Vector3 _dragTargetOriginalScale = engine::Vector3::One();
    int _dragTargetOriginalSiblingIndex = 0;
    int _targetOriginalSiblingIndex = 0;
    bool _isStartDrag = false;
    engine::Vector2 _startDragPos;
    float _startTimeToCheckDelay = 0;
    bool _isHovering = false;
    float _startTimePointerEnter = 0;
    // Each picture request is answered once; a later one replaces an earlier one still on its way.
    int _imageRequest = 0;
    bool _isBuying = false;
    bool _restoreBody = false;
};

MENAGERIE_TYPE(PetCardUI, "game::shop::PetCardUI", engine::Component)

} // namespace game::shop
