#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::battle {

class BattleViewController;

// The battle screen "battle_view" (inactive): the run's health, cups and round at the top between the charm
// bags, the next-step, auto-play and speed controls at the bottom right, the settings and (in replay mode)
// the way back to the shop at the bottom left, and the developer help panel (F). The pause dialog is the
// scene's alert popup.
class BattleViewPrefab {
public:
    static BattleViewController* Build(engine::Transform* parent, engine::GameObject* battleBg = nullptr);
};

} // namespace game::battle
