#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/services/HapticPreset.h"
#include "engine/tween/Sequence.h"
#include "game/ui/PoolingManager.h"

namespace game::battle {

class ActionDetail;
class LoseHealthObj;
class ThrowObjectAnim;

// Small services the battle's actions share: sounds, haptics, pools and the damage number.
class BattleEffects {
public:
    // The effects channel; nothing without an audio manager.
    static void PlayAudio(const std::string& name, bool isLoop = false, bool isForce = false);
    // Plays the preset only while the vibration setting holds 1.
    static void Vibrate(engine::services::HapticPreset preset);
    static game::ui::PoolingManager* Pools();
    // An object of the pool at the world position, switched on; none without a pool or a template.
    static engine::GameObject* Take(const std::string& key, engine::GameObject* templateObject,
                                    const engine::Vector3& position);
    static void GiveBack(const std::string& key, engine::GameObject* object);
    // A damage number from "P_LOSE_HEALTH" at the position showing "-" + value.
    static void ShowDamage(LoseHealthObj* numberTemplate, const engine::Vector3& position, int value);
    // The start of a thrown action: the sender shakes and the start point above it is taken, then the throw's
    // sound plays. False when there is no battle controller to ask.
    static bool BeginThrow(const std::shared_ptr<ActionDetail>& actionDetail, float startOffsetY,
                           const std::string& sound, engine::Vector2& start);
    // The effects' rise: the object moves yOffset up to depth 0 over the duration; the caller joins its
    // fades.
    static engine::tween::Sequence RiseAndFade(engine::Transform* transform, float yOffset, float duration);
    // Flies a pooled object to a point. It goes back to the pool of key exactly once: when it lands (before
    // onLand runs) or when the flight is stopped before that.
    static engine::tween::Sequence Throw(ThrowObjectAnim* throwAnim, const std::string& key,
                                         engine::GameObject* object, const engine::Vector3& to,
                                         std::function<void()> onLand);
};

} // namespace game::battle
