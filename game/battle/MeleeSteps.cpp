/*
 * Provides stateless building blocks for an exchange of blows between two pets. FindPair yields
 * the two figures that Hit and DeathChecks take, and the sequence from DeathChecks goes to
 * EndWhenDone, which reports the action as complete. The battle manager is fetched anew in each
 * step that needs it and may be absent.
 */
#include "game/battle/MeleeSteps.h"

#include "game/battle/ActionDetail.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CheckDeadAnim.h"
#include "game/battle/PetView.h"

namespace game::battle {

using engine::services::HapticPreset;

// Both figures need an avatar transform as well. On false the outputs may be half filled, for
// example pet1 found and pet2 null, so they must not be used; no vibrate has been stopped in that
// case.
bool MeleeSteps::FindPair(const ActionDetail& actionDetail, PetView*& pet1, PetView*& pet2) {
    BattleManager* battle = BattleManager::Instance();
    const auto& sender = actionDetail.Sender;
    const auto target = actionDetail.FirstRecipient();
    pet1 = battle && sender ? battle->GetPet(sender->PetId.value_or(""), sender->TeamIndex) : nullptr;
    pet2 = battle && target ? battle->GetPet(target->PetId.value_or(""), target->TeamIndex) : nullptr;
    if (!pet1 || !pet2 || !pet1->MainAvatarTrans() || !pet2->MainAvatarTrans()) {
        return false;
    }
    pet1->StopAvatarVibrateAnim();
    pet2->StopAvatarVibrateAnim();
    return true;
}

void MeleeSteps::Hit(const game::net::Models::TurnMember& sender, PetView* pet1,
                     const game::net::Models::TurnMember& target, PetView* pet2,
                     engine::world::ParticleEffect* particle) {
    BattleManager* battle = BattleManager::Instance();
    // Without a battle manager the hops and the shake are left out, but the particle, sound and
    // haptic still play.
    if (battle) {
        battle->JumpLineUp(sender.TeamIndex, pet1);
        battle->JumpLineUp(target.TeamIndex, pet2);
    }
    if (particle) {
        particle->Play(true);
    }
    BattleEffects::PlayAudio("combat_attack", false, true);
    if (battle) {
        battle->ShakeCamera(0.2f);
    }
    BattleEffects::Vibrate(HapticPreset::RigidImpact);
}

engine::tween::Sequence MeleeSteps::DeathChecks(CheckDeadAnim* checkDeadAnim,
                                                const ActionDetail& actionDetail, PetView* pet1,
                                                PetView* pet2) {
    engine::tween::Sequence checks = engine::tween::Sequence::Create();
    // Without a checker the sequence returned is empty. Otherwise the second check is joined to
    // the first, so both start together and the sequence lasts as long as the longer one.
    if (checkDeadAnim) {
        checks.Append(checkDeadAnim->CheckDeadAction(actionDetail.Sender, pet1, true));
        checks.Join(checkDeadAnim->CheckDeadAction(actionDetail.FirstRecipient(), pet2, true));
    }
    return checks;
}

void MeleeSteps::EndWhenDone(engine::tween::Sequence& checks,
                             const std::shared_ptr<ActionCompletion>& completion,
                             std::function<void()> before) {
    // The closure shares ownership of the completion, which must not be null, and so keeps it
    // alive until the checks end.
    checks.OnComplete(completion->Guard([completion, before = std::move(before)] {
        if (BattleManager* battle = BattleManager::Instance()) {
            battle->ShakeCamera(0.5f);
        }
        BattleEffects::Vibrate(HapticPreset::HeavyImpact);
        // The optional step runs after the shake and the haptic but before the completion, so its
        // work is done when the action counts as finished.
        if (before) {
            before();
        }
        completion->Complete();
    }));
}

} // namespace game::battle
