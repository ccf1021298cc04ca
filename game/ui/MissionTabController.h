/*
 * Declares the controller that joins the mission list, the page of the selected mission, the zoom
 * panel and the claim panel. InitData fills _allData and ShowMissionContent sets _currentMission,
 * which the detail and claim handlers then read. The models are shared pointers, so the list, the
 * page and a running claim work on the same objects. Rewards and requirements are drawn with items
 * kept in two vectors from one mission to the next.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/MissionModel.h"
#include "game/ui/ClaimRewardPanel.h"
#include "game/ui/MissionDetailZoomPanel.h"
#include "game/ui/MissionListScrollView.h"
#include "game/ui/MissionProgressBar.h"
#include "game/ui/NewButton.h"
#include "game/ui/RewardItem.h"

namespace game::ui {

// The story-mission tab of the library: the player's missions, waiting rewards first, with the selected
// mission's texts, requirements and rewards; a finished mission's reward is claimed here. It reloads every
// time it is shown.
class MissionTabController : public engine::Component {
public:
    // Can be called again to reload. On success it selects the first mission of the new order, not
    // the one that was open before.
    engine::Task<void> InitData();
    // Sorts _allData in place and expects it to be free of null entries; it does nothing before
    // the first load.
    void SortData();
    // Smaller means nearer the top of the list. It is static and depends on the mission alone, so
    // the order does not change with the selection.
    static int GetPriority(const game::net::MissionModel& mission);
    // Also moves the selection mark in the list, so callers need not do it themselves.
    void ShowMissionContent(std::shared_ptr<game::net::MissionModel> model);
    // Null when no list is loaded or no mission has that chapter.
    std::shared_ptr<game::net::MissionModel> GetMissionByChapter(int chapter) const;
    void ShowRewards(const game::net::MissionModel& model);
    // Shows one bar for each non-null requirement, reusing bars from earlier missions.
    void ShowProgressBar(const game::net::MissionModel& model);
    // Does nothing without a current mission or a zoom panel.
    void OnShowMissionDetail();
    void OnClaimClick();
    // A second name for OnClaimClick, with the same effect.
    void ClaimReward() { OnClaimClick(); }
    void TrackEventClaimMission();

    // Null before the first page is shown and after an empty list has been loaded.
    const std::shared_ptr<game::net::MissionModel>& CurrentMission() const { return _currentMission; }
    // Null until a load succeeds; from then on it may be empty but holds no null entries.
    const game::net::ModelList<game::net::MissionModel>& AllData() const { return _allData; }

    void OnEnable() override;

    // Scene set-up.
    struct Parts {
        // Pointers left out stay null. The controller tests its parts before use, so a scene
        // without one of them loses only what that part shows.
        MissionListScrollView* mainScrollView = nullptr;
        engine::ui::Text* mainContentTxt = nullptr;
        engine::GameObject* loadingPanel = nullptr;
        NewButton* claimBtn = nullptr;
        engine::ui::Text* hintTxt = nullptr;
        ClaimRewardPanel* claimRewardPanel = nullptr;
        engine::ui::Text* progressTxt = nullptr;
        engine::ui::Text* missionName = nullptr;
        engine::GameObject* bookRight = nullptr;
        engine::ui::Text* lockedDependencyTxt = nullptr;
        engine::GameObject* magGlass = nullptr;
        engine::ui::Text* goldTxt = nullptr;
        // The three colours are for the status text: finished, in progress and locked.
        engine::Color doneColor;
        engine::Color inProgressColor;
        engine::Color lockedColor;
        RewardItem* rewardItemTemplate = nullptr;
        engine::Transform* rewardGroupRect = nullptr;
        // Copied under progressGroupRect when the pool is too small; without either of the two no
        // new bars are made.
        MissionProgressBar* progressBarItemTemplate = nullptr;
        engine::Transform* progressGroupRect = nullptr;
        MissionDetailZoomPanel* detailZoomPanel = nullptr;
    };
    void SetParts(const Parts& parts);
    MissionListScrollView* ScrollView() const { return _mainScrollView.Get(); }
    NewButton* ClaimButton() const { return _claimBtn.Get(); }
    ClaimRewardPanel* RewardPanel() const { return _claimRewardPanel.Get(); }
    engine::GameObject* LoadingPanel() const { return _loadingPanel.Get(); }
    engine::GameObject* BookRight() const { return _bookRight.Get(); }
    engine::ui::Text* ProgressText() const { return _progressTxt.Get(); }
    engine::ui::Text* NameText() const { return _missionName.Get(); }
    engine::ui::Text* ContentText() const { return _mainContentTxt.Get(); }
    engine::ui::Text* LockedDependencyText() const { return _lockedDependencyTxt.Get(); }
    engine::ui::Text* GoldText() const { return _goldTxt.Get(); }
    // Includes pooled bars that are hidden at the moment, so its size is not the number of
    // requirements shown.
    const std::vector<engine::Ref<MissionProgressBar>>& ProgressBars() const { return _lsProgressBars; }
    const std::vector<engine::Ref<RewardItem>>& RewardItems() const { return _lstRewardItems; }

    void Reflect(engine::Visitor& visitor) override;

private:
    // Private because it expects a non-null mission, which OnClaimClick makes sure of.
    engine::Task<void> Claim(std::shared_ptr<game::net::MissionModel> mission);

    engine::Ref<MissionListScrollView> _mainScrollView;
    engine::Ref<engine::ui::Text> _mainContentTxt;
    engine::Ref<engine::GameObject> _loadingPanel;
    engine::Ref<NewButton> _claimBtn;
    engine::Ref<engine::ui::Text> _hintTxt;
    engine::Ref<ClaimRewardPanel> _claimRewardPanel;
    engine::Ref<engine::ui::Text> _progressTxt;
    engine::Ref<engine::ui::Text> _missionName;
    engine::Ref<engine::GameObject> _bookRight;
    engine::Ref<engine::ui::Text> _lockedDependencyTxt;
    engine::Ref<engine::GameObject> _magGlass;
    engine::Ref<engine::ui::Text> _goldTxt;
    engine::Color _doneColor;
    engine::Color _inProgressColor;
    engine::Color _lockedColor;
    engine::Ref<RewardItem> _rewardItemTemplate;
    engine::Ref<engine::Transform> _rewardGroupRect;
    engine::Ref<MissionProgressBar> _progressBarItemTemplate;
    engine::Ref<engine::Transform> _progressGroupRect;
    engine::Ref<MissionDetailZoomPanel> _detailZoomPanel;

    // Replaced as a whole by each successful load, and left alone by a failed one.
    game::net::ModelList<game::net::MissionModel> _allData;
    std::vector<engine::Ref<RewardItem>> _lstRewardItems;
    // Only grows when a mission needs more bars than are left; entries go only when their bar has
    // been destroyed.
    std::vector<engine::Ref<MissionProgressBar>> _lsProgressBars;
    // Shares ownership, so the mission outlives a reload that replaces _allData until another page
    // is shown.
    std::shared_ptr<game::net::MissionModel> _currentMission;
};

MENAGERIE_TYPE(MissionTabController, "game::ui::MissionTabController", engine::Component)

} // namespace game::ui
