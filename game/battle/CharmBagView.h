#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/net/CharmModel.h"
#include "game/net/WireTypes.h"

namespace game::ui {
class CharmItem;
}

namespace game::battle {

// One side's charms on the battle board, in the order of its charm list; charm-sent actions start here.
class CharmBagView : public engine::Component {
public:
    void SetData(const game::net::ModelList<game::net::CharmModel>& datas);
    void ResetData();
    // The first item whose charm matches the id (trimmed, upper-cased), or none.
    game::ui::CharmItem* GetCharm(const std::string& charmId) const;
    const std::vector<engine::Ref<game::ui::CharmItem>>& Items() const { return _lstItems; }

    void SetTemplate(game::ui::CharmItem* charmItemTemplate);
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<game::ui::CharmItem> _charmItemTemplate;
    std::vector<engine::Ref<game::ui::CharmItem>> _lstItems;
};

MENAGERIE_TYPE(CharmBagView, "game::battle::CharmBagView", engine::Component)

} // namespace game::battle
