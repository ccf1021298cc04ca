/*
 * Builds one item per charm by cloning a template under this transform, and keeps references for
 * lookup and removal. The template must be set before SetData, and ResetData should come before a
 * refill.
 */
#include "game/battle/CharmBagView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/ui/CharmItem.h"

namespace game::battle {

void CharmBagView::SetTemplate(game::ui::CharmItem* charmItemTemplate) {
    _charmItemTemplate = charmItemTemplate;
}

void CharmBagView::SetData(const game::net::ModelList<game::net::CharmModel>& datas) {
    // This only forgets the earlier items; ResetData is what destroys their objects.
    _lstItems.clear();
    if (!datas || !_charmItemTemplate) {
        return;
    }
    for (const auto& charm : *datas) {
        // Skipped charms leave no gap, so an item's index can be lower than its charm's index in
        // the list.
        if (!charm) {
            continue;
        }
        game::ui::CharmItem* item = engine::Instantiate(_charmItemTemplate.Get(), GetTransform());
        if (!item) {
            continue;
        }
        // Makes the clone visible even if the template is kept inactive.
        item->GetGameObject()->SetActive(true);
        item->SetData(charm);
        _lstItems.emplace_back(item);
    }
}

void CharmBagView::ResetData() {
    for (const auto& item : _lstItems) {
        // An item may have been destroyed elsewhere, which empties its reference.
        if (item) {
            engine::Destroy(item->GetGameObject());
        }
    }
    _lstItems.clear();
}

game::ui::CharmItem* CharmBagView::GetCharm(const std::string& charmId) const {
    for (const auto& item : _lstItems) {
        if (item && item->Model() && item->Model()->IsExact(charmId)) {
            return item.Get();
        }
    }
    return nullptr;
}

void CharmBagView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_charmItemTemplate", _charmItemTemplate);
}

} // namespace game::battle
