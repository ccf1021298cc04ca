#pragma once

#include "engine/core/GameObject.h"

namespace engine::world {
class Camera;
}

namespace game::battle {

class BattleManager;
class CameraShake;
class GoldObj;
class LoseEnergyObj;
class PetView;

// The battle board of a game scene: the camera rig with its shake, the board (backdrop, both line-ups and
// both charm bags), the battle controller with its action components and the templates of the figure and
// of every pooled effect. The board stays hidden until a fight is set up. The scene builder adds the
// screens around it; the battle screen opens after InitBattleData, and the round's end shows "result_view"
// through the view manager.
class BattleBoardPrefab {
public:
    struct Board {
        BattleManager* battle = nullptr;
        engine::world::Camera* camera = nullptr;
        CameraShake* cameraShake = nullptr;
        engine::GameObject* battleArea = nullptr;
        engine::GameObject* templates = nullptr;
        // Templates the shop phase also uses: its line-up figures, and the mana and energy effects it takes
        // from the pools "P_GOLD_EFFECT" and "P_LOSE_ENERGY".
        PetView* figureTemplate = nullptr;
        GoldObj* goldTemplate = nullptr;
        LoseEnergyObj* loseEnergyTemplate = nullptr;
    };
    // Builds the camera too unless the scene has its own main camera.
    static Board Build(bool withCamera = true);
    static engine::world::Camera* BuildCamera();

    // Where the line-ups wait before their walk, and the board's size in world units.
    static constexpr float LineUpStartX = 12;
    static constexpr float CameraSize = 5;
    static constexpr float CameraY = 1.2f;
    static constexpr int CharmBagSortingOrder = 40;
};

} // namespace game::battle
