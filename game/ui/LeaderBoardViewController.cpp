/*
 * Runs the leaderboard screen. Enabling it starts a request behind a loading panel, and the reply
 * fills the list and the player's row before the board appears. Leaving goes through the board's
 * hide effect first and closes to the main menu afterwards.
 */
#include "game/ui/LeaderBoardViewController.h"

#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

void LeaderBoardViewController::SetParts(LeaderBoardScrollView* scrollView,
                                         FadeScaleEffectHandler* fadeScaleEffect,
                                         engine::GameObject* loadingPanel, RacerItem* yourRanking) {
    _mainScrollView = scrollView;
    _fadeScaleEffect = fadeScaleEffect;
    _loadingPanel = loadingPanel;
    _yourRanking = yourRanking;
}

void LeaderBoardViewController::OnEnable() {
    ViewBase::OnEnable();
    // The returned task is dropped, so OnEnable does not wait for the reply.
    ReloadView();
}

engine::Task<void> LeaderBoardViewController::ReloadView() {
    if (_loadingPanel) {
        _loadingPanel->SetActive(true);
    }
    auto* network = framework::core::ServiceLocator::Get<game::net::NetworkManager>("default");
    std::shared_ptr<game::net::RacerResponseModel> board;
    if (network) {
        engine::Task<std::shared_ptr<game::net::RacerResponseModel>> request = network->GetRacerDataRequest();
        board = co_await request;
    }
    if (_loadingPanel) {
        _loadingPanel->SetActive(false);
    }
    // A missing manager and a request without a result both arrive here as null. The loading panel
    // is already off, and returning skips the board's Show.
    if (!board) {
        MenuScreenKit::TellFailure(this, "mainmenu_leaderboard_failed");
        co_return;
    }
    if (_mainScrollView) {
        _mainScrollView->SetData(board->Recers);
    }
    if (_yourRanking) {
        // A reply without the player's own row leaves that row out rather than showing zeros.
        _yourRanking->GetGameObject()->SetActive(board->Player != nullptr);
        if (board->Player) {
            _yourRanking->SetData(*board->Player);
        }
    }
    if (_fadeScaleEffect) {
        // Shown last, so the board comes in with its rows already filled.
        _fadeScaleEffect->Show();
    }
}

void LeaderBoardViewController::Update() {
    if (MenuScreenKit::TakeEscape()) {
        OnBackClick();
    }
}

void LeaderBoardViewController::OnBackClick() {
    // The callback gets the screen as a ViewBase; the cast holds because the screen passed in is
    // this object.
    MenuScreenKit::HideThen(_fadeScaleEffect.Get(), this, [](ViewBase* screen) {
        static_cast<LeaderBoardViewController*>(screen)->OnClose();
    });
}

void LeaderBoardViewController::OnClose() {
    MenuScreenKit::CloseToMainMenu(this);
}

void LeaderBoardViewController::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_mainScrollView", _mainScrollView);
    visitor.Field("_fadeScaleEffect", _fadeScaleEffect);
    visitor.Field("_loadingPanel", _loadingPanel);
    visitor.Field("_yourRanking", _yourRanking);
}

} // namespace game::ui
