/*
 * Plays the return of dead pets as a set of simultaneous throws. PlayAnim collects the recipients,
 * has each one's line-up put the pet back, hides that pet and throws an effect at its place; the
 * landing callback reveals it. The shared completion object reports the end once the sequence
 * holding the throws is over, or at once when the throw cannot begin.
 */
#include "game/battle/ResurrectPetAction.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "game/battle/ActionCompletion.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleManager.h"
#include "game/battle/LineUpView.h"
#include "game/battle/PetView.h"
#include "game/battle/ThrowObjectAnim.h"
#include "game/ui/GameConstant.h"

namespace game::battle {

namespace tw = engine::tween;
using game::ui::GameConstant;

void ResurrectPetAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    _mainSequence = tw::Sequence::Create();
    engine::Vector2 start;
    if (!BattleEffects::BeginThrow(actionDetail, _startOffsetY, "effect_buff_throw", start)) {
        completion->Complete();
        return;
    }
    BattleManager* battle = BattleManager::Instance();
    std::vector<std::shared_ptr<game::net::Models::TurnMember>> members;
    if (actionDetail->Recipients) {
        for (const auto& member : *actionDetail->Recipients) {
            // Empty entries are dropped here because the sort and the loop below dereference every
            // member.
            if (member) {
                members.push_back(member);
            }
        }
    }
    // Pets return in slot order; the stable sort keeps the given order for members of both teams
    // that share a slot number.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a->FormationOrder < b->FormationOrder; });
    for (const auto& member : members) {
        LineUpView* lineUp = battle->GetLineUp(member->TeamIndex);
        const std::string petId = member->PetId.value_or("");
        PetView* view = lineUp ? lineUp->ResurrectPet(petId, member->FormationOrder, member->RemainingHealth,
                                                      member->RemainingPower)
                               : nullptr;
        if (!view) {
            // Nothing to bring back: that recipient is skipped.
            battle->LogMissingPet(petId);
            continue;
        }
        // The pet is already in its slot but stays hidden until its effect lands.
        view->GetGameObject()->SetActive(false);
        engine::GameObject* effect = BattleEffects::Take(GameConstant::P_RESURRECT_PET_EFFECT,
                                                         _throwObject.Get(), {start.x, start.y, 0});
        // The pet may be destroyed while the effect flies, so the landing checks this reference;
        // the sound plays either way.
        engine::Ref<PetView> viewRef(view);
        auto land = completion->Guard([viewRef] {
            if (viewRef) {
                viewRef->GetGameObject()->SetActive(true);
            }
            BattleEffects::PlayAudio("effect_summon");
        });
        // Without an effect to throw, the pet appears at once and adds nothing to the sequence.
        if (!effect) {
            land();
            continue;
        }
        // Each throw is inserted at time 0, so they all fly side by side instead of one after
        // another.
        _mainSequence.Insert(0, BattleEffects::Throw(_throwObjectAnim.Get(),
                                                     GameConstant::P_RESURRECT_PET_EFFECT, effect,
                                                     view->GetTransform()->Position(), land));
    }
    _mainSequence.OnComplete(completion->Completer());
}

void ResurrectPetAction::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_throwObject", _throwObject);
    visitor.Field("_startOffsetY", _startOffsetY);
    visitor.Field("_throwObjectAnim", _throwObjectAnim);
}

} // namespace game::battle
