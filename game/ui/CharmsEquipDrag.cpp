/*
 * Lets a charm icon be dragged from its cell onto an equipment slot. BeginDrag closes the detail,
 * marks the views, the manager and the icon as busy and lifts the body; OnDrag moves it after the
 * pointer. EndDrag undoes the marks, equips the charm if a slot is under the pointer, and sends
 * the icon back to its cell in either case. The flags in _body decide which pointer events count.
 */
#include "game/ui/CharmsEquipDrag.h"

#include "engine/core/GameObject.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"
#include "game/ui/CharmsEquipManager.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

void CharmsEquipDrag::SetParts(CharmItem* charmItem, engine::ui::RawImage* maskedImg,
                               engine::Transform* dragTarget, engine::ui::Canvas* mainCanvas, float scaleMul,
                               float timeScaleUp) {
    _charmItem = charmItem;
    _body.maskedImg = maskedImg;
    _body.dragTarget = dragTarget;
    _body.targetParent = GetTransform();
    _body.mainCanvas = mainCanvas;
    _body.scaleMul = scaleMul;
    _body.timeScaleUp = timeScaleUp;
}

void CharmsEquipDrag::OnEnable() {
    ViewManager* views = ViewManager::Instance();
    // Looked up anew on each enable. If it stays null the icon can still be dragged, but a drop
    // equips nothing.
    _manager = views ? views->GetViewByName<CharmsEquipManager>("charm_view") : nullptr;
    // A cell copied from the template rests under itself.
    _body.targetParent = GetTransform();
}

void CharmsEquipDrag::BeginDrag() {
    ViewManager* views = ViewManager::Instance();
    if (views) {
        views->HideCharmDetail();
        views->SetPendingShowViewStatus(true);
    }
    if (CharmsEquipManager* manager = _manager.Get()) {
        manager->SetDraggingCharmStatus(true);
    }
    if (_charmItem) {
        _charmItem->IsPending = true;
        // The hover growth is undone here because OnHoldExit leaves the scale alone while
        // IsPending is set.
        _charmItem->ScaleDown();
    }
    _body.Lift();
    if (auto* audio = framework::core::ServiceLocator::Get<AudioManager>("default")) {
        audio->PlayAudio("card_click_on");
    }
}

void CharmsEquipDrag::OnBeginDrag(engine::ui::PointerEventData&) {
    if (_body.isAway || !_charmItem || !_charmItem->Model()) {
        return;
    }
    BeginDrag();
}

void CharmsEquipDrag::OnDrag(engine::ui::PointerEventData& e) {
    if ((_body.isAway && !_body.isDragging) || !_charmItem || !_charmItem->Model()) {
        return;
    }
    // A drag whose start was refused, say because the charm had not been set yet, begins here as
    // soon as the conditions hold.
    if (!_body.isDragging) {
        BeginDrag();
    }
    _body.Follow(e.position);
}

void CharmsEquipDrag::OnEndDrag(engine::ui::PointerEventData&) {
    // A refused drag ends here too; without this test it would clear busy marks it never set and
    // start a flight back.
    if (!_body.isDragging) {
        return;
    }
    EndDrag();
}

engine::Task<void> CharmsEquipDrag::EndDrag() {
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(false);
    }
    _body.isDragging = false;
    if (_charmItem) {
        _charmItem->IsPending = false;
    }
    CharmsEquipManager* manager = _manager.Get();
    if (manager) {
        manager->SetDraggingCharmStatus(false);
    }
    CharmEquipSlot* target = manager ? manager->GetHoverCharmSlot() : nullptr;
    if (target && _charmItem && _charmItem->Model()) {
        engine::Task<bool> equipping = manager->AddEquipment(_charmItem->Model(), target->SlotIndex());
        // The flight back waits for the equipping to finish. The result is not read, so the icon
        // returns after a failure as well.
        co_await equipping;
    }
    BackToLocation();
}

void CharmsEquipDrag::BackToLocation() {
    if (_charmItem) {
        // Pending again for the flight, so that the pointer cannot scale a moving icon; the
        // callback lifts it on arrival, through a Ref because the icon may be gone by then.
        _charmItem->IsPending = true;
    }
    engine::Ref<CharmItem> icon = _charmItem;
    _body.FlyBack(this, [icon] {
        if (icon) {
            icon->IsPending = false;
        }
    });
}

void CharmsEquipDrag::OnPointerEnter(engine::ui::PointerEventData&) {
    CharmsEquipManager* manager = _manager.Get();
    // While a charm is being dragged, icons passed on the way open no detail and do not grow.
    if (_charmItem && _charmItem->Model() && !(manager && manager->IsDraggingToEquip())) {
        _charmItem->OnHoldEnter();
    }
}

void CharmsEquipDrag::OnPointerExit(engine::ui::PointerEventData&) {
    // Has no drag test, so a detail opened before the drag can still be closed.
    if (_charmItem) {
        _charmItem->OnHoldExit();
    }
}

void CharmsEquipDrag::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_charmItem", _charmItem);
    _body.Reflect(visitor);
}

} // namespace game::ui
