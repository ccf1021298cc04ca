/*
 * Shows one mission as a list row and passes a tap on to the library screen. SetItemData turns the
 * model's flags into a title color and a set of icons; OnClick sets the selection on the model and
 * hands it to the library, and UnSelected takes it back. The model is shared, so the selection is
 * remembered there and not in the row. A tap does not light the highlight itself: SetItemData
 * draws it from the flag.
 */
#include "game/ui/MissionBtnItem.h"

#include "game/ui/LanguageManager.h"
#include "game/ui/LibraryViewController.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}
} // namespace

void MissionBtnItem::SetParts(const Parts& parts) {
    _missionNameTxt = parts.missionNameTxt;
    _selectedBg = parts.selectedBg;
    _markIcon = parts.markIcon;
    _lockIcon = parts.lockIcon;
    _rewardBox = parts.rewardBox;
    _completeBox = parts.completeBox;
    _completeColor = parts.completeColor;
    _normalColor = parts.normalColor;
    _selectedColor = parts.selectedColor;
    _visiableColor = parts.visiableColor;
}

void MissionBtnItem::Start() {
    ViewManager* views = ViewManager::Instance();
    _mainController = views ? views->GetViewByName<LibraryViewController>("library_view") : nullptr;
}

void MissionBtnItem::SetItemData(std::shared_ptr<game::net::MissionModel> model) {
    _model = std::move(model);
    if (!_model) {
        return;
    }
    const game::net::MissionModel& m = *_model;
    if (_missionNameTxt) {
        _missionNameTxt->SetText(LanguageManager::GetResourceByKey(m.Name.value_or("")));
        // The first match wins: selected, then claimable, then finished. A finished mission with
        // its reward waiting gets _completeColor, and _visiableColor once the reward is no longer
        // claimable.
        _missionNameTxt->SetColor(m.IsSelected        ? _selectedColor
                                  : m.RewardClaimable ? _completeColor
                                  : m.IsFinished      ? _visiableColor
                                                      : _normalColor);
    }
    Show(_markIcon, m.RewardClaimable);
    Show(_rewardBox, m.RewardClaimable);
    Show(_selectedBg, m.IsSelected);
    Show(_lockIcon, !m.IsUnlock);
    // Never shown together with the reward box: a finished mission shows the box of the reward
    // until it is claimed, then this one.
    Show(_completeBox, m.IsFinished && !m.RewardClaimable);
}

void MissionBtnItem::OnClick() {
    if (!_model) {
        return;
    }
    // Set before the library is called, so ShowMissionContent already sees the mission as
    // selected.
    _model->IsSelected = true;
    // Looks the library up again if the tap came before Start, or if the view was not found then.
    if (!_mainController) {
        Start();
    }
    if (LibraryViewController* library = _mainController.Get()) {
        library->ShowMissionContent(_model);
    }
}

// Clears the flag as well as the highlight; otherwise the next SetItemData would light it again.
void MissionBtnItem::UnSelected() {
    if (_model) {
        _model->IsSelected = false;
    }
    Show(_selectedBg, false);
}

void MissionBtnItem::OnPointerClick(engine::ui::PointerEventData&) {
    OnClick();
}

// The controller and the model are left out: Start finds the one, SetItemData brings the other.
void MissionBtnItem::Reflect(engine::Visitor& visitor) {
    ListItem::Reflect(visitor);
    visitor.Field("_missionNameTxt", _missionNameTxt);
    visitor.Field("_selectedBg", _selectedBg);
    visitor.Field("_markIcon", _markIcon);
    visitor.Field("_lockIcon", _lockIcon);
    visitor.Field("_rewardBox", _rewardBox);
    visitor.Field("_completeBox", _completeBox);
    visitor.Field("_completeColor", _completeColor);
    visitor.Field("_normalColor", _normalColor);
    visitor.Field("_selectedColor", _selectedColor);
    visitor.Field("_visiableColor", _visiableColor);
}

} // namespace game::ui
