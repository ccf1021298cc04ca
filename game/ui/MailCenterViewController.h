#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "game/net/Models/MessageModel.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/MessageContentView.h"
#include "game/ui/MessageScrollView.h"
#include "game/ui/ViewBase.h"

namespace game::ui {

// "mail_center": the player's mail from the server, each marked read or unread by a mark kept on the device;
// a mail opens by sliding the list out and the mail in. Back and Escape return to the list, then to the main
// menu.
class MailCenterViewController : public ViewBase {
public:
    void OnEnable() override;
    void Update() override;

    engine::Task<void> ReloadView();
    void OnBackClick();
    void OnClose();
    void ShowMessageContent(const game::net::Models::MessageModel& message);
    void ShowMessageContentAnim();
    void ShowListMessageAnim();
    bool IsShowingMessageContent() const { return _isShowingMessageContent; }

    // Scene set-up.
    struct Parts {
        FadeScaleEffectHandler* fadeScaleEffect = nullptr;
        engine::GameObject* loadingPanel = nullptr;
        MessageScrollView* mainScrollView = nullptr;
        MessageContentView* messageContent = nullptr;
        engine::Transform* lstMessageGroupT = nullptr;
        engine::Transform* messageContentGroupT = nullptr;
        float offsetXToMove = 1600;
        float timeToMove = 0.3f;
    };
    void SetParts(const Parts& parts);
    FadeScaleEffectHandler* Panel() const { return _fadeScaleEffect.Get(); }
    engine::GameObject* LoadingPanel() const { return _loadingPanel.Get(); }
    MessageScrollView* ScrollView() const { return _mainScrollView.Get(); }
    MessageContentView* Content() const { return _messageContent.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<FadeScaleEffectHandler> _fadeScaleEffect;
    engine::Ref<engine::GameObject> _loadingPanel;
    engine::Ref<MessageScrollView> _mainScrollView;
    engine::Ref<MessageContentView> _messageContent;
    engine::Ref<engine::Transform> _lstMessageGroupT;
    engine::Ref<engine::Transform> _messageContentGroupT;
    float _offsetXToMove = 1600;
    float _timeToMove = 0.3f;
    bool _isShowingMessageContent = false;
};

MENAGERIE_TYPE(MailCenterViewController, "game::ui::MailCenterViewController", ViewBase)

} // namespace game::ui
