#pragma once

namespace app {

// Builds the "Tutorial" scene: the battle board with the world camera and the battle controller, the view
// manager with its popups, the shop phase in tutorial mode with a line-up of two slots, the battle and result
// screens, and the tutorial with its steps over the shop, the first step active.
void BuildTutorialScene();

} // namespace app
