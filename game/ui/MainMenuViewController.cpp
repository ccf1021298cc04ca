/*
 * Moves the main menu between two layouts, told apart by _isShowingInfo: at rest the mode buttons
 * stand in the centre beside the left column, and with the flag set they are slid left to make
 * room for the game-mode panel. Initialize fills in the card and the gold and returns to the
 * resting layout; OnEnable starts the mission check, which feeds the toast and the marker.
 * ResetMoveCenterTweener restores the resting layout for the other methods. The scene parts are
 * optional, so they are tested before use.
 */
#include "game/ui/MainMenuViewController.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Input.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/ui/EnterNameViewController.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

using engine::services::Analytics;
using framework::core::ServiceLocator;

namespace {

// Fetched anew on each call and possibly null, so callers test it before asking for the player.
game::net::PlayerManager* Players() {
    return ServiceLocator::Get<game::net::PlayerManager>("default");
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetInteractable(const engine::Ref<NewButton>& button) {
    if (button) {
        button->SetInteractable(true);
    }
}

} // namespace

// Replaces all parts at once: a field left out of Parts arrives as null, or as its default number,
// and overwrites what was set before.
void MainMenuViewController::SetParts(const Parts& parts) {
    _guestInfo = parts.guestInfo;
    _playerCoinObj = parts.playerCoinObj;
    _playerInfo = parts.playerInfo;
    _centerT = parts.centerT;
    _infomationPanelView = parts.infomationPanelView;
    _leftOffsetX = parts.leftOffsetX;
    _timeToMove = parts.timeToMove;
    _energyHubDetail = parts.energyHubDetail;
    _leftGroup = parts.leftGroup;
    _loginBtn = parts.loginBtn;
    _rankMatchBtn = parts.rankMatchBtn;
    _shopBtn = parts.shopBtn;
    _inventoryBtn = parts.inventoryBtn;
    _indexBtn = parts.indexBtn;
    _notificationGroupRect = parts.notificationGroupRect;
    _rightOffsetStartX = parts.rightOffsetStartX;
    _missionNotification = parts.missionNotification;
    _newMissionPing = parts.newMissionPing;
}

// Returns true even without a player manager. The missing data is handled piece by piece instead:
// a dash for the gold, and the enter-name screen for the profile.
bool MainMenuViewController::Initialize() {
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    bool isGuest = holder && holder->IsGuest();
    SetActive(_guestInfo, isGuest);
    if (_loginBtn) {
        _loginBtn->GetGameObject()->SetActive(false);
    }
    SetInteractable(_rankMatchBtn);
    SetInteractable(_shopBtn);
    SetInteractable(_inventoryBtn);
    SetInteractable(_indexBtn);

    auto* players = Players();
    auto player = players ? players->Player() : nullptr;
    auto run = players ? players->PlayerNetwork() : nullptr;
    if (auto* coins = _playerCoinObj.Get()) {
        if (auto* text = coins->GetComponentInChildren<engine::ui::Text>(true)) {
            // A reply without the run's inventory shows no gold rather than a made-up figure.
            text->SetText(run && run->Inventory() ? std::to_string(run->Inventory()->Gold) : "-");
        }
    }

    // A missing player counts as an empty name and avatar and so takes the enter-name branch. That
    // is why the other branch may read player->level without a test: a name that is not empty
    // proves that player is set.
    std::string name = player ? player->playerName.value_or("") : "";
    std::string avatar = player ? player->avartar.value_or("") : "";
    if (name.empty() || avatar.empty()) {
        ViewManager* views = ViewManager::Instance();
        if (auto* enterName =
                views ? views->GetViewByName<EnterNameViewController>(EnterNameView) : nullptr) {
            enterName->IsChangeAvartar = false;
            enterName->Show();
        }
        // Hidden until OnReloadPlayerData fills it and shows it again.
        if (_playerInfo) {
            _playerInfo->GetGameObject()->SetActive(false);
        }
    } else if (_playerInfo) {
        if (!isGuest) {
            _playerInfo->InitData(name, player->level, avatar);
        }
        _playerInfo->GetGameObject()->SetActive(true);
    }
    ResetMoveCenterTweener();
    return true;
}

// The returned task is not awaited, so the menu does not wait for the replies; toast and marker
// follow when they arrive.
void MainMenuViewController::OnEnable() {
    ViewBase::OnEnable();
    CheckMissionNotification();
}

void MainMenuViewController::TellFailure() {
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowAlertText("mainmenu_missions_failed", {}, true);
    }
}

// The mission list is asked for only after the progress check has answered. If either fails there
// is one alert, but what follows differs: with the list and no report the marker is still updated,
// while with a report and no list both marker and toast stay as they were.
engine::Task<void> MainMenuViewController::CheckMissionNotification() {
    auto* network = ServiceLocator::Get<game::net::NetworkManager>("default");
    if (!network) {
        co_return;
    }
    engine::Task<std::shared_ptr<game::net::CheckMissionProgressModel>> checking =
        network->CheckMissionProgressRequest();
    std::shared_ptr<game::net::CheckMissionProgressModel> report = co_await checking;
    engine::Task<game::net::ModelList<game::net::MissionModel>> listing = network->GetMissionMine();
    game::net::ModelList<game::net::MissionModel> missions = co_await listing;
    if (!report || !missions) {
        TellFailure();
    }
    if (!missions) {
        co_return;
    }
    if (!_newMissionPing) {
        co_return;
    }
    bool claimable = std::any_of(missions->begin(), missions->end(), [](const auto& mission) {
        return mission && mission->IsFinished && mission->RewardClaimable;
    });
    // The marker first follows the claimable rewards alone, and a new mission overrides that
    // below. With nothing to claim and NewMission true, it goes off here and on again before the
    // method ends.
    _newMissionPing->SetActive(claimable);
    if (report && (report->NewMission || (report->Missions && !report->Missions->empty()))) {
        // The toast gets its data even while the game-mode panel holds the slide back:
        // StartCloseInfoAnim brings it in later if it has a notification.
        if (auto* toast = _missionNotification.Get()) {
            toast->SetData(report->Missions, report->NewMission);
        }
        if (report->NewMission) {
            _newMissionPing->SetActive(true);
        }
        // Not over the game-mode panel, which the player may have opened while the check ran.
        if (!_isShowingInfo) {
            StartMoveNotiToCenter(true);
        }
    }
}

void MainMenuViewController::OnReloadPlayerData() {
    auto* players = Players();
    auto player = players ? players->Player() : nullptr;
    if (!player || !_playerInfo) {
        return;
    }
    _playerInfo->InitData(player->playerName.value_or(""), player->level, player->avartar.value_or(""));
    _playerInfo->GetGameObject()->SetActive(true);
}

void MainMenuViewController::OnArenaClick() {
    Analytics::LogEvent("arena_click");
    // With the panel already open the buttons are at the left, so only the panel's mode is
    // switched; StartMoveCenterAnim would first reset everything and hide the panel.
    if (_isShowingInfo) {
        if (auto* panel = _infomationPanelView.Get()) {
            panel->Show(false, false);
        }
    } else {
        StartMoveCenterAnim(false);
    }
}

void MainMenuViewController::OnRankMatchingClick() {
    if (_isShowingInfo) {
        if (auto* panel = _infomationPanelView.Get()) {
            panel->Show(true, false);
        }
    } else {
        StartMoveCenterAnim(true);
    }
}

void MainMenuViewController::OnSettingClick() {
    // Through the shell's settings entry, which sets the busy flag: while the settings are over the menu,
    // the menu's own Escape must not ask to quit.
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowSettingView();
    }
}

bool MainMenuViewController::OpenScreen(const char* viewName, const char* analyticsEvent) {
    Analytics::LogEvent(analyticsEvent);
    ViewManager* views = ViewManager::Instance();
    // A scene without that screen keeps the menu: closing it would leave nothing that takes input.
    if (!views || !views->GetViewByName(viewName)) {
        engine::Log::Warning(std::string("The main menu has no screen \"") + viewName + "\" to open");
        return false;
    }
    views->ShowViewByName(viewName);
    Close();
    return true;
}

void MainMenuViewController::OnShopClick() {
    OpenScreen(ShopView, "view_item");
}

void MainMenuViewController::OnInventoryClick() {
    OpenScreen(InventoryView, "inventory_click");
}

void MainMenuViewController::OnLibraryClick() {
    // Opening the library answers the news: the marker stays off until the next
    // CheckMissionNotification decides again.
    SetActive(_newMissionPing, false);
    if (auto* toast = _missionNotification.Get()) {
        toast->MarkAsRead();
    }
    OpenScreen(LibraryView, "index_click");
}

void MainMenuViewController::OnLeaderboardClick() {
    OpenScreen(LeaderboardView, "leader_board_click");
}

void MainMenuViewController::OnMailCenterClick() {
    OpenScreen(MailView, "mail_center_click");
}

void MainMenuViewController::OnLoginClick() {
    Close();
    if (IScreenDataHolder* holder = IScreenDataHolder::Get()) {
        holder->SetIsLogin(false);
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowViewByName("login_view");
    }
}

void MainMenuViewController::OnChangeAvatarClick() {
    ViewManager* views = ViewManager::Instance();
    if (auto* enterName = views ? views->GetViewByName<EnterNameViewController>(EnterNameView) : nullptr) {
        enterName->IsChangeAvartar = true;
        enterName->Show();
    }
}

// Slides the toast away without marking it as read, so closing the game-mode panel brings it back
// while HasNotification holds.
void MainMenuViewController::CloseNotification() {
    StartMoveNotiToCenter(false);
}

// The order matters: the reset clears _isShowingInfo and shows the left group, so the flag is set
// and the group hidden after it. At the default offset of -560 a centred group 600 wide comes to
// span -860 to -260, over the left column's place, which is why the column has to go.
void MainMenuViewController::StartMoveCenterAnim(bool isRanking) {
    ResetMoveCenterTweener();
    StartMoveNotiToCenter(false);
    _isShowingInfo = true;
    if (auto* center = _centerT.Get()) {
        engine::Ref<InfomationPanelView> panel = _infomationPanelView;
        _moveTweener = engine::tween::LocalMoveX(center, _leftOffsetX, _timeToMove)
                           .SetEase(engine::tween::Ease::Flash)
                           .OnComplete([panel, isRanking] {
                               if (panel) {
                                   panel->Show(isRanking, false);
                               }
                           });
    } else if (auto* panel = _infomationPanelView.Get()) {
        panel->Show(isRanking, false);
    }
    SetActive(_leftGroup, false);
}

// The flag drops at once, so during the slide back Escape already asks to quit. The left group
// returns only when the slide ends and its completion calls ResetMoveCenterTweener: with
// _timeToMove at 0.4 that is 2 * 0.4 = 0.8 seconds later.
void MainMenuViewController::StartCloseInfoAnim() {
    _isShowingInfo = false;
    if (auto* toast = _missionNotification.Get(); toast && toast->HasNotification) {
        StartMoveNotiToCenter(true);
    }
    if (auto* panel = _infomationPanelView.Get()) {
        panel->Hide();
    }
    if (auto* center = _centerT.Get()) {
        engine::Ref<MainMenuViewController> self(this);
        _moveTweener.Kill(false);
        _moveTweener = engine::tween::LocalMoveX(center, 0, 2 * _timeToMove)
                           .SetEase(engine::tween::Ease::OutElastic)
                           .OnComplete([self] {
                               if (self) {
                                   self->ResetMoveCenterTweener();
                               }
                           });
    } else {
        ResetMoveCenterTweener();
    }
}

// Runs before a slide out, after the slide back and on each Initialize. The tween is killed first,
// as it would otherwise go on moving the group away from zero, and the panel is hidden after that,
// so nothing the slide did to the panel stays.
void MainMenuViewController::ResetMoveCenterTweener() {
    _moveTweener.Kill(true);
    if (auto* center = _centerT.Get()) {
        center->SetLocalPosition({0, 0, 0});
    }
    if (auto* panel = _infomationPanelView.Get()) {
        panel->ResetTweener();
        panel->Hide();
    }
    SetActive(_leftGroup, true);
    _isShowingInfo = false;
}

// The earlier slide is killed first, so that two tweens do not pull the group in opposite
// directions. At the default offset of 760, a toast spanning 330 to 930 in the group ends up at
// 1090 to 1690.
void MainMenuViewController::StartMoveNotiToCenter(bool isCenter) {
    _moveNotiTweener.Kill(true);
    if (auto* group = _notificationGroupRect.Get()) {
        _moveNotiTweener = engine::tween::LocalMoveX(group, isCenter ? 0 : _rightOffsetStartX, _timeToMove)
                               .SetEase(engine::tween::Ease::InCubic);
    }
}

void MainMenuViewController::ShowQuitGameConfirmDialog() {
    if (ViewManager* views = ViewManager::Instance()) {
        std::string text = LanguageManager::GetResourceByKey("mainmenu_quit_game_confirm_tittle");
        // An empty translation falls back to the key itself. The callback captures nothing, since
        // QuitGame is static, and so does not depend on the menu still being there.
        views->ShowConfirmtUI(text.empty() ? "mainmenu_quit_game_confirm_tittle" : text, "",
                              [] { QuitGame(); });
    }
}

void MainMenuViewController::QuitGame() {
    engine::Application::Quit();
}

void MainMenuViewController::Update() {
    if (!engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) {
        return;
    }
    ViewManager* views = ViewManager::Instance();
    // Left before the key is taken below, so while a view is waiting to be shown the press stays
    // available to other handlers.
    if (views && views->IsPendingShowView()) {
        return;
    }
    // Taken: the quit question's own Escape handler, later in this frame, must not close it at once.
    engine::ui::Input::ResetInputAxes();
    if (_isShowingInfo) {
        StartCloseInfoAnim();
    } else {
        ShowQuitGameConfirmDialog();
    }
}

// _isShowingInfo and the two tweens are left out: they are run-time state that the reset and the
// slides set up again.
void MainMenuViewController::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_guestInfo", _guestInfo);
    visitor.Field("_playerCoinObj", _playerCoinObj);
    visitor.Field("_playerInfo", _playerInfo);
    visitor.Field("_centerT", _centerT);
    visitor.Field("_infomationPanelView", _infomationPanelView);
    visitor.Field("_leftOffsetX", _leftOffsetX);
    visitor.Field("_timeToMove", _timeToMove);
    visitor.Field("_energyHubDetail", _energyHubDetail);
    visitor.Field("_leftGroup", _leftGroup);
    visitor.Field("_loginBtn", _loginBtn);
    visitor.Field("_rankMatchBtn", _rankMatchBtn);
    visitor.Field("_shopBtn", _shopBtn);
    visitor.Field("_inventoryBtn", _inventoryBtn);
    visitor.Field("_indexBtn", _indexBtn);
    visitor.Field("_notificationGroupRect", _notificationGroupRect);
    visitor.Field("_rightOffsetStartX", _rightOffsetStartX);
    visitor.Field("_missionNotification", _missionNotification);
    visitor.Field("_newMissionPing", _newMissionPing);
}

} // namespace game::ui
