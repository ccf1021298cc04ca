#pragma once

namespace app {

// Builds the "Gameplay" scene: the energy system, the battle board with the world camera and the battle
// controller, the view manager with its popups, the shop phase (line-up, shop screen, round-start card) and
// the battle and result screens, which the fight hands over to after InitBattleData.
void BuildGameplayScene();

} // namespace app
