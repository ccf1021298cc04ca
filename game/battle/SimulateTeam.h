#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/battle/SimulateTeamSlot.h"

namespace game::battle {

// One team of the simulation screen: its pet slots in order.
class SimulateTeam : public engine::Component {
public:
    // The first selected slot in slot order, or none.
    SimulateTeamSlot* GetSlotSelected() const;
    // The names of the pets in the slots that hold one, in slot order.
    std::vector<std::string> GetAllTeam() const;

    // Scene set-up.
    void AddSlot(SimulateTeamSlot* slot) { _teams.emplace_back(slot); }
    const std::vector<engine::Ref<SimulateTeamSlot>>& Slots() const { return _teams; }

    void Reflect(engine::Visitor& visitor) override;

private:
    std::vector<engine::Ref<SimulateTeamSlot>> _teams;
};

MENAGERIE_TYPE(SimulateTeam, "game::battle::SimulateTeam", engine::Component)

} // namespace game::battle
