/*
 * Links one grid icon to its screen in both directions: a tap marks the icon's charm and reports
 * it to the screen, and the screen's selection event makes the other icons drop their mark. The
 * selected flag lives on the charm model, so a cell that is given other data can redraw its frame
 * from it.
 */
#include "game/ui/CharmGridAdapter.h"

#include "game/ui/CharmGridViewBase.h"

namespace game::ui {

void CharmGridAdapter::SetParts(CharmItem* charmItem, CharmGridViewBase* manager,
                                engine::GameObject* selectedFrame) {
    _charmItem = charmItem;
    _manager = manager;
    _selectedFrame = selectedFrame;
}

void CharmGridAdapter::Awake() {
    // Subscribed here rather than on the template: events are not copied with a cell.
    if (CharmItem* icon = _charmItem.Get()) {
        icon->OnSetData.Subscribe(this, &CharmGridAdapter::OnIconData);
    }
}

void CharmGridAdapter::Start() {
    if (CharmGridViewBase* manager = _manager.Get()) {
        manager->OnCharmSelect.Subscribe(this, &CharmGridAdapter::OnCharmSelected);
        // Remembers the screen actually subscribed to, so OnDestroy leaves that one even if
        // SetParts has since named another. It stays empty when Start never ran.
        _subscribedTo = manager;
    }
}

void CharmGridAdapter::OnDestroy() {
    if (CharmGridViewBase* manager = _subscribedTo.Get()) {
        manager->OnCharmSelect.Unsubscribe(this, &CharmGridAdapter::OnCharmSelected);
    }
}

void CharmGridAdapter::OnCharmSelected(std::shared_ptr<game::net::CharmModel> chosen) {
    // An icon that shows no charm (a cell not filled yet) has nothing to clear.
    if (!chosen || !_charmItem || !_charmItem->Model()) {
        return;
    }
    const std::shared_ptr<game::net::CharmModel>& mine = _charmItem->Model();
    // The icon of the chosen charm is left alone; for example, choosing "b" clears the icon
    // showing "a" and keeps the one showing "b".
    if (!mine->IsExact(chosen->Id.value_or(""))) {
        mine->IsSelected = false;
        _charmItem->OnDeselected();
        if (_selectedFrame) {
            _selectedFrame->SetActive(false);
        }
    }
}

void CharmGridAdapter::ShowDetail() {
    const std::shared_ptr<game::net::CharmModel> charm = _charmItem ? _charmItem->Model() : nullptr;
    if (!charm) {
        return;
    }
    // Set before the screen is told, so whatever it does with the charm already sees it as
    // selected.
    charm->IsSelected = true;
    if (CharmGridViewBase* manager = _manager.Get()) {
        manager->OnShowCharmDetail(charm);
    }
    _charmItem->OnSelected();
    if (_selectedFrame) {
        _selectedFrame->SetActive(true);
    }
}

void CharmGridAdapter::OnDataSet() {
    const std::shared_ptr<game::net::CharmModel> charm = _charmItem ? _charmItem->Model() : nullptr;
    if (_selectedFrame) {
        // An icon without a charm hides the frame, so nothing is left from the cell's earlier
        // data.
        _selectedFrame->SetActive(charm && charm->IsSelected);
    }
}

void CharmGridAdapter::OnPointerClick(engine::ui::PointerEventData&) {
    ShowDetail();
}

void CharmGridAdapter::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_charmItem", _charmItem);
    visitor.Field("_manager", _manager);
    visitor.Field("_selectedFrame", _selectedFrame);
}

} // namespace game::ui
