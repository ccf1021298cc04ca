/*
 * Shows claimed mission rewards in a panel that slides in, and leads on to the mission tab or the
 * inventory. Reward cells are pooled between showings. Both exits share a leaving flag that only
 * Show clears, so one showing accepts one choice. Continue refreshes the player data and the tab
 * before sliding out, whereas the inventory path slides out first and refreshes afterwards.
 */
#include "game/ui/ClaimRewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/MissionTabController.h"
#include "game/ui/PlayerInfoView.h"
#include "game/ui/ViewBase.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

// Reuses the cells from earlier calls and makes new ones only when they run out. With 3 cells and
// 2 rewards, the third stays hidden; 5 rewards later add 2 more cells.
void ShowRewardCells(std::vector<engine::Ref<RewardItem>>& cells, RewardItem* cellTemplate,
                     engine::Transform* group,
                     const game::net::ModelList<game::net::MissionReward>& rewards) {
    for (auto& cell : cells) {
        if (cell) {
            cell->GetGameObject()->SetActive(false);
        }
    }
    if (!rewards) {
        return;
    }
    std::size_t i = 0;
    for (const auto& reward : *rewards) {
        // A null entry uses up no cell: reward, null, reward fills cells 0 and 1 without a gap.
        if (!reward) {
            continue;
        }
        // Also true for a cell that has been destroyed, which is then replaced at its own index.
        // Otherwise the index equals the list's size, so the appended cell lands exactly there.
        if (i >= cells.size() || !cells[i]) {
            if (!cellTemplate || !group) {
                return;
            }
            RewardItem* made = engine::Instantiate(cellTemplate, group);
            if (i < cells.size()) {
                cells[i] = made;
            } else {
                cells.emplace_back(made);
            }
        }
        cells[i]->SetData(*reward);
        cells[i]->GetGameObject()->SetActive(true);
        ++i;
    }
}

void ClaimRewardPanel::SetParts(const Parts& parts) {
    _rewardItemTemplate = parts.rewardItemTemplate;
    _rewardGroupRect = parts.rewardGroupRect;
    _mainObject = parts.mainObject;
    _localStartPosY = parts.localStartPosY;
    _timeToMove = parts.timeToMove;
    ease_type = parts.easeType;
    _playerAvatar = parts.playerAvatar;
    _missionTab = parts.missionTab;
}

void ClaimRewardPanel::Show(const game::net::ModelList<game::net::MissionReward>& rewards) {
    _isLeaving = false;
    ShowRewardCells(_lstRewardItems, _rewardItemTemplate.Get(), _rewardGroupRect.Get(), rewards);
    // The panel is put at its start height before it becomes visible, so it does not flash at its
    // resting place.
    Reset();
    GetGameObject()->SetActive(true);
    StartMoveIn();
    auto* players = framework::core::ServiceLocator::Get<game::net::PlayerManager>("default");
    if (players && players->Player() && players->Player()->avartar) {
        ShowPetPicture(_playerAvatar.Get(), *players->Player()->avartar);
    }
}

// Only the height changes; x and z keep the values from the layout.
void ClaimRewardPanel::Reset() {
    if (engine::Transform* moving = _mainObject.Get()) {
        engine::Vector3 p = moving->LocalPosition();
        moving->SetLocalPosition({p.x, _localStartPosY, p.z});
    }
}

void ClaimRewardPanel::StartMoveIn() {
    if (engine::Transform* moving = _mainObject.Get()) {
        engine::tween::LocalMoveY(moving, 0, _timeToMove).SetEase(ease_type);
    }
}

// Slides back to the start height, then runs the action and hides the panel. Without a moving
// object both happen at once.
void ClaimRewardPanel::StartMoveOut(std::function<void()> action) {
    engine::Ref<ClaimRewardPanel> self(this);
    auto finish = [self, action = std::move(action)] {
        if (action) {
            action();
        }
        // Checked after the action, which may have destroyed the panel, and because the panel may
        // vanish during the slide.
        if (self) {
            self->GetGameObject()->SetActive(false);
        }
    };
    engine::Transform* moving = _mainObject.Get();
    if (!moving) {
        finish();
        return;
    }
    engine::tween::LocalMoveY(moving, _localStartPosY, _timeToMove).OnComplete(finish);
}

void ClaimRewardPanel::Close() {
    StartMoveOut();
}

void ClaimRewardPanel::OnContinuesClick() {
    if (_isLeaving) {
        return;
    }
    _isLeaving = true;
    ContinueInTab();
}

engine::Task<void> ClaimRewardPanel::ContinueInTab() {
    if (auto* network = framework::core::ServiceLocator::Get<game::net::NetworkManager>("default")) {
        engine::Task<bool> refresh = network->GetPlayerData();
        if (!co_await refresh) {
            MenuScreenKit::TellFailure(this, "mainmenu_player_data_failed");
        }
    }
    // Runs after the refresh so the tab is set up from the new player data; after a failed refresh
    // it still runs, with the data at hand.
    if (MissionTabController* tab = _missionTab.Get()) {
        tab->InitData();
    }
    StartMoveOut();
}

void ClaimRewardPanel::OnInventoryClick() {
    if (_isLeaving) {
        return;
    }
    _isLeaving = true;
    engine::Ref<ClaimRewardPanel> self(this);
    StartMoveOut([self] {
        if (self) {
            self->GoToInventory();
        }
    });
}

engine::Task<void> ClaimRewardPanel::GoToInventory() {
    // Starts as true so that a missing network manager raises no alert; only a refresh that was
    // tried and failed does.
    bool refreshed = true;
    if (auto* network = framework::core::ServiceLocator::Get<game::net::NetworkManager>("default")) {
        // The inventory fetches its own charms; a failed refresh only leaves the gold as it was.
        engine::Task<bool> refresh = network->GetPlayerData();
        refreshed = co_await refresh;
    }
    if (ViewManager* views = ViewManager::Instance()) {
        if (!refreshed) {
            views->ShowAlertText("mainmenu_player_data_failed", {}, true);
        }
        // The inventory is opened before the library is closed, so one of them is showing
        // throughout the change.
        views->ShowViewByName("inventory_view");
        if (ViewBase* library = views->GetViewByName("library_view")) {
            library->Close();
        }
    }
}

void ClaimRewardPanel::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_rewardItemTemplate", _rewardItemTemplate);
    visitor.Field("_rewardGroupRect", _rewardGroupRect);
    visitor.Field("_mainObject", _mainObject);
    visitor.Field("_localStartPosY", _localStartPosY);
    visitor.Field("_timeToMove", _timeToMove);
    visitor.Field("_playerAvatar", _playerAvatar);
}

} // namespace game::ui
