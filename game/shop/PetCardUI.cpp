/*
 * Shows one pet for sale and turns a pointer drag into a purchase or a merge. OnDrag waits for the
 * threshold, then BeginDrag lifts the card's body and has the line-up remember its pets; from then
 * on Update calls CheckSlot, which keeps the slot under the pointer in _oldSlot. OnEndDrag hands
 * over to Drop, which either buys and destroys the card or sends it home through BackToLocation,
 * which also rolls the line-up back. _isDragging, _isRollback and _isBuying tell these stages
 * apart. A card disabled in the middle of one goes through AbortDrag, and OnEnable puts its body
 * back later.
 */
#include "game/shop/PetCardUI.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/world/Camera.h"
#include "framework/core/ServiceLocator.h"
#include "game/shop/DeckController.h"
#include "game/shop/GameManager.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopText.h"
#include "game/shop/SlotContainer.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ViewManager.h"

namespace game::shop {

using engine::Vector2;
using engine::Vector3;
using game::ui::ViewManager;

namespace {

// Without an audio service the clip is skipped, so callers needn't check.
void PlayUI(const char* clip) {
    if (auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default")) {
        audio->PlayUIAudio(clip);
    }
}

GameManager* Data() {
    // The name has to match the one GameManagerInitializer registers the manager under.
    return framework::core::ServiceLocator::Get<GameManager>("default");
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

// Switches the component's whole game object, not just the component. An empty reference is passed
// over, so optional parts need no test at the call.
template <class T> void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) {
        c->GetGameObject()->SetActive(shown);
    }
}

} // namespace

void PetCardUI::SetParts(const Parts& parts, const Tuning& tuning) {
    _target = parts.target;
    _dragTarget = parts.dragTarget;
    _bgMaskTarget = parts.bgMaskTarget;
    _avatarImg = parts.avatarImg;
    _maskedImg = parts.maskedImg;
    _tierBg = parts.tierBg;
    _healthTxt = parts.healthTxt;
    _damageTxt = parts.damageTxt;
    _coinTxt = parts.coinTxt;
    _freezeImg = parts.freezeImg;
    _petTagImage = parts.petTagImage;
    // Cleared first, so that a second call replaces the stars instead of adding to them.
    _tierStars.clear();
    for (engine::GameObject* star : parts.tierStars) {
        _tierStars.emplace_back(star);
    }
    _loadingImage = parts.loadingImage;
    _offsetShowDetail = tuning.offsetShowDetail;
    _timeScaleUp = tuning.timeScaleUp;
    _offsetScale = tuning.offsetScale;
    _offsetMove = tuning.offsetMove;
    _slotLayer = tuning.slotLayer;
    _petViewLayer = tuning.petViewLayer;
    _delayTimeToSwapPet = tuning.delayTimeToSwapPet;
    _thresholdToDrag = tuning.thresholdToDrag;
    _offsetYToDrag = tuning.offsetYToDrag;
    _shakeTime = tuning.shakeTime;
    _shakeStrength = tuning.shakeStrength;
    _vibrato = tuning.vibrato;
    _scaleMul = tuning.scaleMul;
    _timeLoading = tuning.timeLoading;
}

ShopGameManager* PetCardUI::GetShopGameManager() const {
    return ShopGameManager::Instance();
}

DeckController* PetCardUI::GetDeckController() const {
    ShopGameManager* shop = GetShopGameManager();
    return shop ? shop->GetDeckController() : nullptr;
}

LineUpShop* PetCardUI::GetLineUpShop() const {
    ShopGameManager* shop = GetShopGameManager();
    return shop ? shop->GetLineUpShop() : nullptr;
}

Vector3 PetCardUI::CardPosition() const {
    return GetTransform()->Position();
}

Vector3 PetCardUI::ScreenToWorld(Vector2 screen) {
    engine::world::Camera* camera = engine::world::Camera::Main();
    // Without a main camera the screen coordinates are returned unchanged, so the drag threshold
    // is then measured in screen units.
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{screen.x, screen.y, 0};
}

// Remembers the resting height, which ResetHover returns the card to after a hover has lifted it.
void PetCardUI::Start() {
    if (engine::Transform* target = _target.Get()) {
        _localPosY = target->LocalPosition().y;
    }
}

// ---- data ----

void PetCardUI::InitData(std::shared_ptr<game::net::Models::PetModel> modelRes, int goldToBuy, int index) {
    // This index goes with the purchase and merge calls in BuyPet, so it must be the card's place
    // in the deck.
    _indexInDeck = index;
    _petModel = std::make_shared<GameplayModel::PetModel>(modelRes, false);
    _gold = goldToBuy;
    int tier = modelRes ? modelRes->Tier : 0;
    // Tier 3 shows stars 0, 1 and 2 and hides the rest; a missing record counts as tier 0 and
    // hides them all.
    for (size_t i = 0; i < _tierStars.size(); ++i) {
        SetShown(_tierStars[i], static_cast<int>(i) < tier);
    }
    ReloadView(true);
}

// With isReloadImg false the current picture stays, and only the tier and tag sprites and the
// texts are refreshed. Both ways end in a shake.
void PetCardUI::ReloadView(bool isReloadImg) {
    // The conditional produces a copy of the pointer, and the reference keeps that copy alive, so
    // the record stays valid to the end of the method.
    const auto& record = _petModel ? _petModel->PetModelRes() : nullptr;
    if (isReloadImg) {
        // The masked image stands in until the texture arrives; the callback swaps the two.
        SetShown(_maskedImg, true);
        SetShown(_avatarImg, false);
        // Numbers the downloads so that a late answer can be told from the current one. If pet A
        // is requested as 1 and the card then gets pet B as 2, A's texture arrives with 1, differs
        // from _imageRequest and is dropped.
        int request = ++_imageRequest;
        GameManager* data = Data();
        if (data && record) {
            // The card may be destroyed before the download ends, so the callback holds a
            // reference it can test rather than a bare this.
            engine::Ref<PetCardUI> self(this);
            data->DownloadImage(
                [self, request](std::shared_ptr<engine::world::Texture> texture) {
                    if (!self || self->_imageRequest != request || !texture) {
                        return;
                    }
                    self->_mainTexture = texture;
                    if (auto* avatar = self->_avatarImg.Get()) {
                        avatar->SetTexture(texture);
                    }
                    if (auto* masked = self->_maskedImg.Get()) {
                        masked->SetTexture(texture);
                    }
                    SetShown(self->_maskedImg, false);
                    SetShown(self->_avatarImg, true);
                },
                record->Name.value_or(""), record->ImageUrl.value_or(""));
        }
    }
    if (GameManager* data = Data(); data && record) {
        if (engine::ui::Image* tierBg = _tierBg.Get()) {
            // If no sprite is found for the tier, the background keeps the one it has.
            if (auto sprite = data->GetTierLibrarySprite(std::to_string(record->Tier))) {
                tierBg->SetSprite(sprite);
            }
        }
        if (engine::ui::Image* tagImage = _petTagImage.Get()) {
            if (auto tag = data->GetPetTag(record->PetTag.value_or(""))) {
                tagImage->SetSprite(tag->OtherImage);
            }
        }
    }
    if (_petModel) {
        if (auto* health = _healthTxt.Get()) {
            health->SetText(std::to_string(_petModel->Health()));
        }
        if (auto* damage = _damageTxt.Get()) {
            damage->SetText(std::to_string(_petModel->Damage()));
        }
    }
    // The price comes from InitData, not from the pet record, so it is written even when there is
    // no record.
    if (auto* coin = _coinTxt.Get()) {
        coin->SetText(std::to_string(_gold));
    }
    ShakeScaleAnim();
}

// While the flag is set, OnDrag and BeginDrag return early, so the card can't be picked up.
void PetCardUI::Freeze(bool isFreeze) {
    _isFreeze = isFreeze;
    SetShown(_freezeImg, isFreeze);
}

void PetCardUI::SetInteractable(bool interactable) {
    if (auto* group = GetComponent<engine::ui::CanvasGroup>()) {
        group->SetAlpha(interactable ? 1.0f : 0.3f);
    }
    SetEnabled(interactable);
}

void PetCardUI::LoadingImageAnim() {
    if (engine::ui::Image* loading = _loadingImage.Get()) {
        // Starts from full each time, whatever an earlier run left, and drains to nothing over
        // _timeLoading.
        loading->SetFillAmount(1);
        engine::tween::FillAmount(loading, 0, _timeLoading);
    }
}

void PetCardUI::ShakeScaleAnim() {
    engine::Transform* target = _target.Get();
    if (!target) {
        return;
    }
    // Ends the previous shake before the next one starts, so that two tweens never work on the
    // same scale.
    _shakeTween.Kill();
    engine::Ref<engine::Transform> t(target);
    // Runs on completion and on kill alike, so a shake cut short doesn't leave the card at an odd
    // size. The reference is tested because the transform may be gone by then.
    auto rest = [t] {
        if (t) {
            t->SetLocalScale(Vector3::One());
        }
    };
    _shakeTween = engine::tween::ShakeScale(target, _shakeTime, Vector3{_shakeStrength, _shakeStrength, 0},
                                            _vibrato, 0, true);
    _shakeTween.SetEase(engine::tween::Ease::Linear).OnComplete(rest).OnKill(rest);
}

// ---- hover ----

void PetCardUI::OnPointerEnter(engine::ui::PointerEventData&) {
    LineUpShop* lineUp = GetLineUpShop();
    // No hover effect while this card is dragged or flying back, or while the line-up reports
    // another drag: the lift would work against the drag's own movement.
    if (_isDragging || _isRollback || (lineUp && lineUp->IsDragingOther)) {
        return;
    }
    // Sound and start time belong to the first entry only; a repeated enter event without an exit
    // renews the detail view and the tween.
    if (!_isHovering) {
        PlayUI("card_hover");
        _startTimeToCheckDelay = engine::Time::GetTime();
    }
    _isHovering = true;
    engine::Transform* target = _target.Get();
    if (!target) {
        return;
    }
    if (ViewManager* views = ViewManager::Instance()) {
        Vector3 at = target->Position();
        views->ShowPetDetail({at.x, at.y + _offsetShowDetail, at.z}, _petModel);
    }
    // The old sequence has to stop before a new one drives the same transform. Join then runs the
    // lift alongside the scaling rather than after it.
    _scaleSequence.Kill();
    _scaleSequence = engine::tween::Sequence::Create();
    _scaleSequence.Append(engine::tween::Scale(target, Vector3{_offsetScale, _offsetScale, 0}, _timeScaleUp));
    _scaleSequence.Join(engine::tween::LocalMoveY(target, _offsetMove, _timeScaleUp));
}

void PetCardUI::OnPointerExit(engine::ui::PointerEventData&) {
    if (ViewManager* views = ViewManager::Instance()) {
        views->HidePetDetail();
    }
    // The detail view is closed in every case, but during a drag or the flight home the card's
    // transform is left alone.
    if (_isDragging || _isRollback) {
        return;
    }
    ResetHover();
    _isHovering = false;
}

// Snaps back instead of tweening. The kill comes first, or the running sequence would overwrite
// the values set here; only the height is restored, while x and z stay as they are.
void PetCardUI::ResetHover() {
    _scaleSequence.Kill();
    if (engine::Transform* target = _target.Get()) {
        target->SetLocalScale(Vector3::One());
        Vector3 at = target->LocalPosition();
        target->SetLocalPosition({at.x, _localPosY, at.z});
    }
}

// ---- drag ----

void PetCardUI::OnDrag(engine::ui::PointerEventData& e) {
    if (_isRollback || _isFreeze) {
        return;
    }
    Vector3 pointer = ScreenToWorld(e.position);
    // The first drag event only fixes the starting point. The card stays put until the pointer is
    // _thresholdToDrag away from it, so a small slip doesn't start a drag.
    if (!_isStartDrag) {
        _isStartDrag = true;
        _startDragPos = {pointer.x, pointer.y};
    }
    if (!_isDragging && Vector2::Distance(_startDragPos, {pointer.x, pointer.y}) >= _thresholdToDrag) {
        BeginDrag();
    }
    if (_isDragging) {
        if (engine::Transform* body = _dragTarget.Get()) {
            // The body is held _offsetYToDrag from the pointer and keeps its own depth.
            body->SetPosition({pointer.x, pointer.y + _offsetYToDrag, body->Position().z});
        }
    }
}

void PetCardUI::BeginDrag() {
    if (_isRollback || _isFreeze) {
        return;
    }
    ViewManager* views = ViewManager::Instance();
    if (views) {
        views->HidePetDetail();
        views->SetPendingShowViewStatus(true);
        views->SetUnRaycastMask(true, true);
    }
    engine::Transform* body = _dragTarget.Get();
    engine::Transform* target = _target.Get();
    if (!body || !target) {
        return;
    }
    // Has to be read before the body changes parent: BackToLocation puts it back under the mask
    // and moves it to this local position.
    _dragTargetLocalPosition = body->LocalPosition();
    _isDragging = true;
    if (LineUpShop* lineUp = GetLineUpShop()) {
        lineUp->IsDragingOther = true;
        // Must happen before CheckSlot shifts the first pet, or RollBack would restore a row that
        // has already been changed.
        lineUp->CacheDataToRollBack();
    }
    SetShown(_maskedImg, true);
    body->SetParent(target, true);
    _dragTargetOriginalScale = body->LocalScale();
    body->SetLocalScale(_dragTargetOriginalScale * _scaleMul);
    _dragTargetOriginalSiblingIndex = body->GetSiblingIndex();
    body->SetAsLastSibling();
    if (DeckController* deck = GetDeckController()) {
        if (engine::ui::LayoutGroup* layout = deck->HorizontalGroup()) {
            // Switched off before the card changes its sibling order, because an active layout
            // would rearrange the row around it. RestoreBody or a successful Drop switches it on
            // again.
            layout->SetEnabled(false);
        }
    }
    // Saved before SetAsLastSibling, which puts the card in front of its neighbours.
    _targetOriginalSiblingIndex = GetTransform()->GetSiblingIndex();
    GetTransform()->SetAsLastSibling();
    PlayUI("card_click_on");
    ResetHover();
}

// Checked from Update rather than from drag events, since the wait over a pet of the same name
// must run on while the pointer rests.
void PetCardUI::Update() {
    if (_isDragging) {
        CheckSlot();
    }
}

// Looks for a slot under the pointer first, then for a pet figure, whose parent slot counts as the
// target. So a figure that covers its slot can still be aimed at.
void PetCardUI::CheckSlot() {
    LineUpShop* lineUp = GetLineUpShop();
    SlotContainer* target = ShopGameManager::RaycastItem<SlotContainer>(_slotLayer);
    if (!target) {
        if (auto* pet = ShopGameManager::RaycastItem<PetDragController>(_petViewLayer)) {
            target = pet->GetComponentInParent<SlotContainer>();
        }
    }
    // Away from the row the target is forgotten, so a drop here sends the card home, and the wait
    // for a same-name pet starts afresh.
    if (!target) {
        if (SlotContainer* old = _oldSlot.Get()) {
            old->DisableHighLight();
        }
        _oldSlot = nullptr;
        _startTimePointerEnter = 0;
        if (lineUp) {
            lineUp->DisableAllHighLight(nullptr);
        }
        return;
    }
    // This is the slot that Drop and BuyPet act on after the release.
    _oldSlot = target;
    target->EnableHighLight();
    if (!target->HasPet()) {
        return;
    }
    // A pet of the same name can be merged with, so it holds its place for a while to let the
    // player drop on it; any other pet may be shifted at once. With a delay of 0.5 and the pointer
    // arriving at 12.0, the shift waits until after 12.5.
    if (ShopText::SameName(target->MyPet()->PetModel(), _petModel)) {
        float now = engine::Time::GetTime();
        if (_startTimePointerEnter == 0) {
            _startTimePointerEnter = now;
        }
        if (!(now - _startTimePointerEnter > _delayTimeToSwapPet)) {
            return;
        }
    }
    // Shifting needs an empty slot to move toward, and CanSwap spaces the shifts out, as this
    // point can be reached on every update.
    if (lineUp && target->HasPet() && !lineUp->IsFullSlot() && lineUp->CanSwap()) {
        target->ReSortOrAdd();
    }
}

void PetCardUI::OnEndDrag(engine::ui::PointerEventData&) {
    // Reset even when no drag began, so the next one measures from its own starting point.
    _isStartDrag = false;
    if (_isFreeze || !_isDragging) {
        return;
    }
    Drop();
}

// Three ways out: no slot under the card, too little gold, or a purchase attempt. Whatever doesn't
// end in a purchase goes through BackToLocation, which also undoes the shifted pets.
engine::Task<void> PetCardUI::Drop() {
    if (LineUpShop* lineUp = GetLineUpShop()) {
        lineUp->IsDragingOther = false;
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(false);
        views->SetUnRaycastMask(false, true);
    }
    // Cleared before the purchase is awaited, so Update no longer changes _oldSlot or the
    // highlights while the answer is pending.
    _isDragging = false;
    DeckController* deck = GetDeckController();
    if (!_oldSlot) {
        BackToLocation(true);
    } else if (!deck || !deck->EnoughGold(_gold)) {
        if (ViewManager* views = ViewManager::Instance()) {
            views->ShowAlertText("shopscreen_alert_not_enought_gold", {}, true);
        }
        BackToLocation(true);
    } else {
        bool bought = co_await BuyPet();
        if (bought) {
            // Fetched again because the shop may have gone during the wait.
            if ((deck = GetDeckController())) {
                deck->RemoveCard(this);
                if (engine::ui::LayoutGroup* layout = deck->HorizontalGroup()) {
                    layout->SetEnabled(true);
                }
            }
            engine::Destroy(GetGameObject());
        } else {
            BackToLocation(true);
        }
    }
    if (LineUpShop* lineUp = GetLineUpShop()) {
        lineUp->DisableAllHighLight(nullptr);
    }
}

// An empty slot means a purchase and a pet of the same name a merge. A slot held by a different
// pet gives false, and Drop then sends the card back.
engine::Task<bool> PetCardUI::BuyPet() {
    SlotContainer* slot = _oldSlot.Get();
    ShopGameManager* shop = GetShopGameManager();
    if (!slot || !shop) {
        co_return false;
    }
    slot->DisableHighLight();
    engine::Ref<SlotContainer> slotRef(slot);
    if (!slot->HasPet()) {
        // The body is hidden while the request runs and shown again whatever the result, since a
        // refused card still has to fly home.
        SetShown(_dragTarget, false);
        // Lets AbortDrag see that a card disabled during the request needs its body restored,
        // although _isDragging is already false.
        _isBuying = true;
        bool bought = co_await shop->BuyPet(_indexInDeck, slotRef, _petModel);
        _isBuying = false;
        SetShown(_dragTarget, true);
        co_return bought;
    }
    if (ShopText::SameName(slot->MyPet()->PetModel(), _petModel)) {
        // The card's pet is the source of the merge and the pet in the slot is the one that
        // receives it.
        std::string fromPet = _petModel->PetModelRes()->Id.value_or("");
        std::string toPet = slot->MyPet()->PetModel()->PetModelRes()->Id.value_or("");
        SetShown(_dragTarget, false);
        _isBuying = true;
        bool merged = co_await shop->MergePet(fromPet, toPet, true, _indexInDeck);
        _isBuying = false;
        SetShown(_dragTarget, true);
        if (merged) {
            if ((shop = GetShopGameManager())) {
                shop->SwapPetInFormation();
            }
        }
        co_return merged;
    }
    co_return false;
}

void PetCardUI::BackToLocation(bool isShake) {
    // Blocks hovering and dragging until RestoreBody clears it at the end of the flight.
    _isRollback = true;
    engine::Transform* body = _dragTarget.Get();
    engine::ui::Mask* mask = _bgMaskTarget.Get();
    if (mask) {
        // Off during the flight, as the body becomes a child of the mask again while still outside
        // it and would be clipped.
        mask->SetEnabled(false);
    }
    if (body && mask) {
        body->SetParent(mask->GetTransform(), true);
        _flyScale.Kill();
        _flyMove.Kill();
        _flyScale = engine::tween::Scale(body, _dragTargetOriginalScale, _timeScaleUp);
        // The move lasts twice as long as the scaling, so its completion marks the end of both:
        // with _timeScaleUp at 0.2 the size is back after 0.2 and the position after 0.4.
        _flyMove = engine::tween::LocalMove(body, _dragTargetLocalPosition, 2 * _timeScaleUp);
        engine::Ref<PetCardUI> self(this);
        _flyMove.OnComplete([self, isShake] {
            if (!self) {
                return;
            }
            self->RestoreBody();
            if (isShake) {
                self->ShakeScaleAnim();
            }
        });
    } else {
        // With no body or mask there is no flight to wait for. Restoring at once matters, because
        // _isRollback would otherwise stay set and the card would ignore the pointer.
        RestoreBody();
    }
    // The pets go back at once, without waiting for the card to land.
    if (LineUpShop* lineUp = GetLineUpShop()) {
        lineUp->RollBack();
    }
}

// Last step of the flight home and of OnEnable. The body must already be under the mask, and the
// card gets its old sibling index before the layout is switched on, so that the row is laid out in
// the old order.
void PetCardUI::RestoreBody() {
    if (engine::ui::Mask* mask = _bgMaskTarget.Get()) {
        mask->SetEnabled(true);
    }
    if (engine::Transform* body = _dragTarget.Get()) {
        body->SetSiblingIndex(_dragTargetOriginalSiblingIndex);
    }
    GetTransform()->SetSiblingIndex(_targetOriginalSiblingIndex);
    _isRollback = false;
    // BeginDrag showed the masked image; it stays only if no texture has arrived yet.
    SetShown(_maskedImg, !_mainTexture);
    if (DeckController* deck = GetDeckController()) {
        if (engine::ui::LayoutGroup* layout = deck->HorizontalGroup()) {
            layout->SetEnabled(true);
        }
    }
    Freeze(_isFreeze);
}

void PetCardUI::AbortDrag() {
    _isStartDrag = false;
    if (!_isDragging && !_isRollback && !_isBuying) {
        return;
    }
    // Kept because the flag is cleared next, and only an unfinished drag still has the line-up and
    // the views to reset. In a flight home BackToLocation has already rolled the row back.
    bool wasDragging = _isDragging;
    _isDragging = false;
    _isRollback = false;
    // Both tweens stop here, so they can't go on moving the body while the card is off.
    _flyScale.Kill();
    _flyMove.Kill();
    if (wasDragging) {
        if (LineUpShop* lineUp = GetLineUpShop()) {
            lineUp->IsDragingOther = false;
            lineUp->RollBack();
            lineUp->DisableAllHighLight(nullptr);
        }
        if (ViewManager* views = ViewManager::Instance()) {
            views->SetPendingShowViewStatus(false);
            views->SetUnRaycastMask(false, true);
        }
    }
    // The card itself is going away (pooled or destroyed): its body goes back into place when it is shown
    // again, and the deck switches its row layout back on by itself.
    _restoreBody = true;
}

// Finishes what AbortDrag put off, and does so once. Position and scale are set directly, without
// a flight.
void PetCardUI::OnEnable() {
    if (!_restoreBody) {
        return;
    }
    _restoreBody = false;
    engine::Transform* body = _dragTarget.Get();
    if (engine::ui::Mask* mask = _bgMaskTarget.Get(); body && mask) {
        body->SetParent(mask->GetTransform(), false);
        body->SetLocalPosition(_dragTargetLocalPosition);
        body->SetLocalScale(_dragTargetOriginalScale);
    }
    // The card may have been disabled during a purchase, while BuyPet had the body hidden.
    SetShown(_dragTarget, true);
    RestoreBody();
}

void PetCardUI::OnDisable() {
    AbortDrag();
    _isHovering = false;
    _scaleSequence.Kill();
}

// Visits the same parts and tuning values that SetParts fills, so a new one belongs in both
// places.
void PetCardUI::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_target", _target);
    visitor.Field("_dragTarget", _dragTarget);
    visitor.Field("_bgMaskTarget", _bgMaskTarget);
    visitor.Field("_avatarImg", _avatarImg);
    visitor.Field("_maskedImg", _maskedImg);
    visitor.Field("_tierBg", _tierBg);
    visitor.Field("_healthTxt", _healthTxt);
    visitor.Field("_damageTxt", _damageTxt);
    visitor.Field("_coinTxt", _coinTxt);
    visitor.Field("_freezeImg", _freezeImg);
    visitor.Field("_petTagImage", _petTagImage);
    visitor.Field("_tierStars", _tierStars);
    visitor.Field("_offsetShowDetail", _offsetShowDetail);
    visitor.Field("_timeScaleUp", _timeScaleUp);
    visitor.Field("_offsetScale", _offsetScale);
    visitor.Field("_offsetMove", _offsetMove);
    visitor.Field("_slotLayer", _slotLayer);
    visitor.Field("_petViewLayer", _petViewLayer);
    visitor.Field("_delayTimeToSwapPet", _delayTimeToSwapPet);
    visitor.Field("_thresholdToDrag", _thresholdToDrag);
    visitor.Field("_offsetYToDrag", _offsetYToDrag);
    visitor.Field("_shakeTime", _shakeTime);
    visitor.Field("_shakeStrength", _shakeStrength);
    visitor.Field("_vibrato", _vibrato);
    visitor.Field("_scaleMul", _scaleMul);
    visitor.Field("_loadingImage", _loadingImage);
    visitor.Field("_timeLoading", _timeLoading);
}

} // namespace game::shop
