#pragma once

#include <memory>
#include <string>

#include "game/net/PlayerData.h"

namespace engine::ui {
class RawImage;
}

namespace game::battle {

class BattleManager;
class IShopPhase;

// What the battle, versus and result screens look up on every use (they keep no reference across scenes):
// the scene's battle controller, the shop phase it was given, and the session's run.
class ScreenServices {
public:
    // The scene's controller, none in a scene without one (nothing is created).
    static BattleManager* Battle();
    static IShopPhase* ShopPhase();
    static bool IsTutorial();
    // The session's current run state, or none.
    static std::shared_ptr<game::net::PlayerData> Run();
    static const game::net::Models::InventoryModel* Inventory();
    // The run's maximum cups; 0 without a run.
    static int MaxCups();
    // Asks the game data holder for a picture and puts it on the image when it arrives (a missing picture,
    // or an image gone meanwhile, changes nothing).
    static void LoadPicture(engine::ui::RawImage* image, const std::string& fileName, const std::string& url);
};

} // namespace game::battle
