/*
 * Builds one icon per equipped charm from a template and keeps references to the icons for other
 * code to reach.
 */
#include "game/shop/CharmSlotGamePlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game::shop {

void CharmSlotGamePlay::Init(const std::shared_ptr<game::net::PlayerData>& playerData) {
    // Cleared before the checks, so missing data or a missing template leaves an empty list and
    // not the previous icons.
    _charms.clear();
    game::ui::CharmItem* charmTemplate = _charmTemplate.Get();
    if (!playerData || !playerData->EquipmentCharms() || !charmTemplate) {
        return;
    }
    for (const auto& charm : *playerData->EquipmentCharms()) {
        if (!charm) {
            continue;
        }
        game::ui::CharmItem* item = engine::Instantiate(charmTemplate, _itemBagT.Get());
        // Switched on explicitly, so the copy shows even when the template is kept inactive.
        item->GetGameObject()->SetActive(true);
        item->SetData(charm);
        _charms.emplace_back(item);
    }
}

void CharmSlotGamePlay::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemBagT", _itemBagT);
    visitor.Field("_charmTemplate", _charmTemplate);
}

} // namespace game::shop
