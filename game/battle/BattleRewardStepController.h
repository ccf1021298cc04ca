#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "game/battle/BattleRewardStepItem.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/BattleStepDetail.h"

namespace game::battle {

// The cup reward track of a round result panel: one step per cup the run can win, lit up to the cups held,
// each with its bonus from the game configuration; after a won round the step just reached blinks. It only
// displays.
class BattleRewardStepController : public engine::Component {
public:
    // Steps shown at most: the run's maximum comes from the server.
    static constexpr int MaxSteps = 20;

    // Builds or resizes the steps to maxCup (capped), then sets each.
    void SetData(bool isWin, const game::net::ModelList<game::net::BattleStepDetail>& data, int currentCup,
                 int maxCup);
    // The show effect (it activates the track).
    void Show();
    // Deactivates the track at once.
    void Hide();

    const std::vector<engine::Ref<BattleRewardStepItem>>& Items() const { return _lstItems; }

    // Scene set-up.
    void SetParts(engine::Transform* mainGroup, BattleRewardStepItem* itemTemplate);

    void OnEnable() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::Transform> _mainGroup;
    engine::Ref<BattleRewardStepItem> _itemTemplate;
    std::vector<engine::Ref<BattleRewardStepItem>> _lstItems;
    bool _isWin = false;
    int _currentCup = 0;
};

MENAGERIE_TYPE(BattleRewardStepController, "game::battle::BattleRewardStepController", engine::Component)

} // namespace game::battle
