/*
 * Declares the toast component, which takes reports through SetData and keeps the last non-empty
 * one it could show for the list view's callbacks. It holds two separate flags: a public one for
 * the scene, and a private unread one that SetData raises and MarkAsRead lowers.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RawImage.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/MissionProgressModel.h"

namespace game::ui {

// The main menu's mission toast: a new-mission title and the missions that moved on, with their progress.
class MissionNotification : public engine::Component {
public:
    // Null and empty datas are treated alike and hide the list; hasNewMission affects the title
    // alone.
    void SetData(const game::net::ModelList<game::net::MissionProgressModel>& datas, bool hasNewMission);
    void MarkAsRead() { _hasNotification = false; }
    // Reads the private _hasNotification, not the public HasNotification.
    bool HasUnreadNotification() const { return _hasNotification; }
    // Set in the scene; read when the game-mode panel closes.
    bool HasNotification = false;

    // The item taken under this name must be a MissionNotificationItem, or ProvideItem returns
    // null.
    static constexpr const char* ItemTemplate = "mission_progress_noti_item";

    // Scene set-up.
    void SetParts(engine::GameObject* newMissionTittle, engine::GameObject* missionProgressList,
                  engine::ui::ListView* scrollView, engine::ui::RawImage* avatar);
    engine::GameObject* NewMissionTitle() const { return _newMissionTittle.Get(); }
    engine::GameObject* ProgressList() const { return _misssionProgressList.Get(); }
    engine::ui::ListView* ScrollView() const { return _scrollView.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::ui::ListItem* ProvideItem(engine::ui::ListView& view, int index);

    engine::Ref<engine::GameObject> _newMissionTittle;
    engine::Ref<engine::GameObject> _misssionProgressList;
    engine::Ref<engine::ui::ListView> _scrollView;
    engine::Ref<engine::ui::RawImage> _avatar;
    // Kept as a member because the view can ask for rows after SetData has returned.
    game::net::ModelList<game::net::MissionProgressModel> _lstDatas;
    // Runtime state, so Reflect leaves it out, unlike HasNotification.
    bool _hasNotification = false;
};

MENAGERIE_TYPE(MissionNotification, "game::ui::MissionNotification", engine::Component)

} // namespace game::ui
