/*
 * Wraps the sound, haptics and pool services so that battle actions can call them without checking
 * whether each service exists. Pool objects are fetched by Take and returned by GiveBack under the
 * same key. Throw joins the two ends: it flies an object that was already taken and hands it back
 * itself. The class keeps no state of its own; what a flight must remember lives in the callbacks
 * of its sequence.
 */
#include "game/battle/BattleEffects.h"

#include "engine/core/Transform.h"
#include "engine/os/Preferences.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleManager.h"
#include "game/battle/LoseHealthObj.h"
#include "game/battle/ThrowObjectAnim.h"
#include "game/ui/AudioManager.h"
#include "game/ui/GameConstant.h"

namespace game::battle {

using game::ui::GameConstant;

void BattleEffects::PlayAudio(const std::string& name, bool isLoop, bool isForce) {
    if (auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default")) {
        audio->PlayAudio(name, isLoop, isForce);
    }
}

void BattleEffects::Vibrate(engine::services::HapticPreset preset) {
    // A player who has never stored the setting gets the default 0, so haptics stay off until 1 is
    // saved.
    if (engine::os::Preferences::GetInt(GameConstant::SETTING_TYPE_VIBRATE, 0) == 1) {
        engine::services::Haptics::Play(preset);
    }
}

game::ui::PoolingManager* BattleEffects::Pools() {
    return framework::core::ServiceLocator::Get<game::ui::PoolingManager>("default");
}

engine::GameObject* BattleEffects::Take(const std::string& key, engine::GameObject* templateObject,
                                        const engine::Vector3& position) {
    game::ui::PoolingManager* pools = Pools();
    if (!pools || !templateObject) {
        return nullptr;
    }
    return pools->GetPoolObject(key, templateObject, position, engine::Vector3::Zero());
}

void BattleEffects::GiveBack(const std::string& key, engine::GameObject* object) {
    if (game::ui::PoolingManager* pools = Pools(); pools && object) {
        pools->PoolObject(key, object, engine::Vector3::Zero());
    }
}

void BattleEffects::ShowDamage(LoseHealthObj* numberTemplate, const engine::Vector3& position, int value) {
    if (!numberTemplate) {
        return;
    }
    engine::GameObject* object = Take(GameConstant::P_LOSE_HEALTH, numberTemplate->GetGameObject(), position);
    // Covers both a failed Take and a pooled object that lacks the component; either way no number
    // is set.
    if (auto* number = object ? object->GetComponent<LoseHealthObj>() : nullptr) {
        number->SetValue(std::to_string(value));
    }
}

// When it returns false, start is left as the caller passed it and no sound plays, so the result
// must be checked before start is used.
bool BattleEffects::BeginThrow(const std::shared_ptr<ActionDetail>& actionDetail, float startOffsetY,
                               const std::string& sound, engine::Vector2& start) {
    BattleManager* battle = BattleManager::Instance();
    if (!battle || !actionDetail) {
        return false;
    }
    start = battle->ShakeScaleSender(actionDetail, startOffsetY);
    PlayAudio(sound);
    return true;
}

// The target is worked out once from the current position: from (1, 2) with an offset of 0.5 the
// object moves to (1, 2.5, 0). Without a transform the sequence comes back empty, so the caller
// can still join its fades.
engine::tween::Sequence BattleEffects::RiseAndFade(engine::Transform* transform, float yOffset,
                                                   float duration) {
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    if (transform) {
        engine::Vector3 at = transform->Position();
        sequence.Append(engine::tween::Move(transform, {at.x, at.y + yOffset, 0}, duration));
    }
    return sequence;
}

engine::tween::Sequence BattleEffects::Throw(ThrowObjectAnim* throwAnim, const std::string& key,
                                             engine::GameObject* object, const engine::Vector3& to,
                                             std::function<void()> onLand) {
    engine::tween::Sequence flight =
        throwAnim ? throwAnim->Play(to, object, 0) : engine::tween::Sequence::Create();
    // The flag is shared by the copies of giveBack held in the kill and complete callbacks.
    // Whichever runs first sets it and the other does nothing; with two returns the pool could
    // hand the same object to two users.
    auto returned = std::make_shared<bool>(false);
    engine::Ref<engine::GameObject> thrown(object);
    auto giveBack = [key, thrown, returned] {
        if (!*returned) {
            *returned = true;
            GiveBack(key, thrown.Get());
        }
    };
    flight.OnKill(giveBack);
    // The object goes back before onLand, so onLand must not count on still holding it. A flight
    // that is killed early returns the object but does not call onLand.
    flight.OnComplete([giveBack, onLand = std::move(onLand)] {
        giveBack();
        if (onLand) {
            onLand();
        }
    });
    return flight;
}

} // namespace game::battle
