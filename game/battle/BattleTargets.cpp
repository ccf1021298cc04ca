/*
 * Pairs each recipient of an action with its figure on the board: Find asks the battle manager for
 * the figure, then has RecordFor scan the same list again for the record to go with it. Nothing is
 * kept between calls, and without a manager or a list the result is empty.
 */
#include "game/battle/BattleTargets.h"

#include "game/battle/BattleManager.h"

namespace game::battle {

std::vector<BattleTarget> BattleTargets::Find(const ActionDetail& actionDetail) {
    std::vector<BattleTarget> targets;
    BattleManager* battle = BattleManager::Instance();
    if (!battle || !actionDetail.Recipients) {
        return targets;
    }
    for (const auto& recipient : *actionDetail.Recipients) {
        if (!recipient) {
            continue;
        }
        PetView* view = battle->GetPet(recipient->PetId.value_or(""), recipient->TeamIndex);
        if (!view) {
            continue;
        }
        // Two entries that lead to one figure give two targets sharing the first entry's record.
        // The recipient itself stands in when no entry carries the figure's own id.
        auto record = RecordFor(actionDetail, view->PetId());
        targets.push_back({view, record ? record : recipient});
    }
    return targets;
}

std::shared_ptr<game::net::Models::TurnMember> BattleTargets::RecordFor(const ActionDetail& actionDetail,
                                                                        const std::string& petId) {
    if (!actionDetail.Recipients) {
        return nullptr;
    }
    for (const auto& recipient : *actionDetail.Recipients) {
        if (recipient && recipient->PetId.value_or("") == petId) {
            return recipient;
        }
    }
    return nullptr;
}

} // namespace game::battle
