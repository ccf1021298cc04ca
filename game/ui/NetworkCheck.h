#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/net/Reachability.h"

namespace game::ui {

// Blocks the app with the offline panel while the connection is not verified, and restarts the menu scene
// when it comes back (in any scene but "Loading"). Registered as NetworkCheck "default"; it lives on the
// root above the offline panel, which survives scene loads, so the watcher does too.
class NetworkCheck : public engine::Component {
public:
    bool IsConneted() const;
    void ReCheckNetwork();

    void SetNetworkAlertPanel(engine::GameObject* panel) { _networkAlertPanel = panel; }
    engine::GameObject* NetworkAlertPanel() const { return _networkAlertPanel.Get(); }

    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void OnStatusChanged(engine::net::ReachabilityStatus status);

    engine::Ref<engine::GameObject> _networkAlertPanel;
    engine::net::ReachabilityStatus _oldStatus = engine::net::ReachabilityStatus::Error;
    engine::net::Reachability* _subscribed = nullptr;
    int _token = 0;
};

MENAGERIE_TYPE(NetworkCheck, "game::ui::NetworkCheck", engine::Component)

} // namespace game::ui
