/*
 * Builds a row of pet cells under its own transform, one for each record in list order. SetData
 * first empties the row through Reset, then takes cells from the shared pool, or clones the
 * template when no pool is registered. Both methods must use the same pool key, or returned cells
 * would not be found again.
 */
#include "game/ui/PetLibraryScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/GameConstant.h"
#include "game/ui/PoolingManager.h"

namespace game::ui {

void PetLibraryScrollView::SetData(
    const std::vector<std::shared_ptr<game::net::Models::PetGenesisModel>>& pets) {
    // Clearing comes before the template check, so a row without a template ends up empty instead
    // of keeping old pets.
    Reset();
    auto* pool = framework::core::ServiceLocator::Get<PoolingManager>("default");
    PetIndexItem* source = _itemTemplate.Get();
    if (!source) {
        return;
    }
    for (const auto& pet : pets) {
        PetIndexItem* cell = nullptr;
        if (pool) {
            cell = pool->GetPoolComponent(GameConstant::P_PET_LIBRARY_ITEM, source, engine::Vector3::Zero(),
                                          engine::Vector3::Zero(), GetTransform());
        } else {
            cell = engine::Instantiate(source, GetTransform());
            cell->GetGameObject()->SetActive(true);
        }
        cell->GetTransform()->SetLocalScale(engine::Vector3::One());
        cell->SetItemData(pet);
    }
}

void PetLibraryScrollView::Reset() {
    auto* pool = framework::core::ServiceLocator::Get<PoolingManager>("default");
    // The loop works on its own copy of the list, because pooling or destroying a cell takes it
    // away from this parent.
    std::vector<engine::Transform*> children = GetTransform()->Children();
    for (engine::Transform* child : children) {
        auto* cell = child->GetGameObject()->GetComponent<PetIndexItem>();
        if (cell && pool) {
            // Without a pool, cells are destroyed too, but only a child that is no cell is logged
            // as an error.
            pool->PoolComponent(GameConstant::P_PET_LIBRARY_ITEM, cell, engine::Vector3::Zero());
        } else {
            if (!cell) {
                engine::Log::Error("destroy PetIndexItem");
            }
            engine::Destroy(child->GetGameObject());
        }
    }
}

void PetLibraryScrollView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemTemplate", _itemTemplate);
}

} // namespace game::ui
