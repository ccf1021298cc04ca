/*
 * Gives the settings screen a query that looks the controller up anew on each call, so no pointer
 * to a battle is kept between calls.
 */
#include "game/battle/BattleBindings.h"

#include "game/battle/BattleManager.h"
#include "game/ui/SettingViewController.h"

namespace game::battle {

void BattleBindings::Install() {
    game::ui::SettingViewController::SetBattleQuery([] {
        BattleManager* battle = BattleManager::FindInScene();
        return battle && battle->IsInBattle();
    });
}

void BattleBindings::Uninstall() {
    game::ui::SettingViewController::SetBattleQuery(nullptr);
}

} // namespace game::battle
