/*
 * Passes a tap on a pet list entry to the simulation screen as the pet to select.
 */
#include "game/battle/PetSimulateClickSelect.h"

#include "game/battle/SimulateTeamViewController.h"
#include "game/ui/ViewManager.h"

namespace game::battle {

void PetSimulateClickSelect::Start() {
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    // Looked up once; without a view manager the link stays null and taps are ignored.
    _simulateTeamView = views ? views->GetViewByName<SimulateTeamViewController>("simulate_team") : nullptr;
}

void PetSimulateClickSelect::OnPointerClick(engine::ui::PointerEventData&) {
    SimulateTeamViewController* screen = _simulateTeamView.Get();
    game::ui::PetIndexItem* item = _petIndexItem.Get();
    // The entry's model is read at the tap, so the selection follows what the entry holds now.
    if (screen && item && item->Model()) {
        screen->SelectPet(item->Model());
    }
}

void PetSimulateClickSelect::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_petIndexItem", _petIndexItem);
}

} // namespace game::battle
