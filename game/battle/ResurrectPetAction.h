/*
 * Declares the battle action that returns dead pets to the line-up, with the scene parts it throws
 * with. SetParts or the reflected fields supply those parts before PlayAnim uses them.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "game/battle/EventHandler.h"
#include "game/battle/ThrowObjectAnim.h"

namespace game::battle {

class ActionDetail;

// "ResurrectPet": dead pets come back at their slots, each when the effect thrown at it lands.
class ResurrectPetAction : public engine::Component {
public:
    // The handler is moved into a completion object, which also reports the end when nothing can
    // be thrown.
    void PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete);

    void SetParts(engine::GameObject* throwObject, float startOffsetY, ThrowObjectAnim* throwObjectAnim) {
        _throwObject = throwObject;
        _startOffsetY = startOffsetY;
        _throwObjectAnim = throwObjectAnim;
    }
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::GameObject> _throwObject;
    float _startOffsetY = 0.8f;
    engine::Ref<ThrowObjectAnim> _throwObjectAnim;
    // Created anew by each PlayAnim and not reflected, unlike the three fields above.
    engine::tween::Sequence _mainSequence;
};

MENAGERIE_TYPE(ResurrectPetAction, "game::battle::ResurrectPetAction", engine::Component)

} // namespace game::battle
