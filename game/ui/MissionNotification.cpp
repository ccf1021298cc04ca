/*
 * Fills the toast from a progress report: the title follows hasNewMission, the list is shown or
 * hidden by whether the report holds missions, and the avatar is drawn from the player's data. The
 * view gets its rows from ProvideItem, which reads the stored _lstDatas and not the argument of
 * SetData.
 */
#include "game/ui/MissionNotification.h"

#include "framework/core/ServiceLocator.h"
#include "game/net/PlayerManager.h"
#include "game/ui/MissionNotificationItem.h"
#include "game/ui/PlayerInfoView.h"

namespace game::ui {

void MissionNotification::SetParts(engine::GameObject* newMissionTittle,
                                   engine::GameObject* missionProgressList, engine::ui::ListView* scrollView,
                                   engine::ui::RawImage* avatar) {
    _newMissionTittle = newMissionTittle;
    _misssionProgressList = missionProgressList;
    _scrollView = scrollView;
    _avatar = avatar;
}

void MissionNotification::SetData(const game::net::ModelList<game::net::MissionProgressModel>& datas,
                                  bool hasNewMission) {
    if (auto* title = _newMissionTittle.Get()) {
        title->SetActive(hasNewMission);
    }
    if (!datas || datas->empty()) {
        if (auto* list = _misssionProgressList.Get()) {
            list->SetActive(false);
        }
    } else if (auto* view = _scrollView.Get()) {
        // A list hidden by an earlier empty report comes back with the next missions.
        if (auto* list = _misssionProgressList.Get()) {
            list->SetActive(true);
        }
        // Stored before the view is touched, because ProvideItem checks its index against this
        // list.
        _lstDatas = datas;
        int count = static_cast<int>(datas->size());
        // The first report installs the row callback; later ones only change the count and
        // refresh.
        if (!view->IsInitialized()) {
            view->Initialize(count,
                             [this](engine::ui::ListView& v, int index) { return ProvideItem(v, index); });
        } else {
            view->SetItemCount(count, true);
            // The count alone cannot tell that the data changed: three missions followed by three
            // others give 3 both times, so the shown rows are refreshed explicitly.
            view->RefreshShownItems();
        }
    }
    // Raised by every call, even for an empty report without a new mission, until MarkAsRead
    // lowers it.
    _hasNotification = true;
    auto* players = framework::core::ServiceLocator::Get<game::net::PlayerManager>("default");
    // If the manager, the player or the avatar is missing, the picture is left as it was.
    if (players && players->Player() && players->Player()->avartar) {
        ShowPetPicture(_avatar.Get(), *players->Player()->avartar);
    }
}

engine::ui::ListItem* MissionNotification::ProvideItem(engine::ui::ListView& view, int index) {
    // An index outside the list or a null entry gives no row, and no template item is taken for
    // it.
    if (!_lstDatas || index < 0 || index >= static_cast<int>(_lstDatas->size()) || !(*_lstDatas)[index]) {
        return nullptr;
    }
    auto* item = dynamic_cast<MissionNotificationItem*>(view.TakeItem(ItemTemplate));
    if (item) {
        item->SetData(*(*_lstDatas)[index]);
    }
    return item;
}

void MissionNotification::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_newMissionTittle", _newMissionTittle);
    visitor.Field("_misssionProgressList", _misssionProgressList);
    visitor.Field("_scrollView", _scrollView);
    visitor.Field("_avatar", _avatar);
    visitor.Field("HasNotification", HasNotification);
}

} // namespace game::ui
