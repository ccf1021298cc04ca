/*
 * Runs the mail screen: an opening puts the list in place, requests the mails and fills the scroll
 * view, and a chosen mail slides in while the list slides out. The two groups stay one offset
 * apart, and _isShowingMessageContent records which of them is in front. The back action reads
 * that flag, so each slide has to set it. Loading is a coroutine, so the screen keeps running
 * while the reply is pending.
 */
#include "game/ui/MailCenterViewController.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

namespace {
void PlaceX(engine::Transform* transform, float x) {
    if (transform) {
        // A slide still under way would overwrite the new position on its next step, so it is
        // stopped first.
        engine::tween::TweenManager::Kill(transform);
        transform->SetLocalPosition({x, 0, 0});
    }
}
} // namespace

void MailCenterViewController::SetParts(const Parts& parts) {
    _fadeScaleEffect = parts.fadeScaleEffect;
    _loadingPanel = parts.loadingPanel;
    _mainScrollView = parts.mainScrollView;
    _messageContent = parts.messageContent;
    _lstMessageGroupT = parts.lstMessageGroupT;
    _messageContentGroupT = parts.messageContentGroupT;
    _offsetXToMove = parts.offsetXToMove;
    _timeToMove = parts.timeToMove;
}

void MailCenterViewController::OnEnable() {
    ViewBase::OnEnable();
    // Every opening starts on the list.
    PlaceX(_lstMessageGroupT.Get(), 0);
    if (engine::Transform* content = _messageContentGroupT.Get()) {
        // The screen may have been closed with a mail open, so that state is undone here.
        content->GetGameObject()->SetActive(false);
    }
    _isShowingMessageContent = false;
    // The task is not awaited: the opening finishes while the request is still running.
    ReloadView();
}

engine::Task<void> MailCenterViewController::ReloadView() {
    if (_loadingPanel) {
        _loadingPanel->SetActive(true);
    }
    // The mail group waits one offset to the right, so its first slide starts outside the panel.
    PlaceX(_messageContentGroupT.Get(), _offsetXToMove);
    game::net::ModelList<game::net::Models::MessageModel> messages;
    if (auto* network = framework::core::ServiceLocator::Get<game::net::NetworkManager>("default")) {
        engine::Task<game::net::ModelList<game::net::Models::MessageModel>> request =
            network->GetListMailRequest(50, 0);
        messages = co_await request;
    }
    if (_loadingPanel) {
        _loadingPanel->SetActive(false);
    }
    // A failed request leaves the scroll view's data as it was and does not show the panel.
    if (!messages) {
        MenuScreenKit::TellFailure(this, "mainmenu_mail_failed");
        co_return;
    }
    if (_mainScrollView) {
        _mainScrollView->SetData(messages);
    }
    // Shown after SetData, so the panel appears already filled.
    if (_fadeScaleEffect) {
        _fadeScaleEffect->Show();
    }
}

void MailCenterViewController::ShowMessageContent(const game::net::Models::MessageModel& message) {
    if (_messageContent) {
        // The text is set before the slide, so the previous mail is not seen moving in.
        _messageContent->SetData(message);
    }
    ShowMessageContentAnim();
}

void MailCenterViewController::ShowMessageContentAnim() {
    if (engine::Transform* content = _messageContentGroupT.Get()) {
        content->GetGameObject()->SetActive(true);
        engine::tween::LocalMoveX(content, 0, _timeToMove);
    }
    if (engine::Transform* list = _lstMessageGroupT.Get()) {
        // Both groups cover the same distance in the same time: with an offset of 1600 the mail
        // goes from 1600 to 0 and the list from 0 to -1600.
        engine::tween::LocalMoveX(list, -_offsetXToMove, _timeToMove);
    }
    _isShowingMessageContent = true;
}

void MailCenterViewController::ShowListMessageAnim() {
    engine::Ref<engine::Transform> content = _messageContentGroupT;
    if (engine::Transform* list = _lstMessageGroupT.Get()) {
        // The mail is switched off when the list has arrived, so it stays visible on its way out.
        // The callback holds a Ref to the mail group and not this controller, and tests it because
        // the object may be gone by then.
        engine::tween::LocalMoveX(list, 0, _timeToMove).OnComplete([content] {
            if (content) {
                content->GetGameObject()->SetActive(false);
            }
        });
    }
    if (content) {
        engine::tween::LocalMoveX(content.Get(), _offsetXToMove, _timeToMove);
    }
    _isShowingMessageContent = false;
}

void MailCenterViewController::Update() {
    if (MenuScreenKit::TakeEscape()) {
        OnBackClick();
    }
}

void MailCenterViewController::OnBackClick() {
    if (_isShowingMessageContent) {
        ShowListMessageAnim();
        return;
    }
    // The cast relies on HideThen handing back the same screen that is passed to it here.
    MenuScreenKit::HideThen(_fadeScaleEffect.Get(), this, [](ViewBase* screen) {
        static_cast<MailCenterViewController*>(screen)->OnClose();
    });
}

void MailCenterViewController::OnClose() {
    MenuScreenKit::CloseToMainMenu(this);
}

// _isShowingMessageContent is left out: it is run-time state that OnEnable resets.
void MailCenterViewController::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_fadeScaleEffect", _fadeScaleEffect);
    visitor.Field("_loadingPanel", _loadingPanel);
    visitor.Field("_mainScrollView", _mainScrollView);
    visitor.Field("_messageContent", _messageContent);
    visitor.Field("_lstMessageGroupT", _lstMessageGroupT);
    visitor.Field("_messageContentGroupT", _messageContentGroupT);
    visitor.Field("_offsetXToMove", _offsetXToMove);
    visitor.Field("_timeToMove", _timeToMove);
}

} // namespace game::ui
