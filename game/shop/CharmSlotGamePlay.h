#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/net/PlayerData.h"
#include "game/ui/CharmItem.h"

namespace game::shop {

// The shop's bar of the charms equipped for the run; built once per shop scene, later changes reach the icons
// through their SetData.
class CharmSlotGamePlay : public engine::Component {
public:
    void Init(const std::shared_ptr<game::net::PlayerData>& playerData);
    const std::vector<engine::Ref<game::ui::CharmItem>>& CharmItems() const { return _charms; }

    void SetParts(engine::Transform* itemBag, game::ui::CharmItem* charmTemplate) {
        _itemBagT = itemBag;
        _charmTemplate = charmTemplate;
    }
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::Transform> _itemBagT;
    engine::Ref<game::ui::CharmItem> _charmTemplate;
    std::vector<engine::Ref<game::ui::CharmItem>> _charms;
};

MENAGERIE_TYPE(CharmSlotGamePlay, "game::shop::CharmSlotGamePlay", engine::Component)

} // namespace game::shop
