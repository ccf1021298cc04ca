#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/ListView.h"
#include "game/net/Models/RacerModel.h"
#include "game/net/WireTypes.h"

namespace game::ui {

// The leaderboard's list: the racers in rank order, rows alternating between two looks.
class LeaderBoardScrollView : public engine::Component {
public:
    static constexpr const char* OddTemplate = "racer_item_template_odd";
    static constexpr const char* EvenTemplate = "racer_item_template_even";

    // Keeps the racers sorted by rank index (stable) and shows them, from the top.
    void SetData(game::net::ModelList<game::net::Models::RacerModel> racers);
    void SortData();
    engine::ui::ListItem* OnGetItemByIndex(engine::ui::ListView& view, int index);
    const game::net::ModelList<game::net::Models::RacerModel>& Datas() const { return _lstDatas; }

    // Scene set-up.
    void SetListView(engine::ui::ListView* view) { mainScrollView = view; }
    engine::ui::ListView* ListView() const { return mainScrollView.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::ListView> mainScrollView;
    game::net::ModelList<game::net::Models::RacerModel> _lstDatas;
};

MENAGERIE_TYPE(LeaderBoardScrollView, "game::ui::LeaderBoardScrollView", engine::Component)

} // namespace game::ui
