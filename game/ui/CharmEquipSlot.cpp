/*
 * Runs one equip slot as a small state machine over its model, its drag body and two flags. An
 * empty slot answers the pointer with highlights while the manager reports a stock charm being
 * dragged; a filled one lets its charm be lifted, followed and dropped. Begin, drag and end events
 * pass through BeginDrag, the body's Follow and EndDrag, and EndDrag may wait for the manager's
 * removal request before the body flies back. SetCharm is the one place that changes the model.
 */
#include "game/ui/CharmEquipSlot.h"

#include "engine/core/GameObject.h"
#include "game/ui/CharmDetailUI.h"
#include "game/ui/CharmsEquipManager.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}
// BeginDrag sets this and EndDrag clears it first thing, before any removal request is awaited.
void SetBusy(bool busy) {
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(busy);
    }
}
} // namespace

void CharmEquipSlot::SetParts(const Parts& parts) {
    _tierBg = parts.tierBg;
    _mainImage = parts.mainImage;
    _charmNameTxt = parts.charmNameTxt;
    _charmDesTxt = parts.charmDesTxt;
    _charmInfo = parts.charmInfo;
    _highLighEffect = parts.highLighEffect;
    _highLighHoverEffect = parts.highLighHoverEffect;
    _equipEffect = parts.equipEffect;
    _hintLabel = parts.hintLabel;
    _stackTxt = parts.stackTxt;
    _body.dragTarget = parts.dragTarget;
    _body.targetParent = parts.targetParent;
    _body.maskedImg = parts.maskedImg;
    _body.mainCanvas = parts.mainCanvas;
    _body.timeScaleUp = parts.timeScaleUp;
    _body.scaleMul = parts.scaleMul;
}

void CharmEquipSlot::SetManager(CharmsEquipManager* manager, int slotIndex) {
    _manager = manager;
    _slotIndex = slotIndex;
}

// A null charm only swaps the info object for the hint label. The old name, picture and counter
// stay in the hidden widgets until the next charm overwrites them.
void CharmEquipSlot::SetCharm(std::shared_ptr<game::net::CharmModel> charmModel) {
    _model = std::move(charmModel);
    Show(_charmInfo, _model != nullptr);
    Show(_hintLabel, _model == nullptr);
    if (!_model) {
        return;
    }
    // A filled slot is no drop target, also while the pointer is still on it.
    _isHover = false;
    Show(_highLighEffect, false);
    Show(_highLighHoverEffect, false);
    // The picture may come after the slot was refilled or destroyed. The weak reference covers the
    // second case and the model comparison the first; it compares pointers, so a new model object
    // with the same id also turns the older answer away.
    engine::Ref<CharmEquipSlot> self(this);
    std::shared_ptr<game::net::CharmModel> shown = _model;
    RequestCharmPicture(*_model, {_mainImage.Get(), _body.maskedImg.Get()},
                        [self, shown] { return self && self->_model == shown; });
    if (_charmNameTxt) {
        _charmNameTxt->SetText(_model->Name.value_or(""));
    }
    if (_charmDesTxt) {
        _charmDesTxt->SetText(_model->CharmEffect ? LanguageManager::GetResourceByKey(
                                                        _model->CharmEffect->DescriptionKey.value_or(""))
                                                  : "");
    }
    const std::string rarity = _model->Rarity.value_or("");
    // With no rarity, or no sprite for it, the frame keeps the sprite it had.
    if (IScreenDataHolder* holder = IScreenDataHolder::Get(); holder && !rarity.empty() && _tierBg) {
        if (auto sprite = holder->GetTierCharmSprite(rarity, false)) {
            _tierBg->SetSprite(sprite);
        }
    }
    if (_equipEffect) {
        _equipEffect->Play(true);
    }
    if (_stackTxt) {
        std::string counter = CharmDetailUI::CounterText(*_model);
        _stackTxt->GetGameObject()->SetActive(!counter.empty());
        _stackTxt->SetText(counter);
    }
}

// Highlight and hint label are opposites: one shows exactly when the other is hidden. A filled
// slot shows neither, so it ignores the call.
void CharmEquipSlot::SetHighLight(bool isActive) {
    if (HasItem()) {
        return;
    }
    Show(_highLighEffect, isActive);
    Show(_hintLabel, !isActive);
}

// Changes the look alone. The model stays, so HasItem can differ from what is on screen.
void CharmEquipSlot::SetStatusDisplay(bool isEmpty) {
    Show(_charmInfo, !isEmpty);
    Show(_hintLabel, isEmpty);
}

void CharmEquipSlot::SetPendingRequest(bool pending) {
    _isPendingRequest = pending;
    // Hover is dropped when a request starts and is not restored when it ends; the pointer has to
    // enter again.
    if (pending) {
        _isHover = false;
        Show(_highLighHoverEffect, false);
    }
}

void CharmEquipSlot::OnPointerEnter(engine::ui::PointerEventData&) {
    CharmsEquipManager* manager = _manager.Get();
    if (HasItem() || _isPendingRequest || !manager || !manager->IsDraggingToEquip()) {
        return;
    }
    Show(_highLighHoverEffect, true);
    Show(_highLighEffect, false);
    _isHover = true;
}

void CharmEquipSlot::OnPointerExit(engine::ui::PointerEventData&) {
    _isHover = false;
    Show(_highLighHoverEffect, false);
    CharmsEquipManager* manager = _manager.Get();
    // The plain highlight comes back only while a stock drag is still running, as leaving the slot
    // does not end that drag.
    if (manager && manager->IsDraggingToEquip() && !HasItem()) {
        Show(_highLighEffect, true);
    }
}

void CharmEquipSlot::BeginDrag() {
    if (ViewManager* views = ViewManager::Instance()) {
        views->HideCharmDetail();
    }
    SetBusy(true);
    _body.Lift();
    if (CharmsEquipManager* manager = _manager.Get()) {
        manager->SetRemovePanelActive(true);
    }
}

void CharmEquipSlot::OnBeginDrag(engine::ui::PointerEventData&) {
    if (_body.isAway || !HasItem()) {
        return;
    }
    BeginDrag();
}

void CharmEquipSlot::OnDrag(engine::ui::PointerEventData& e) {
    // Away but not dragging means the body is flying back or waiting for a removal, so the move is
    // ignored. If it lands while the pointer is still dragging, neither flag is set, and the next
    // move starts the drag that OnBeginDrag refused.
    if ((_body.isAway && !_body.isDragging) || !HasItem()) {
        return;
    }
    if (!_body.isDragging) {
        BeginDrag();
    }
    _body.Follow(e.position);
}

void CharmEquipSlot::OnEndDrag(engine::ui::PointerEventData&) {
    // A drag refused at its start never lifted the body, so there is nothing to put back.
    if (!_body.isDragging) {
        return;
    }
    EndDrag();
}

// Clears isDragging before the await but leaves isAway set until the flight ends, which keeps a
// second drag from lifting the body while the request runs.
engine::Task<void> CharmEquipSlot::EndDrag() {
    SetBusy(false);
    _body.isDragging = false;
    CharmsEquipManager* manager = _manager.Get();
    CharmRemovePanel* panel = manager ? manager->RemovePanel() : nullptr;
    if (panel && panel->IsHover() && _model) {
        engine::Task<bool> removing = manager->RemoveEquipment(_model);
        // Only a true answer empties the slot; after a false one the charm is still equipped and
        // just returns to its place.
        if (co_await removing) {
            SetCharm(nullptr);
        }
    }
    // Runs for an emptied slot too, because the end of the flight is what clears isAway and hides
    // the masked picture.
    _body.FlyBack(this, {});
    // Looked up again, as the manager may have gone during the await.
    if (CharmsEquipManager* still = _manager.Get()) {
        still->SetRemovePanelActive(false);
    }
}

void CharmEquipSlot::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_tierBg", _tierBg);
    visitor.Field("_mainImage", _mainImage);
    visitor.Field("_charmNameTxt", _charmNameTxt);
    visitor.Field("_charmDesTxt", _charmDesTxt);
    visitor.Field("_charmInfo", _charmInfo);
    visitor.Field("_highLighEffect", _highLighEffect);
    visitor.Field("_highLighHoverEffect", _highLighHoverEffect);
    visitor.Field("_equipEffect", _equipEffect);
    visitor.Field("_hintLabel", _hintLabel);
    visitor.Field("_stackTxt", _stackTxt);
    _body.Reflect(visitor);
    visitor.Field("_slotIndex", _slotIndex);
}

} // namespace game::ui
