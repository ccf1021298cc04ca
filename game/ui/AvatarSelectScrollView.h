/*
 * Declares the component that stands between a list of pet models and the grid that draws them: it
 * holds the list, while the grid asks it for cells. Row and column play no part in the choice of a
 * model.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/GridView.h"
#include "game/net/Models/PetGenesisModel.h"

namespace game::ui {

class AvatarItem;

// The avatar grid of the enter-name screen, over the recycling grid view.
class AvatarSelectScrollView : public engine::Component {
public:
    using List = std::vector<std::shared_ptr<game::net::Models::PetGenesisModel>>;

    void SetData(const List& datas);
    engine::ui::ListItem* OnGetItemByRowColumn(engine::ui::GridView& grid, int itemIndex, int row,
                                               int column);

    static constexpr const char* ItemTemplate = "avatar_item_template";

    engine::ui::GridView* mainScrollView() const { return _mainScrollView.Get(); }
    void SetGrid(engine::ui::GridView* grid) { _mainScrollView = grid; }
    const List& Datas() const { return _lstDatas; }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::GridView> _mainScrollView;
    // Cells are looked up here by index, so it must match the count last given to the grid.
    List _lstDatas;
};

MENAGERIE_TYPE(AvatarSelectScrollView, "game::ui::AvatarSelectScrollView", engine::Component)

} // namespace game::ui
