/*
 * Shakes a transform's local scale and restores a remembered rest scale when the tween is killed.
 * Play records the scale the first time it sees a transform, and RestScale reads the same map.
 */
#include "game/battle/ShakeScaleAnim.h"

#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleManager.h"

namespace game::battle {

namespace {
// Entries of transforms that are gone are dropped once the map holds this many.
constexpr size_t PruneAt = 64;
} // namespace

engine::tween::Tween ShakeScaleAnim::Play(engine::Transform* trans) {
    if (!trans) {
        return {};
    }
    if (_originScales.size() >= PruneAt) {
        std::erase_if(_originScales, [](const auto& entry) { return !entry.second.transform; });
    }
    // Only the first shake stores a scale. If a second starts while the first has the transform at
    // 1.3 instead of 1, the entry still says 1, and both shakes restore 1.
    auto [it, added] = _originScales.try_emplace(trans->InstanceId());
    if (added) {
        it->second.transform = trans;
        it->second.scale = trans->LocalScale();
    }
    // The kill step may run after the transform is gone, so it holds a Ref to test and its own
    // copy of the rest scale.
    engine::Ref<engine::Transform> target(trans);
    engine::Vector3 rest = it->second.scale;
    float duration = _timeShake * BattleManager::CurrentTimeScale();
    return engine::tween::ShakeScale(trans, duration, _shakeStreght, 10, 0, true)
        .SetEase(engine::tween::Ease::OutBounce)
        .OnKill([target, rest] {
            if (target) {
                target->SetLocalScale(rest);
            }
        });
}

bool ShakeScaleAnim::RestScale(const engine::Transform* trans, engine::Vector3& scale) const {
    auto it = trans ? _originScales.find(trans->InstanceId()) : _originScales.end();
    if (it == _originScales.end()) {
        return false;
    }
    scale = it->second.scale;
    return true;
}

void ShakeScaleAnim::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_timeShake", _timeShake);
    visitor.Field("_shakeStreght", _shakeStreght);
}

} // namespace game::battle
