#pragma once

#include "engine/core/Transform.h"

namespace engine::ui {
class Canvas;
}

namespace game::ui {

class CharmsEquipManager;
class ConfirmDialog;

// "charm_view" of the "CharmsEquipment" scene: the title bar with the home and settings buttons, the stock
// grid, the column of equip slots, the remove panel over the grid (shown while an equipped charm is dragged)
// and the go button. Dragged bodies are lifted into `dragCanvas`. Built inactive.
class CharmsEquipViewPrefab {
public:
    static CharmsEquipManager* Build(engine::Transform* parent, engine::ui::Canvas* dragCanvas,
                                     ConfirmDialog* confirmDialog);
};

} // namespace game::ui
