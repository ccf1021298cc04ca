#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/PetView.h"

namespace game::battle {

// The figures an action's recipients name, in list order, each with the first recipient entry of its pet.
// Recipients whose figure is not on the board are left out (the look-up logs them).
struct BattleTarget {
    engine::Ref<PetView> view;
    std::shared_ptr<game::net::Models::TurnMember> member;
};

class BattleTargets {
public:
    static std::vector<BattleTarget> Find(const ActionDetail& actionDetail);
    // The first recipient entry whose pet id is petId, or none.
    static std::shared_ptr<game::net::Models::TurnMember> RecordFor(const ActionDetail& actionDetail,
                                                                    const std::string& petId);
};

} // namespace game::battle
