/*
 * Builds, but does not wait for, the closing animation of a pet after an action. A dead pet's
 * avatar jumps away and the pet is then hidden and reset; a living one can hop back to its local
 * origin. The caller gets the sequence and decides what follows it.
 */
#include "game/battle/CheckDeadAnim.h"

#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PetView.h"

namespace game::battle {

namespace tw = engine::tween;

void CheckDeadAnim::SetTuning(const Tuning& t) {
    _timeDeadMove = t.timeDeadMove;
    _deadTargetX = t.deadTargetX;
    _deadJumpStrength = t.deadJumpStrength;
    _miniJumpStrength = t.miniJumpStrength;
    _timeToJump = t.timeToJump;
}

tw::Sequence CheckDeadAnim::CheckDeadAction(std::shared_ptr<game::net::Models::TurnMember> turnMember,
                                            PetView* petView, bool isShakeOnEnd) {
    tw::Sequence sequence = tw::Sequence::Create();
    if (!turnMember || !petView || !petView->MainAvatarTrans()) {
        return sequence;
    }
    // Durations are multiplied by the scale, so a smaller value is faster: 0.6 at a scale of 0.5
    // lasts 0.3.
    float scale = BattleManager::CurrentTimeScale();
    if (turnMember->IsDead) {
        petView->HideInfo();
        petView->HideStatusInfo("");
        petView->SetActiveFlyEffect(true);
        // With a target of 12, team 0 leaves towards x -12 and any other team towards 12.
        float x = turnMember->TeamIndex == 0 ? -_deadTargetX : _deadTargetX;
        sequence.Append(
            tw::Jump(petView->MainAvatarTrans(), {x, 3, 0}, _deadJumpStrength, 1, _timeDeadMove * scale));
        engine::Ref<PetView> view(petView);
        sequence.AppendCallback([view] {
            if (!view) {
                return;
            }
            // The object is hidden before its parts are restored, so the avatar is not seen
            // jumping back to its place.
            view->GetGameObject()->SetActive(false);
            view->SetActiveFlyEffect(false);
            view->ShowInfo(); // ready for a later revival
            view->RePosOfAvatar();
        });
        return sequence;
    }
    // The vibration is stopped first so that it does not compete with the hop for the same avatar.
    // Without the flag the sequence stays empty.
    if (isShakeOnEnd) {
        petView->StopAvatarVibrateAnim();
        sequence.Append(tw::LocalJump(petView->MainAvatarTrans(), engine::Vector3::Zero(), _miniJumpStrength,
                                      1, _timeToJump * scale));
    }
    return sequence;
}

void CheckDeadAnim::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_timeDeadMove", _timeDeadMove);
    visitor.Field("_deadTargetX", _deadTargetX);
    visitor.Field("_deadJumpStrength", _deadJumpStrength);
    visitor.Field("_miniJumpStrength", _miniJumpStrength);
    visitor.Field("_timeToJump", _timeToJump);
}

} // namespace game::battle
