#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"
#include "game/ui/InfomationPanelView.h"
#include "game/ui/MissionNotification.h"
#include "game/ui/NewButton.h"
#include "game/ui/PlayerInfoView.h"
#include "game/ui/ViewBase.h"

namespace game::ui {

// "main_menu_view", the hub of "MainMenu": the player's card and gold, the buttons that open the menu screens
// by view name, the game-mode panel for ranked or arena play, and, on every showing, the mission check with
// its toast and new-mission marker. A profile without a name or an avatar sends the player to the enter-name
// screen. Escape closes the game-mode panel or asks to quit.
class MainMenuViewController : public ViewBase {
public:
    bool Initialize() override;
    void OnEnable() override;

    void OnArenaClick();
    void OnRankMatchingClick();
    void OnSettingClick();
    void OnShopClick();
    void OnInventoryClick();
    void OnLibraryClick();
    void OnLeaderboardClick();
    void OnMailCenterClick();
    void OnLoginClick();
    void OnChangeAvatarClick();
    void CloseNotification();

    // Called by the enter-name screen.
    void OnReloadPlayerData();
    engine::Task<void> CheckMissionNotification();

    void ShowQuitGameConfirmDialog();
    static void QuitGame();
    void StartMoveCenterAnim(bool isRanking);
    void StartCloseInfoAnim();
    void ResetMoveCenterTweener();
    void StartMoveNotiToCenter(bool isCenter);

    bool IsShowingInfo() const { return _isShowingInfo; }
    InfomationPanelView* Panel() const { return _infomationPanelView.Get(); }
    MissionNotification* Notification() const { return _missionNotification.Get(); }
    engine::GameObject* NewMissionPing() const { return _newMissionPing.Get(); }
    PlayerInfoView* PlayerCard() const { return _playerInfo.Get(); }

    // The view names the menu's buttons open.
    static constexpr const char* ShopView = "shop_view";
    static constexpr const char* InventoryView = "inventory_view";
    static constexpr const char* LibraryView = "library_view";
    static constexpr const char* LeaderboardView = "leader_board_view";
    static constexpr const char* MailView = "mail_center";
    static constexpr const char* SettingsView = "settings_view";
    static constexpr const char* EnterNameView = "enter_name_view";

    // Scene set-up.
    struct Parts {
        engine::GameObject* guestInfo = nullptr;
        engine::GameObject* playerCoinObj = nullptr;
        PlayerInfoView* playerInfo = nullptr;
        engine::Transform* centerT = nullptr;
        InfomationPanelView* infomationPanelView = nullptr;
        float leftOffsetX = -560;
        float timeToMove = 0.4f;
        engine::GameObject* energyHubDetail = nullptr;
        engine::GameObject* leftGroup = nullptr;
        NewButton* loginBtn = nullptr;
        NewButton* rankMatchBtn = nullptr;
        NewButton* shopBtn = nullptr;
        NewButton* inventoryBtn = nullptr;
        NewButton* indexBtn = nullptr;
        engine::Transform* notificationGroupRect = nullptr;
        float rightOffsetStartX = 760;
        MissionNotification* missionNotification = nullptr;
        engine::GameObject* newMissionPing = nullptr;
    };
    void SetParts(const Parts& parts);

    void Update() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    // Logs the event, shows the screen and closes the menu; false (the menu stays) without such a screen.
    bool OpenScreen(const char* viewName, const char* analyticsEvent);
    static void TellFailure();

    engine::Ref<engine::GameObject> _guestInfo;
    engine::Ref<engine::GameObject> _playerCoinObj;
    engine::Ref<PlayerInfoView> _playerInfo;
    engine::Ref<engine::Transform> _centerT;
    engine::Ref<InfomationPanelView> _infomationPanelView;
    float _leftOffsetX = -560;
    float _timeToMove = 0.4f;
    engine::Ref<engine::GameObject> _energyHubDetail;
    engine::Ref<engine::GameObject> _leftGroup;
    engine::Ref<NewButton> _loginBtn;
    engine::Ref<NewButton> _rankMatchBtn;
    engine::Ref<NewButton> _shopBtn;
    engine::Ref<NewButton> _inventoryBtn;
    engine::Ref<NewButton> _indexBtn;
    engine::Ref<engine::Transform> _notificationGroupRect;
    float _rightOffsetStartX = 760;
    engine::Ref<MissionNotification> _missionNotification;
    engine::Ref<engine::GameObject> _newMissionPing;
    bool _isShowingInfo = false;
    engine::tween::Tween _moveTweener;
    engine::tween::Tween _moveNotiTweener;
};

MENAGERIE_TYPE(MainMenuViewController, "game::ui::MainMenuViewController", ViewBase)

} // namespace game::ui
