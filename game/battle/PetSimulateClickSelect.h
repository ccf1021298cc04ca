#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/ui/PetIndexItem.h"

namespace game::battle {

class SimulateTeamViewController;

// Sits on a pet entry of the simulation screen's pet list: a tap puts the catalogue pet the entry shows into
// the screen's selected slot. Without the simulation screen in the scene a tap does nothing.
class PetSimulateClickSelect : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void Start() override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    // Scene set-up.
    void SetPetIndexItem(game::ui::PetIndexItem* item) { _petIndexItem = item; }
    SimulateTeamViewController* SimulateTeamView() const { return _simulateTeamView.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<game::ui::PetIndexItem> _petIndexItem;
    engine::Ref<SimulateTeamViewController> _simulateTeamView;
};

MENAGERIE_TYPE(PetSimulateClickSelect, "game::battle::PetSimulateClickSelect", engine::Component)

} // namespace game::battle
