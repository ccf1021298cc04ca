#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "game/battle/EventHandler.h"
#include "game/net/Models/TurnMember.h"

namespace game::battle {

class ActionDetail;
class CheckDeadAnim;
class LoseHealthObj;
class PetView;
class ShakeScaleAnim;
class ThrowObjectAnim;

// "Status": a status effect (poison, stun, shield) is thrown at every recipient, or ticks on them when the
// action has no sender; the figures show the status, their damage and their new values. Also plays in the
// shop phase.
class StatusAction : public engine::Component {
public:
    void PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete);

    // The thrown effect of the recipient's status at the start point, taken from its pool (an unknown status
    // takes the poisoned effect).
    engine::GameObject* GetEffectByType(const std::shared_ptr<game::net::Models::TurnMember>& toMember,
                                        const engine::Vector2& startPosition);
    // The pool the effect of that member's status came from.
    static const std::string& PoolKeyByType(const std::shared_ptr<game::net::Models::TurnMember>& toMember);
    void PoolEffectByType(const std::shared_ptr<game::net::Models::TurnMember>& toMember,
                          engine::GameObject* effect);
    void SoundEffectHitByType(const std::shared_ptr<game::net::Models::TurnMember>& toMember,
                              engine::GameObject* effect);
    void PlayTakeDamageEffect(PetView* toPet, const std::shared_ptr<game::net::Models::TurnMember>& toMember);
    void CheckStatusEffect(PetView* toPet, const std::shared_ptr<game::net::Models::TurnMember>& toMember);

    struct Parts {
        engine::GameObject* poisonedEffect = nullptr;
        engine::GameObject* stunEffect = nullptr;
        engine::GameObject* shieldEffect = nullptr;
        LoseHealthObj* loseHealthObj = nullptr;
        float startOffsetY = 0.8f;
        CheckDeadAnim* checkDeadAnim = nullptr;
        ShakeScaleAnim* shakeScaleAnim = nullptr;
        ThrowObjectAnim* throwObjectAnim = nullptr;
    };
    void SetParts(const Parts& parts);
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::GameObject* TemplateByType(const std::shared_ptr<game::net::Models::TurnMember>& toMember) const;

    engine::Ref<engine::GameObject> _poisonedEffect;
    engine::Ref<engine::GameObject> _stunEffect;
    engine::Ref<engine::GameObject> _shieldEffect;
    engine::Ref<LoseHealthObj> _loseHealthObj;
    float _startOffsetY = 0.8f;
    engine::Ref<CheckDeadAnim> _checkDeadAnim;
    engine::Ref<ShakeScaleAnim> _shakeScaleAnim;
    engine::Ref<ThrowObjectAnim> _throwObjectAnim;
    engine::tween::Sequence _mainSequence;
};

MENAGERIE_TYPE(StatusAction, "game::battle::StatusAction", engine::Component)

} // namespace game::battle
