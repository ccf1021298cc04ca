#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Type.h"
#include "game/battle/EventHandler.h"

namespace game::battle {

class ActionDetail;

// "Move": the sender's picture shakes, then the action goes on to its close-up (the pets walk to their
// slots).
class MoveAction : public engine::Component {
public:
    void PlayAnim(std::shared_ptr<ActionDetail> actionDetail, CallBackAction callBack);

    void SetTuning(float timeShake, float shakeStreght) {
        _timeShake = timeShake;
        _shakeStreght = shakeStreght;
    }
    void Reflect(engine::Visitor& visitor) override;

private:
    float _timeShake = 0.3f;
    float _shakeStreght = 0.3f;
};

MENAGERIE_TYPE(MoveAction, "game::battle::MoveAction", engine::Component)

} // namespace game::battle
