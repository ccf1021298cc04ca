/*
 * Answers questions about a team by walking its slot references in order, passing over those that
 * are null.
 */
#include "game/battle/SimulateTeam.h"

namespace game::battle {

SimulateTeamSlot* SimulateTeam::GetSlotSelected() const {
    for (const auto& slot : _teams) {
        if (slot && slot->IsSelected()) {
            return slot.Get();
        }
    }
    return nullptr;
}

std::vector<std::string> SimulateTeam::GetAllTeam() const {
    std::vector<std::string> names;
    for (const auto& slot : _teams) {
        if (slot && slot->GetPet()) {
            // A pet without a name adds an empty string, so the list still has one entry for each
            // pet.
            names.push_back(slot->GetPet()->Name.value_or(""));
        }
    }
    return names;
}

void SimulateTeam::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_teams", _teams);
}

} // namespace game::battle
