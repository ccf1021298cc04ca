/*
 * Loads the player's missions whenever the tab is enabled, sorts them, hands them to the list and
 * opens the first. ShowMissionContent draws the page of one mission, with separate branches for
 * unlocked and locked ones, and records it as _currentMission. The zoom panel and the claim button
 * both work on that recorded mission, so they do nothing until a page has been shown. Loading and
 * claiming are coroutines that raise the loading panel before their request and drop it after the
 * reply.
 */
#include "game/ui/MissionTabController.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/ui/GameConstant.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/TextFormat.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

using game::net::MissionModel;

namespace {

std::string Localized(const game::net::Text& key) {
    return LanguageManager::GetResourceByKey(key.value_or(""));
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

void SetBusy(bool busy) {
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(busy);
    }
}

// May be null; both callers check it and treat a missing manager as a failed request.
game::net::NetworkManager* Network() {
    return framework::core::ServiceLocator::Get<game::net::NetworkManager>("default");
}

} // namespace

void MissionTabController::SetParts(const Parts& parts) {
    _mainScrollView = parts.mainScrollView;
    _mainContentTxt = parts.mainContentTxt;
    _loadingPanel = parts.loadingPanel;
    _claimBtn = parts.claimBtn;
    _hintTxt = parts.hintTxt;
    _claimRewardPanel = parts.claimRewardPanel;
    _progressTxt = parts.progressTxt;
    _missionName = parts.missionName;
    _bookRight = parts.bookRight;
    _lockedDependencyTxt = parts.lockedDependencyTxt;
    _magGlass = parts.magGlass;
    _goldTxt = parts.goldTxt;
    _doneColor = parts.doneColor;
    _inProgressColor = parts.inProgressColor;
    _lockedColor = parts.lockedColor;
    _rewardItemTemplate = parts.rewardItemTemplate;
    _rewardGroupRect = parts.rewardGroupRect;
    _progressBarItemTemplate = parts.progressBarItemTemplate;
    _progressGroupRect = parts.progressGroupRect;
    _detailZoomPanel = parts.detailZoomPanel;
}

void MissionTabController::OnEnable() {
    // The task is not awaited, so OnEnable does not wait for the missions to arrive.
    InitData();
}

engine::Task<void> MissionTabController::InitData() {
    Show(_loadingPanel, true);
    SetBusy(true);
    game::net::ModelList<MissionModel> missions;
    // Without a network manager missions stays null and ends in the same failure branch as a
    // failed request.
    if (auto* network = Network()) {
        engine::Task<game::net::ModelList<MissionModel>> request = network->GetMissionMine();
        missions = co_await request;
    }
    // Cleared before the result is looked at, so a failure does not leave the tab covered or the
    // views marked busy.
    Show(_loadingPanel, false);
    SetBusy(false);
    // Null means failure and leaves the earlier list and page in place; an empty list is a valid
    // answer and is handled further down.
    if (!missions) {
        MenuScreenKit::TellFailure(this, "mainmenu_missions_failed");
        co_return;
    }
    _allData = std::move(missions);
    // Null entries must go before SortData, whose comparison dereferences both sides.
    std::erase(*_allData, nullptr);
    SortData();
    // Passed on after sorting, so the rows appear in priority order.
    if (_mainScrollView) {
        _mainScrollView->SetData(_allData);
    }
    if (_goldTxt) {
        auto* players = framework::core::ServiceLocator::Get<game::net::PlayerManager>("default");
        auto run = players ? players->PlayerNetwork() : nullptr;
        // A dash stands for an unknown amount, so it cannot be mistaken for 0 gold.
        _goldTxt->SetText(run && run->Inventory() ? std::to_string(run->Inventory()->Gold) : "-");
    }
    if (_allData->empty()) {
        // Nothing to show: no mission's page stays up from an earlier list.
        _currentMission = nullptr;
        Show(_bookRight, false);
        Show(_magGlass, false);
        if (_lockedDependencyTxt) {
            _lockedDependencyTxt->GetGameObject()->SetActive(false);
        }
        // Any of these parts may be unset in the scene, so the array can hold null pointers.
        for (auto* text : {_missionName.Get(), _mainContentTxt.Get(), _progressTxt.Get()}) {
            if (text) {
                text->SetText("");
            }
        }
        co_return;
    }
    // After sorting, the front is a mission with a waiting reward if there is one.
    ShowMissionContent(_allData->front());
}

int MissionTabController::GetPriority(const MissionModel& mission) {
    // 0 puts a waiting reward ahead of chapter 1 and up, whatever the other flags say.
    if (mission.RewardClaimable) {
        return 0;
    }
    // Lower values come first. Chapter 3 scores 3 when open, 23 when locked and 53 when finished
    // and unlocked. For chapters 1 to 20 the groups stay apart: open ends at 20, locked runs from
    // 21 to 40 and finished starts at 51.
    return mission.Chapter + (mission.IsUnlock ? 0 : 20) + (mission.IsFinished ? 50 : 0);
}

void MissionTabController::SortData() {
    if (!_allData) {
        return;
    }
    // The sort is stable, so missions of equal priority, such as two with waiting rewards that
    // both score 0, keep the order in which they arrived.
    std::stable_sort(_allData->begin(), _allData->end(),
                     [](const auto& a, const auto& b) { return GetPriority(*a) < GetPriority(*b); });
}

std::shared_ptr<MissionModel> MissionTabController::GetMissionByChapter(int chapter) const {
    if (!_allData) {
        return nullptr;
    }
    // Searches the sorted list, so if two missions share a chapter, the one with the better
    // priority is returned.
    for (const auto& mission : *_allData) {
        if (mission && mission->Chapter == chapter) {
            return mission;
        }
    }
    return nullptr;
}

void MissionTabController::ShowMissionContent(std::shared_ptr<MissionModel> model) {
    // A null model leaves the present page and _currentMission untouched.
    if (!model) {
        return;
    }
    if (_mainScrollView) {
        _mainScrollView->SetSelectedStatus(*model);
    }
    if (_missionName) {
        _missionName->SetText(Localized(model->Name));
    }
    // The right page and the magnifier go with an unlocked mission and the dependency line with a
    // locked one, so each call sets all three and undoes the previous mission's state.
    Show(_bookRight, model->IsUnlock);
    Show(_magGlass, model->IsUnlock);
    if (_lockedDependencyTxt) {
        _lockedDependencyTxt->GetGameObject()->SetActive(!model->IsUnlock);
    }
    if (model->IsUnlock) {
        ShowRewards(*model);
        ShowProgressBar(*model);
        if (_claimBtn) {
            // Set again for each unlocked mission, because Claim switches the button off after a
            // success.
            _claimBtn->SetInteractable(model->RewardClaimable);
        }
        if (_mainContentTxt) {
            _mainContentTxt->SetText(Localized(model->Description));
        }
        if (_hintTxt) {
            _hintTxt->SetText(Localized(model->Hint));
        }
        if (_progressTxt) {
            _progressTxt->SetText(LanguageManager::GetResourceByKey(
                model->IsFinished ? GameConstant::FINISHED : GameConstant::INPROGRESS));
            _progressTxt->SetColor(model->IsFinished ? _doneColor : _inProgressColor);
        }
    } else {
        if (_progressTxt) {
            _progressTxt->SetText(LanguageManager::GetResourceByKey(GameConstant::LOCKED));
            _progressTxt->SetColor(_lockedColor);
        }
        if (_mainContentTxt) {
            _mainContentTxt->SetText(
                LanguageManager::GetResourceByKey("mainmenu_library_mission_locked_sumary"));
        }
        if (_lockedDependencyTxt) {
            // The dependency is named by chapter number, not by id: a value of 2 finds the mission
            // whose Chapter is 2, and its localised name goes into the text.
            std::shared_ptr<MissionModel> dependency = GetMissionByChapter(model->DependOnChapter);
            std::string text;
            if (dependency) {
                // A text that cannot be formatted is logged and leaves the line empty. Uncaught,
                // the exception would leave this method before _currentMission is updated.
                try {
                    text = TextFormat::Format(
                        LanguageManager::GetResourceByKey("mainmenu_library_mission_locked_dependency"),
                        {Localized(dependency->Name)});
                } catch (const std::exception& error) {
                    engine::Log::Exception(error);
                }
            }
            // Written even when no dependency was found, so the line of an earlier locked mission
            // does not stay.
            _lockedDependencyTxt->SetText(text);
        }
    }
    // The zoom panel and the claim use this mission from now on.
    _currentMission = model;
}

void MissionTabController::ShowRewards(const MissionModel& model) {
    ShowRewardCells(_lstRewardItems, _rewardItemTemplate.Get(), _rewardGroupRect.Get(), model.Rewards);
}

void MissionTabController::ShowProgressBar(const MissionModel& model) {
    // The bars of the previous mission are hidden first, as this one may need fewer.
    for (auto& bar : _lsProgressBars) {
        if (bar) {
            bar->GetGameObject()->SetActive(false);
        }
    }
    // The loop below uses pooled bars unchecked, so Refs to destroyed bars are removed beforehand.
    std::erase_if(_lsProgressBars, [](const engine::Ref<MissionProgressBar>& bar) { return !bar; });
    if (!model.Progress) {
        return;
    }
    std::size_t i = 0;
    for (const auto& requirement : *model.Progress) {
        if (!requirement) {
            continue;
        }
        if (i >= _lsProgressBars.size()) {
            MissionProgressBar* source = _progressBarItemTemplate.Get();
            // Stops at the first requirement that needs a new bar; those already placed in pooled
            // bars stay visible.
            if (!source || !_progressGroupRect) {
                return;
            }
            MissionProgressBar* made = engine::Instantiate(source, _progressGroupRect.Get());
            // Each new bar goes in front of its siblings, so bars made for requirements one, two
            // and three stand as three, two, one in the group's child order, while _lsProgressBars
            // keeps the order of making.
            made->GetTransform()->SetAsFirstSibling();
            _lsProgressBars.emplace_back(made);
        }
        MissionProgressBar* bar = _lsProgressBars[i++].Get();
        bar->SetData(*requirement);
        bar->GetGameObject()->SetActive(true);
    }
}

void MissionTabController::OnShowMissionDetail() {
    if (_detailZoomPanel && _currentMission) {
        _detailZoomPanel->OnShow(*_currentMission);
    }
}

void MissionTabController::TrackEventClaimMission() {
    try {
        std::string name = _currentMission ? Localized(_currentMission->Name) : "";
        // The name sent is the localised one, so the same mission is reported differently in
        // different languages.
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_END_MISSION_TRACK,
                                              {{"mission_name", name}});
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

void MissionTabController::OnClaimClick() {
    if (!_currentMission) {
        return;
    }
    Claim(_currentMission);
}

// The pointer is taken by value, so the coroutine keeps the claimed mission alive and applies the
// reply to it even if another one is selected during the wait.
engine::Task<void> MissionTabController::Claim(std::shared_ptr<MissionModel> mission) {
    Show(_loadingPanel, true);
    // Sent before the request, so it records attempts and not granted rewards.
    TrackEventClaimMission();
    // Stays false without a network manager, which then counts as a refused claim.
    bool claimed = false;
    if (auto* network = Network()) {
        engine::Task<bool> request = network->ClaimMissionRewardRequest(mission->Id.value_or(""));
        claimed = co_await request;
    }
    Show(_loadingPanel, false);
    if (!claimed) {
        MenuScreenKit::TellFailure(this, "mainmenu_claim_failed");
        co_return;
    }
    // Updates the shared model, so opening this mission again keeps the button off without a
    // reload. The list is not sorted again until the next InitData.
    mission->RewardClaimable = false;
    if (_claimBtn) {
        _claimBtn->SetInteractable(false);
    }
    if (_claimRewardPanel) {
        _claimRewardPanel->Show(mission->Rewards);
    }
}

// Visits the scene parts and colours only; the loaded missions, the pools and the current mission
// are runtime state.
void MissionTabController::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainScrollView", _mainScrollView);
    visitor.Field("_mainContentTxt", _mainContentTxt);
    visitor.Field("_loadingPanel", _loadingPanel);
    visitor.Field("_claimBtn", _claimBtn);
    visitor.Field("_hintTxt", _hintTxt);
    visitor.Field("_claimRewardPanel", _claimRewardPanel);
    visitor.Field("_progressTxt", _progressTxt);
    visitor.Field("_missionName", _missionName);
    visitor.Field("_bookRight", _bookRight);
    visitor.Field("_lockedDependencyTxt", _lockedDependencyTxt);
    visitor.Field("_magGlass", _magGlass);
    visitor.Field("_goldTxt", _goldTxt);
    visitor.Field("_doneColor", _doneColor);
    visitor.Field("_inProgressColor", _inProgressColor);
    visitor.Field("_lockedColor", _lockedColor);
    visitor.Field("_rewardItemTemplate", _rewardItemTemplate);
    visitor.Field("_rewardGroupRect", _rewardGroupRect);
    visitor.Field("_progressBarItemTemplate", _progressBarItemTemplate);
    visitor.Field("_progressGroupRect", _progressGroupRect);
    visitor.Field("_detailZoomPanel", _detailZoomPanel);
}

} // namespace game::ui
