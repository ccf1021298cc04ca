#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::world {
class Camera;
}
namespace game::shop {
class DeckController;
class LineUpShop;
class ShopGameManager;
class ShopViewController;
} // namespace game::shop
namespace game::ui {
class NewButton;
class ViewManager;
} // namespace game::ui

namespace game::tutorial {

class Tutorial;

// The tutorial of the "Tutorial" scene over its shop: a canvas in front of the world camera above the shop
// screen, holding the step panels in tutorial order (the first one active), the drag and point hands and the
// home button, and the slot blocker with its fake-slot look. It puts the shop into tutorial mode: the shop's
// own fight, home and replay controls and the parts the tutorial does not teach are hidden, the deck's paid
// buttons answer the steps instead of the deck, and the parts a step teaches stay hidden until that step.
class TutorialPrefab {
public:
    struct Shop {
        game::shop::ShopGameManager* shop = nullptr;
        game::shop::LineUpShop* lineUp = nullptr;
        game::shop::DeckController* deck = nullptr;
        game::shop::ShopViewController* view = nullptr;
        engine::world::Camera* camera = nullptr;
        game::ui::NewButton* fightButton = nullptr;
        game::ui::NewButton* homeButton = nullptr;
        game::ui::NewButton* replayButton = nullptr;
    };
    static Tutorial* Build(const Shop& shop, game::ui::ViewManager* views);

    // The scene's start values of the tutorial's counters.
    static constexpr int StartCups = 0;
    static constexpr int StartHealth = 5;
    static constexpr int CanvasSortingOrder = 20;
    // Canvas places (reference pixels, from the centre).
    static constexpr float DialogueY = 305;
    inline static const engine::Vector2 DialogueSize{1240, 170};
    inline static const engine::Vector2 GoButtonAt{620, 40};
    inline static const engine::Vector2 GoButtonSize{240, 130};
};

} // namespace game::tutorial
