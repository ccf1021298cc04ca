#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/battle/BattleBoardPrefab.h"

namespace engine::ui {
class Canvas;
}
namespace engine::world {
class Camera;
}
namespace game::battle {
class PetView;
}
namespace game::ui {
class NewButton;
class ViewManager;
} // namespace game::ui

namespace game::shop {

class DeckController;
class LineUpShop;
class PetCardUI;
class ShopGameManager;
class ShopViewController;
class SlotContainer;
class TransactionScreen;

// The shop phase of a game scene: the line-up in the world, the shop screen on a canvas in front of the world
// camera (hearts, cups, mana, round, charm bar, deck, the paid buttons, the sell panel and the drag masks),
// the round-start card and the time-warp splash over the screens, and the shop controller that ties them
// together. Built once per scene after the battle board, whose camera, figure and effect templates it uses.
class ShopScenePrefab {
public:
    struct Templates {
        engine::world::Camera* camera = nullptr;
        game::battle::PetView* figureTemplate = nullptr;
        engine::GameObject* goldTemplate = nullptr;
        engine::GameObject* loseEnergyTemplate = nullptr;
    };
    struct Scene {
        ShopGameManager* shop = nullptr;
        LineUpShop* lineUp = nullptr;
        DeckController* deck = nullptr;
        ShopViewController* view = nullptr;
        TransactionScreen* transaction = nullptr;
        engine::ui::Canvas* canvas = nullptr;
        game::ui::NewButton* fightButton = nullptr;
        game::ui::NewButton* homeButton = nullptr;
        game::ui::NewButton* replayButton = nullptr;
    };
    static Scene Build(const Templates& templates, game::ui::ViewManager* views);
    // Build with the board's camera and templates, the board's battle looking its pets up in this shop.
    static Scene BuildOnBoard(const game::battle::BattleBoardPrefab::Board& board,
                              game::ui::ViewManager* views);

    // Layers of the physics set-up and the drawing order of the sorting layers.
    static constexpr int PetLayer = 3;
    static constexpr int SlotLayer = 6;
    static constexpr int DraggedPetLayer = 7;
    static void SetSortingLayers();

    // Where the line-up stands (world units) and the canvas places of the deck (reference pixels).
    static constexpr float LineUpY = 1.8f;
    static constexpr float SlotStartX = -5.2f;
    static constexpr float SlotSpacing = 2.6f;
    static constexpr float DeckRowY = -300;
    static constexpr float CardWidth = 180;
    static constexpr float CardHeight = 250;
    static constexpr int CanvasSortingOrder = 0;
    static constexpr int TooltipSortingOrder = 10;
};

} // namespace game::shop
