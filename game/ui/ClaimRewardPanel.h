#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RawImage.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/MissionReward.h"
#include "game/ui/RewardItem.h"

namespace game::ui {

class MissionTabController;

// The panel that slides in after a claim with the mission's rewards; the player continues in the missions
// tab or goes to the charm inventory.
class ClaimRewardPanel : public engine::Component {
public:
    void Show(const game::net::ModelList<game::net::MissionReward>& rewards);
    void Reset();
    void StartMoveIn();
    void StartMoveOut(std::function<void()> action = {});
    void Close();
    void OnContinuesClick();
    void OnInventoryClick();
    engine::Task<void> GoToInventory();

    // Scene set-up.
    struct Parts {
        RewardItem* rewardItemTemplate = nullptr;
        engine::Transform* rewardGroupRect = nullptr;
        engine::Transform* mainObject = nullptr;
        float localStartPosY = -900;
        float timeToMove = 0.4f;
        engine::tween::Ease easeType = engine::tween::Ease::OutBack;
        engine::ui::RawImage* playerAvatar = nullptr;
        MissionTabController* missionTab = nullptr;
    };
    void SetParts(const Parts& parts);
    const std::vector<engine::Ref<RewardItem>>& RewardItems() const { return _lstRewardItems; }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Task<void> ContinueInTab();

    engine::Ref<RewardItem> _rewardItemTemplate;
    engine::Ref<engine::Transform> _rewardGroupRect;
    engine::Ref<engine::Transform> _mainObject;
    float _localStartPosY = -900;
    float _timeToMove = 0.4f;
    engine::tween::Ease ease_type = engine::tween::Ease::OutBack;
    engine::Ref<engine::ui::RawImage> _playerAvatar;
    std::vector<engine::Ref<RewardItem>> _lstRewardItems;
    engine::Ref<MissionTabController> _missionTab;
    bool _isLeaving = false;
};

MENAGERIE_TYPE(ClaimRewardPanel, "game::ui::ClaimRewardPanel", engine::Component)

// Fills reward cells from a template under a group: cell i is made when missing, filled and shown; cells
// beyond the list are hidden. Cells are kept for later lists.
void ShowRewardCells(std::vector<engine::Ref<RewardItem>>& cells, RewardItem* cellTemplate,
                     engine::Transform* group, const game::net::ModelList<game::net::MissionReward>& rewards);

} // namespace game::ui
