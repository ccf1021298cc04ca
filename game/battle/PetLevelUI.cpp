/*
 * Draws a pet's level and a row of experience steps borrowed from a pool. SetData compares the new
 * record with the last one, returns the old steps, then rebuilds the label and the row. The list
 * of borrowed steps is the state that ties SetData, PoolItem and OnDestroy together: whatever is
 * in it still has to go back to the pool.
 */
#include "game/battle/PetLevelUI.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/GameConstant.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/PoolingManager.h"

namespace game::battle {

using game::ui::GameConstant;

void PetLevelUI::SetData(std::shared_ptr<game::net::Models::PetModel> petModel) {
    if (!petModel) {
        return;
    }
    // A record without experience counts as 0 points, both in the comparison and in the drawing.
    auto current = [](const game::net::Models::PetModel& m) {
        return m.Experience ? m.Experience->Current : 0;
    };
    if (_model && _model->Level == petModel->Level && current(*_model) == current(*petModel)) {
        return;
    }
    // The old steps go back before new ones are requested, so the pool can hand the same objects
    // out again.
    PoolItem();
    _model = petModel;
    // PoolItem leaves the list filled when the application is quitting or the pool throws, so it
    // is emptied here as well.
    lstFill.clear();

    if (_model->IsMaxLevel) {
        if (_levelText) {
            _levelText->SetText(game::ui::LanguageManager::GetResourceByKey("pet_pet_max_level_label"));
        }
        if (_boxBackground) {
            _boxBackground->SetActive(false);
        }
        // A pet at the maximum level has no row; its former steps were already pooled above.
        return;
    }
    if (_levelText) {
        _levelText->SetText(game::ui::LanguageManager::GetResourceByKey("pet_pet_level_label") + " " +
                            std::to_string(_model->Level));
    }
    if (_boxBackground) {
        _boxBackground->SetActive(true);
    }
    int c = current(*_model);
    int m = _model->Experience ? _model->Experience->Max : 0;
    if (c <= 0 || !_expFillTemplate) {
        return;
    }
    c = std::min(c, MaxExpSteps);
    // One step's share of the row, with 1 standing in when the maximum is 0 to avoid dividing by
    // it. For a maximum of 5 and an offset of 0.1, u is 0.2, the scale w is 0.21 and the spacing p
    // is 0.22, so steps sit at 0, 0.22, 0.44 and so on.
    float u = m == 0 ? 1.0f : 1.0f / static_cast<float>(m);
    float w = u + _offsetPercent * u * 0.5f;
    float p = u + _offsetPercent * u;
    auto* pools = framework::core::ServiceLocator::Get<game::ui::PoolingManager>("default");
    if (!pools) {
        return;
    }
    for (int k = 0; k < c; ++k) {
        engine::GameObject* step =
            pools->GetPoolObject(GameConstant::P_EXP_FILL_STEP, _expFillTemplate->GetGameObject(),
                                 GetTransform()->Position(), engine::Vector3::Zero(), GetTransform());
        auto* item = step ? step->GetComponent<ExpFillItem>() : nullptr;
        if (!item) {
            continue;
        }
        step->GetTransform()->SetLocalPosition({static_cast<float>(k) * p, 0, 0});
        step->GetTransform()->SetLocalScale({w, 1, 0});
        // The order falls along the row: with a maximum of 5 the first steps get 5, 4, 3.
        item->SetOrder(m - k);
        lstFill.emplace_back(item);
    }
}

void PetLevelUI::PoolItem() {
    // During shutdown the pool service is left alone, because it may already be gone by then.
    if (_isApplicationQuit || lstFill.empty()) {
        return;
    }
    try {
        auto* pools = framework::core::ServiceLocator::Get<game::ui::PoolingManager>("default");
        for (auto& step : lstFill) {
            if (step && pools) {
                pools->PoolObject(GameConstant::P_EXP_FILL_STEP, step->GetGameObject(),
                                  engine::Vector3::Zero());
            }
        }
        // Pooled once: a later call must not queue the same steps again.
        lstFill.clear();
    } catch (const std::exception& e) {
        // Logged and not passed on, since this also runs from OnDestroy.
        engine::Log::Exception(e);
    }
}

void PetLevelUI::OnDestroy() {
    PoolItem();
}

void PetLevelUI::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_levelText", _levelText);
    visitor.Field("_expFillTemplate", _expFillTemplate);
    visitor.Field("_offsetPercent", _offsetPercent);
    visitor.Field("_boxBackground", _boxBackground);
}

} // namespace game::battle
