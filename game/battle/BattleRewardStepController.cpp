/*
 * Keeps a row of step items in line with a run's cup numbers and shows or hides the track. SetData
 * sizes the row, fills each item and stores the win flag and cup count. OnEnable reads those two
 * to pick the step that blinks, so the data has to be set before the track is activated; setting
 * it on an enabled track starts no blink.
 */
#include "game/battle/BattleRewardStepController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ui/BaseTweenEffectHandler.h"

namespace game::battle {

void BattleRewardStepController::SetParts(engine::Transform* mainGroup, BattleRewardStepItem* itemTemplate) {
    _mainGroup = mainGroup;
    _itemTemplate = itemTemplate;
}

void BattleRewardStepController::SetData(bool isWin,
                                         const game::net::ModelList<game::net::BattleStepDetail>& data,
                                         int currentCup, int maxCup) {
    // The item count follows the run's maximum, so a first call before the run was known (0) does not leave
    // the track empty for the rest of the scene; the server's number is capped to what fits.
    int wanted = std::clamp(maxCup, 0, MaxSteps);
    if (maxCup > MaxSteps) {
        engine::Log::Warning("The cup track shows " + std::to_string(MaxSteps) + " of " +
                             std::to_string(maxCup) + " steps");
    }
    // Empty references go first: they would count towards the size, and the loops below
    // dereference each entry without a check.
    std::erase_if(_lstItems, [](const engine::Ref<BattleRewardStepItem>& item) { return !item; });
    while (static_cast<int>(_lstItems.size()) > wanted) {
        engine::Destroy(_lstItems.back()->GetGameObject());
        _lstItems.pop_back();
    }
    engine::Transform* parent = _mainGroup ? _mainGroup.Get() : GetTransform();
    // With no template the loop ends at once and the track keeps the steps it has, possibly none.
    while (static_cast<int>(_lstItems.size()) < wanted && _itemTemplate) {
        BattleRewardStepItem* item = engine::Instantiate(_itemTemplate.Get(), parent);
        item->GetGameObject()->SetActive(true);
        _lstItems.emplace_back(item);
    }
    // Steps are numbered from 1, the numbering that Index is matched against. With 3 cups of 5,
    // steps 1 to 3 are lit and 4 and 5 are not. The first detail with the step's number wins;
    // without one the bonus stays 0.
    int k = 0;
    for (const auto& ref : _lstItems) {
        ++k;
        BattleRewardStepItem* item = ref.Get();
        item->GetTransform()->SetSiblingIndex(k);
        int bonus = 0;
        if (data) {
            for (const auto& detail : *data) {
                if (detail && detail->Index == k) {
                    bonus = detail->Value;
                    break;
                }
            }
        }
        item->SetData(k, currentCup >= k, bonus);
    }
    _currentCup = currentCup;
    _isWin = isWin;
}

void BattleRewardStepController::Show() {
    if (auto* effect = GetComponent<game::ui::BaseTweenEffectHandler>()) {
        effect->Show();
    } else {
        GetGameObject()->SetActive(true);
    }
}

void BattleRewardStepController::Hide() {
    GetGameObject()->SetActive(false);
}

void BattleRewardStepController::OnEnable() {
    if (!_isWin) {
        return;
    }
    // No step blinks when the cup count is 0 or above the last step, since step numbers run from 1
    // to the item count.
    for (const auto& item : _lstItems) {
        if (item && item->StepIndex() == _currentCup) {
            item->FlipActiveBg();
            break;
        }
    }
}

void BattleRewardStepController::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainGroup", _mainGroup);
    visitor.Field("_itemTemplate", _itemTemplate);
}

} // namespace game::battle
