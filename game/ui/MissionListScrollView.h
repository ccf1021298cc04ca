#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/ListView.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/MissionModel.h"

namespace game::ui {

// The missions list of the missions tab.
class MissionListScrollView : public engine::Component {
public:
    static constexpr const char* ItemTemplate = "mission_btn_item_template";

    void SetData(game::net::ModelList<game::net::MissionModel> missions);
    // Exactly the missions of that id are selected; the rows are drawn again from the top.
    void SetSelectedStatus(const game::net::MissionModel& model);
    engine::ui::ListItem* OnGetItemByIndex(engine::ui::ListView& view, int index);

    // Scene set-up.
    void SetListView(engine::ui::ListView* view) { mainScrollView = view; }
    engine::ui::ListView* ListView() const { return mainScrollView.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::ListView> mainScrollView;
    game::net::ModelList<game::net::MissionModel> _lstDatas;
};

MENAGERIE_TYPE(MissionListScrollView, "game::ui::MissionListScrollView", engine::Component)

} // namespace game::ui
