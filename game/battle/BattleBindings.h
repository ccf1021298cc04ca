#pragma once

namespace game::battle {

// Connects the screen shell to the battle: the settings screen asks the scene's battle controller (without
// making one) whether a fight is on, to hand auto-play back when it closes.
class BattleBindings {
public:
    static void Install();
    static void Uninstall();
};

} // namespace game::battle
