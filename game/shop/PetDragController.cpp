/*
 * Moves a placed pet with the pointer and turns the release into a sale, a merge, a move or a
 * return. A press shows the tooltip and enlarges the picture, and holding past a threshold starts
 * the drag after the line-up has been cached for rollback. While dragging, Update follows the
 * pointer and HoverCheck rearranges slots locally, so a different pet gives way at once and one of
 * the same name only after a delay. The release picks its action from what lies under the pointer,
 * and the shop's answer then confirms it or undoes it. ViewManager's pending flag and the
 * line-up's IsDragingOther are shared by all pets and keep a second one from reacting meanwhile.
 */
#include "game/shop/PetDragController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Input.h"
#include "engine/world/Camera.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/PetView.h"
#include "game/shop/DeckController.h"
#include "game/shop/LineUpShop.h"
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

void PlayUI(const char* clip) {
    if (auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default")) {
        audio->PlayUIAudio(clip);
    }
}

// A missing model, record or id gives an empty string, so two pets without ids compare as equal in
// FindTarget.
std::string IdOf(const std::shared_ptr<GameplayModel::PetModel>& model) {
    return model && model->PetModelRes() ? model->PetModelRes()->Id.value_or("") : std::string();
}

} // namespace

void PetDragController::SetParts(engine::world::SpriteRenderer* renderer, engine::Transform* avatar,
                                 const Tuning& tuning) {
    _renderer = renderer;
    _avartarT = avatar;
    _slotLayer = tuning.slotLayer;
    _petLayer = tuning.petLayer;
    _offsetY = tuning.offsetY;
    _offsetShowInfoUI = tuning.offsetShowInfoUI;
    _delayTime = tuning.delayTime;
    _threshold = tuning.threshold;
    _avartarScaleRatio = tuning.avartarScaleRatio;
}

void PetDragController::Awake() {
    _petView = GetComponent<game::battle::PetView>();
    _boxCollider = GetComponent<engine::world::BoxCollider>();
    if (engine::Transform* avatar = _avartarT.Get()) {
        // Later enlargements multiply this stored scale instead of the current one, so repeated
        // presses never compound.
        _avatarScaleNormal = avatar->LocalScale();
    }
}

game::battle::PetView* PetDragController::PetView() const {
    return _petView.Get();
}

const std::shared_ptr<GameplayModel::PetModel>& PetDragController::PetModel() const {
    // The method returns a reference, so the empty case needs an object that outlives the call.
    static const std::shared_ptr<GameplayModel::PetModel> none;
    game::battle::PetView* view = _petView.Get();
    return view ? view->PetModel() : none;
}

LineUpShop* PetDragController::GetLineUpShop() const {
    ShopGameManager* shop = ShopGameManager::Instance();
    return shop ? shop->GetLineUpShop() : nullptr;
}

DeckController* PetDragController::GetDeckController() const {
    ShopGameManager* shop = ShopGameManager::Instance();
    return shop ? shop->GetDeckController() : nullptr;
}

ShopGameManager* PetDragController::GetShopGameManager() const {
    return ShopGameManager::Instance();
}

// StartDrag raises this same flag, so a running drag makes every pet busy, the dragged one
// included.
bool PetDragController::IsBusy() {
    ViewManager* views = ViewManager::Instance();
    return views && views->IsPendingShowView();
}

Vector3 PetDragController::PointerWorld() {
    engine::world::Camera* camera = engine::world::Camera::Main();
    Vector2 mouse = engine::ui::Input::MousePosition();
    // Without a main camera the raw screen coordinates stand in for world ones.
    return camera ? camera->ScreenToWorldPoint({mouse.x, mouse.y, 0}) : Vector3{mouse.x, mouse.y, 0};
}

// ---- placement ----

void PetDragController::SetContainer(SlotContainer* slot, bool isShake) {
    if (!slot) {
        return;
    }
    GetTransform()->SetParent(slot->GetTransform(), true);
    // The slot left behind is not emptied here; a caller that moves a pet has to deal with its
    // former slot.
    slot->SetPet(this);
    _slotIndex = slot->Index();
    if (engine::world::SpriteRenderer* renderer = _renderer.Get()) {
        renderer->SetSortingOrder(slot->Index());
    }
    // During a drag Update sets the position each frame, so a flight home would compete with it.
    // HoverCheck relies on this to reassign the slot without pulling the pet off the pointer.
    if (!_isDragging) {
        BackToSlot(isShake);
    }
}

// Flies the pet to its resting point in the parent slot, with the collider off until it lands.
void PetDragController::BackToSlot(bool isShakeScale) {
    if (engine::world::BoxCollider* collider = _boxCollider.Get()) {
        collider->SetEnabled(false);
    }
    _slotTween.Kill();
    engine::Transform* t = GetTransform();
    Vector3 rest{0, _offsetY, 0};
    if (isShakeScale) {
        // The shaking variant takes a fixed half second and passes a point 1.5 above the slot's
        // origin before settling.
        _slotTween = engine::tween::LocalPath(t, {{0, 1.5f, 0}, rest}, 0.5f);
    } else {
        // Time grows with horizontal distance only: 4 units away takes 0.2 seconds, while a pet
        // straight above its slot gets a duration of 0.
        float duration = std::fabs(t->LocalPosition().x) * 0.05f;
        _slotTween = engine::tween::LocalMove(t, rest, duration);
    }
    _slotTween.SetEase(engine::tween::Ease::Linear);
    // The pet can be destroyed before the flight ends, for instance after a sale or merge, so the
    // callback checks the reference first.
    engine::Ref<PetDragController> self(this);
    _slotTween.OnComplete([self] {
        if (!self) {
            return;
        }
        if (LineUpShop* lineUp = self->GetLineUpShop()) {
            // The flag is lowered on landing, not on release, so OnWorldPointerDown ignores
            // presses while the pet is still flying home.
            lineUp->IsDragingOther = false;
        }
        if (engine::world::BoxCollider* collider = self->_boxCollider.Get()) {
            collider->SetEnabled(true);
        }
    });
}

// ---- pointer ----

void PetDragController::OnWorldPointerDown() {
    LineUpShop* lineUp = GetLineUpShop();
    if (!Enabled() || IsBusy() || _isDragging || (lineUp && lineUp->IsDragingOther)) {
        return;
    }
    PlayUI("card_hover");
    ShowPetInfoUI(PetModel());
    if (engine::Transform* avatar = _avartarT.Get()) {
        avatar->SetLocalScale(_avatarScaleNormal * _avartarScaleRatio);
    }
}

void PetDragController::OnWorldPointerHeld() {
    if (!Enabled() || IsBusy() || _isDragging) {
        return;
    }
    Vector3 pointer = PointerWorld();
    // The first held call after a press fixes the starting point, and the release clears it again.
    // Distance is in world units: with a threshold of 1, going from (2, 0) to (2, 1.5) starts the
    // drag, while stopping at (2, 0.5) remains a plain press.
    if (!_startDrag) {
        _startDrag = true;
        _startDragPos = {pointer.x, pointer.y};
    }
    if (Vector2::Distance(_startDragPos, {pointer.x, pointer.y}) >= _threshold) {
        StartDrag();
    }
}

void PetDragController::StartDrag() {
    _isDragging = true;
    LineUpShop* lineUp = GetLineUpShop();
    if (lineUp) {
        lineUp->IsDragingOther = true;
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(true);
        views->SetUnRaycastMask(true, false);
    }
    GetGameObject()->SetLayer(DragLayer);
    if (lineUp) {
        // This has to precede the first HoverCheck, which empties and swaps slots; RollBack then
        // has the untouched arrangement to return to.
        lineUp->CacheDataToRollBack();
    }
    if (game::battle::PetView* view = _petView.Get()) {
        view->HideInfo();
    }
    HidePetInfoUI();
    if (engine::world::SpriteRenderer* renderer = _renderer.Get()) {
        renderer->SetSortingLayerName(DragSortingLayer);
        renderer->SetSortingOrder(DragSortingOrder);
    }
    PlayUI("card_move");
    if (DeckController* deck = GetDeckController()) {
        const auto& model = PetModel();
        deck->ShowSellPetPanel(model && model->PetModelRes() ? model->PetModelRes()->SellPrice : 0);
    }
}

void PetDragController::Update() {
    if (!_isDragging) {
        return;
    }
    Vector3 pointer = PointerWorld();
    engine::Transform* t = GetTransform();
    Vector3 at = t->Position();
    // Only x and y follow the pointer; the pet keeps its own depth.
    t->SetPosition({pointer.x, pointer.y, at.z});
    HoverCheck();
}

// Slots take priority. Failing that, a pet under the pointer leads to its parent slot, unless it
// is this pet or has the same id. Null means the pointer is over nothing usable.
SlotContainer* PetDragController::FindTarget() const {
    if (auto* slot = ShopGameManager::RaycastItem<SlotContainer>(_slotLayer)) {
        return slot;
    }
    if (auto* pet = ShopGameManager::RaycastItem<PetDragController>(_petLayer)) {
        if (pet != this && IdOf(pet->PetModel()) != IdOf(PetModel())) {
            return pet->GetComponentInParent<SlotContainer>();
        }
    }
    return nullptr;
}

// Runs every frame of a drag and changes only the local arrangement; the shop is asked on release.
void PetDragController::HoverCheck() {
    LineUpShop* lineUp = GetLineUpShop();
    if (!lineUp) {
        return;
    }
    SlotContainer* target = FindTarget();
    if (!target) {
        // Zero means the delay is not running, so leaving all targets makes the next wait start
        // afresh.
        _startPointerEnter = 0;
        lineUp->DisableAllHighLight(nullptr);
        return;
    }
    target->EnableHighLight();
    SlotContainer* own = lineUp->GetSlot(_slotIndex);
    // The dragged pet gives up its slot at the first target it meets, so that slot counts as free
    // for a displaced pet or for a return.
    if (own && own->MyPet() == this) {
        own->SetPet(nullptr);
    }
    if (!target->HasPet()) {
        // Only the index moves here; SwapPet attaches the pet to the slot on release. Coming from
        // slot 2 over empty slot 4, slot 2 is vacated and the index becomes 4, so a pet displaced
        // next goes to slot 4.
        _slotIndex = target->Index();
        return;
    }
    PetDragController* other = target->MyPet();
    // A pet of the same name stays put until the delay has passed, leaving its slot occupied so
    // that a release merges the two. Holding longer swaps them instead.
    if (ShopText::SameName(other->PetModel(), PetModel())) {
        float now = engine::Time::GetTime();
        if (_startPointerEnter == 0) {
            _startPointerEnter = now;
        }
        if (now - _startPointerEnter <= _delayTime) {
            return;
        }
    }
    if (!own) {
        return;
    }
    // With index 4 and a different pet in slot 1, that pet flies to slot 4 and the dragged one
    // takes index 1. The own slot was looked up beforehand because the second call overwrites the
    // index.
    other->SetContainer(own, false);
    SetContainer(target, false);
    // Emptied again although the dragged pet now belongs here, so that a release sees a free slot
    // and takes the SwapPet path.
    target->SetPet(nullptr);
}

void PetDragController::OnWorldPointerUp() {
    bool wasDragging = _isDragging;
    // The busy flag and the mask are this pet's only while it drags: a release on a pet behind a popup
    // must not unblock the popup's screen.
    if (wasDragging) {
        if (ViewManager* views = ViewManager::Instance()) {
            views->SetPendingShowViewStatus(false);
            views->SetUnRaycastMask(false, false);
        }
    }
    HidePetInfoUI();
    if (engine::Transform* avatar = _avartarT.Get()) {
        avatar->SetLocalScale(_avatarScaleNormal);
    }
    // Also cleared after a mere click, otherwise the next press would measure its distance from
    // the old point.
    _startDrag = false;
    if (!wasDragging) {
        return;
    }
    // Must be cleared before SwapPet runs, since SetContainer skips the landing animation while it
    // is set.
    _isDragging = false;
    LineUpShop* lineUp = GetLineUpShop();
    DeckController* deck = GetDeckController();
    SlotContainer* target = FindTarget();
    if (!target) {
        if (lineUp) {
            lineUp->RollBack();
        }
        // Read before the sell panel is hidden further down.
        if (deck && deck->IsDragingToSellPet()) {
            SellPet();
        }
    } else if (target->HasPet()) {
        // HoverCheck empties the slot of a pet it displaces, so an occupied target normally holds
        // one of the same name still within its delay. None of these tasks is awaited, so the
        // cleanup below does not wait for the shop's answer.
        MergePet(target);
    } else {
        SwapPet(target);
    }
    if (deck) {
        deck->HideSellPetPanel();
    }
    if (lineUp) {
        lineUp->DisableAllHighLight(nullptr);
    }
    _startPointerEnter = 0;
    RestLook();
}

// Undoes the layer, info and sorting changes of StartDrag. The sorting order comes from the slot
// index, so that has to be settled first.
void PetDragController::RestLook() {
    GetGameObject()->SetLayer(RestLayer);
    if (game::battle::PetView* view = _petView.Get()) {
        view->ShowInfo();
    }
    if (engine::world::SpriteRenderer* renderer = _renderer.Get()) {
        renderer->SetSortingOrder(_slotIndex);
        renderer->SetSortingLayerName(RestSortingLayer);
    }
}

void PetDragController::AbortDrag() {
    // Makes the call harmless outside a drag: OnDestroy after OnDisable does nothing more, and
    // neither does the deactivation in SellPet and MergePet, which follows the end of the drag.
    if (!_isDragging) {
        return;
    }
    _isDragging = false;
    _startDrag = false;
    _startPointerEnter = 0;
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(false);
        views->SetUnRaycastMask(false, false);
    }
    if (LineUpShop* lineUp = GetLineUpShop()) {
        lineUp->IsDragingOther = false;
        lineUp->DisableAllHighLight(nullptr);
    }
    if (DeckController* deck = GetDeckController()) {
        deck->HideSellPetPanel();
    }
    // The figure itself is going away: its own look comes back if it is shown again. Switching its parts on
    // now could wake them while the figure is being destroyed.
    _restoreLook = true;
}

void PetDragController::OnEnable() {
    if (_restoreLook) {
        _restoreLook = false;
        RestLook();
    }
}

void PetDragController::OnDisable() {
    AbortDrag();
}

void PetDragController::OnDestroy() {
    // The slot notices by itself that its figure is gone (SlotContainer::LateUpdate).
    AbortDrag();
}

// ---- release actions ----

engine::Task<void> PetDragController::SellPet() {
    LineUpShop* lineUp = GetLineUpShop();
    ShopGameManager* shop = GetShopGameManager();
    if (!lineUp || !shop) {
        co_return;
    }
    lineUp->RollBack();
    GetGameObject()->SetActive(false);
    ViewManager* views = ViewManager::Instance();
    if (views) {
        views->ShowWaitingView(true);
    }
    auto record = PetModel() ? PetModel()->PetModelRes() : nullptr;
    bool sold = co_await shop->SellPet(record);
    // Managers are looked up again after the wait, since they may have changed or gone in the
    // meantime.
    if ((views = ViewManager::Instance())) {
        views->ShowWaitingView(false);
    }
    if (sold) {
        PlayUI("card_sell");
        if ((lineUp = GetLineUpShop())) {
            lineUp->IsDragingOther = false;
        }
        engine::Destroy(GetGameObject());
    } else {
        GetGameObject()->SetActive(true);
        if ((lineUp = GetLineUpShop())) {
            lineUp->RollBack();
        }
    }
}

engine::Task<void> PetDragController::MergePet(engine::Ref<SlotContainer> slotTo) {
    ShopGameManager* shop = GetShopGameManager();
    PetDragController* target = slotTo ? slotTo->MyPet() : nullptr;
    if (!shop || !target) {
        co_return;
    }
    // Both ids are copied before the wait, so the request does not depend on the models staying as
    // they are.
    std::string fromPet = IdOf(PetModel());
    std::string toPet = IdOf(target->PetModel());
    GetGameObject()->SetActive(false);
    bool merged = co_await shop->MergePet(fromPet, toPet, false, 0);
    if (!merged) {
        GetGameObject()->SetActive(true);
        co_return;
    }
    LineUpShop* lineUp = GetLineUpShop();
    if (lineUp) {
        // HoverCheck may already have vacated the slot or another pet may hold it, so it is
        // emptied only if this pet is still registered there.
        if (SlotContainer* own = lineUp->GetSlot(_slotIndex); own && own->MyPet() == this) {
            own->SetPet(nullptr);
        }
    }
    engine::Destroy(GetGameObject());
    if (lineUp) {
        // The merge is final, so a new snapshot replaces the one from the drag start. The slot is
        // emptied first to keep the consumed pet out of it.
        lineUp->CacheDataToRollBack();
    }
    if ((shop = GetShopGameManager())) {
        shop->SwapPetInFormation();
    }
}

engine::Task<void> PetDragController::SwapPet(engine::Ref<SlotContainer> slotTo) {
    ShopGameManager* shop = GetShopGameManager();
    if (!shop || !slotTo) {
        co_return;
    }
    // The pet settles in its new slot before the shop has answered; a refusal rolls the line-up
    // back.
    SetContainer(slotTo.Get(), true);
    bool moved = co_await shop->SwapPetInFormation();
    if (!moved) {
        if (LineUpShop* lineUp = GetLineUpShop()) {
            lineUp->RollBack();
        }
    }
}

// ---- tooltip ----

void PetDragController::ShowPetInfoUI(std::shared_ptr<GameplayModel::PetModel> model) {
    ViewManager* views = ViewManager::Instance();
    if (!views || !model) {
        return;
    }
    Vector3 at = GetTransform()->Position();
    // Formation slots below 3 put the tooltip to the right, the others and a model without a
    // record to the left. With an x offset of 2 and the pet at x 5, slot 1 gives 7 and slot 4
    // gives 3.
    float x = model->PetModelRes() && model->PetModelRes()->SlotInFormation < 3
                  ? at.x + _offsetShowInfoUI.x
                  : at.x - std::fabs(_offsetShowInfoUI.x);
    views->ShowPetDetail({x, at.y + _offsetShowInfoUI.y, 0}, std::move(model));
}

void PetDragController::HidePetInfoUI() {
    if (ViewManager* views = ViewManager::Instance()) {
        views->HidePetDetail();
    }
}

void PetDragController::ScaleUp() {
    if (engine::Transform* avatar = _avartarT.Get()) {
        avatar->SetLocalScale(_avatarScaleNormal * _avartarScaleRatio);
    }
}

void PetDragController::ScaleDown() {
    if (engine::Transform* avatar = _avartarT.Get()) {
        avatar->SetLocalScale(_avatarScaleNormal);
    }
}

// Drag state such as _isDragging and _slotIndex is left out; the pointer handlers and SetContainer
// set it at run time.
void PetDragController::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_slotLayer", _slotLayer);
    visitor.Field("_petLayer", _petLayer);
    visitor.Field("_renderer", _renderer);
    visitor.Field("_offsetY", _offsetY);
    visitor.Field("_offsetShowSellUI", _offsetShowSellUI);
    visitor.Field("_offsetShowInfoUI", _offsetShowInfoUI);
    visitor.Field("_delayTime", _delayTime);
    visitor.Field("_threshold", _threshold);
    visitor.Field("_avartarT", _avartarT);
    visitor.Field("_avartarScaleRatio", _avartarScaleRatio);
}

} // namespace game::shop
