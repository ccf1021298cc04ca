/*
 * Declares the component behind ranged damage together with the bundle of scene parts it works
 * with. SetParts has to run before PlayAnim, which reads those parts.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/battle/EventHandler.h"

namespace game::battle {

// Used here only through pointers and references, so their full headers are left to the source
// file.
class ActionDetail;
class CheckDeadAnim;
class LoseHealthObj;
class ShakeScaleAnim;
class ThrowObjectAnim;

// "Dmg": a projectile flies from the sender to every recipient and hurts it. Also plays in the shop phase.
class RangeDmgAction : public engine::Component {
public:
    // The handler is also called when the throw cannot begin, so it signals the end of the action
    // and not a hit.
    void PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete);

    struct Parts {
        engine::GameObject* damgeObject = nullptr;
        LoseHealthObj* loseHealthObj = nullptr;
        // Keep this default equal to the one of the private field below.
        float startOffsetY = 0.8f;
        CheckDeadAnim* checkDeadAnim = nullptr;
        ShakeScaleAnim* shakeScaleAnim = nullptr;
        ThrowObjectAnim* throwObjectAnim = nullptr;
    };
    void SetParts(const Parts& parts);
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::GameObject> _damgeObject;
    engine::Ref<LoseHealthObj> _loseHealthObj;
    float _startOffsetY = 0.8f;
    // May be empty: the sequence then goes on without any death check.
    engine::Ref<CheckDeadAnim> _checkDeadAnim;
    engine::Ref<ShakeScaleAnim> _shakeScaleAnim;
    engine::Ref<ThrowObjectAnim> _throwObjectAnim;
};

MENAGERIE_TYPE(RangeDmgAction, "game::battle::RangeDmgAction", engine::Component)

} // namespace game::battle
