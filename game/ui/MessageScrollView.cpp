/*
 * Keeps the mails and hands them to the list view row by row: the view calls back with an index,
 * and the row is filled from the kept list. SetParts must come before SetData, since nothing is
 * shown without a view.
 */
#include "game/ui/MessageScrollView.h"

#include "game/ui/MailCenterViewController.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/MessageListViewItem.h"

namespace game::ui {

void MessageScrollView::SetParts(engine::ui::ListView* view, MailCenterViewController* manager) {
    _mainListView = view;
    _manager = manager;
}

void MessageScrollView::SetData(game::net::ModelList<game::net::Models::MessageModel> messages) {
    _lstDatas = std::move(messages);
    SortData();
    int count = _lstDatas ? static_cast<int>(_lstDatas->size()) : 0;
    // The callback is handed over only on the first set-up. It reads _lstDatas when called, so
    // later lists reach it too.
    MenuScreenKit::ShowItems(_mainListView.Get(), count, [this](engine::ui::ListView& v, int index) {
        return OnGetItemByIndex(v, index);
    });
}

engine::ui::ListItem* MessageScrollView::OnGetItemByIndex(engine::ui::ListView& view, int index) {
    // A bad index or a null mail yields no row.
    if (!_lstDatas || index < 0 || index >= static_cast<int>(_lstDatas->size()) || !(*_lstDatas)[index]) {
        return nullptr;
    }
    auto* row = dynamic_cast<MessageListViewItem*>(view.TakeItem(ItemTemplate));
    if (row) {
        row->SetManager(_manager.Get());
        row->SetData((*_lstDatas)[index]);
    }
    return row;
}

void MessageScrollView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainListView", _mainListView);
    visitor.Field("_manager", _manager);
}

} // namespace game::ui
