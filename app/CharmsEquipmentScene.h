#pragma once

namespace app {

// Builds the "CharmsEquipment" scene: the view manager with the charm equipment screen ("charm_view", shown
// first), the settings screen over it, the shared popups, the charm tooltip and the canvas dragged charms are
// drawn on.
void BuildCharmsEquipmentScene();

} // namespace app
