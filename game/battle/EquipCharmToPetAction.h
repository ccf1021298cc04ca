#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "game/battle/EventHandler.h"
#include "game/battle/ShakeScaleAnim.h"
#include "game/battle/ThrowObjectAnim.h"

namespace game::battle {

class ActionDetail;

// "EquipCharmToPet": a charm of a bag throws its effect at every receiving pet, which shakes and then wears
// the charm's badge for the rest of the fight.
class EquipCharmToPetAction : public engine::Component {
public:
    void PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete);

    void SetParts(ShakeScaleAnim* shakeScaleAnim, ThrowObjectAnim* throwObjectAnim,
                  engine::GameObject* throwObject, float startOffsetY) {
        _shakeScaleAnim = shakeScaleAnim;
        _throwObjectAnim = throwObjectAnim;
        _throwObject = throwObject;
        _startOffsetY = startOffsetY;
    }
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<ShakeScaleAnim> _shakeScaleAnim;
    engine::Ref<ThrowObjectAnim> _throwObjectAnim;
    engine::Ref<engine::GameObject> _throwObject;
    float _startOffsetY = 0.5f;
    engine::tween::Sequence _mainSequence;
};

MENAGERIE_TYPE(EquipCharmToPetAction, "game::battle::EquipCharmToPetAction", engine::Component)

} // namespace game::battle
