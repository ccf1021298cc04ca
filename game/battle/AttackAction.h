#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/world/ParticleEffect.h"
#include "game/battle/EventHandler.h"

namespace game::battle {

class ActionDetail;
class CheckDeadAnim;
class LoseHealthObj;

// "Attack": both pets rush at each other, exchange blows and show their new health; the dead fly off.
class AttackAction : public engine::Component {
public:
    void PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete);

    void SetParts(float timeFirstMove, CheckDeadAnim* checkDeadAnim, LoseHealthObj* loseHealthObj,
                  engine::world::ParticleEffect* fightParticle);
    void Reflect(engine::Visitor& visitor) override;

private:
    float _timeFirstMove = 0.25f;
    engine::Ref<CheckDeadAnim> _checkDeadAnim;
    engine::Ref<LoseHealthObj> _loseHealthObj;
    engine::Ref<engine::world::ParticleEffect> _fightParticle;
};

MENAGERIE_TYPE(AttackAction, "game::battle::AttackAction", engine::Component)

} // namespace game::battle
