/*
 * Turns reachability changes into a visible offline panel or a reload of the "MainMenu" scene.
 * Start subscribes to the current checker and OnDestroy unsubscribes with the stored token. In
 * between, a changed status passes through OnStatusChanged to ReCheckNetwork, which asks
 * IsConneted() afresh and does not use the status value it was sent.
 */
#include "game/ui/NetworkCheck.h"

#include "engine/core/SceneManager.h"
#include "framework/core/ServiceLocator.h"

namespace game::ui {

using engine::net::Reachability;
using engine::net::ReachabilityStatus;

void NetworkCheck::Start() {
    if (auto* panel = _networkAlertPanel.Get()) {
        engine::GameObject::DontDestroyOnLoad(panel);
    }
    if (Reachability* reachability = Reachability::Current()) {
        _subscribed = reachability;
        _token = reachability->StatusChanged().Subscribe(
            [this](ReachabilityStatus status) { OnStatusChanged(status); });
    }
    framework::core::ServiceLocator::Add<NetworkCheck>(this, true, "default");
}

void NetworkCheck::OnDestroy() {
    // The checker may already be gone at shutdown; only the live one is told.
    if (_subscribed && Reachability::Current() == _subscribed) {
        _subscribed->StatusChanged().Unsubscribe(_token);
    }
    _subscribed = nullptr;
}

bool NetworkCheck::IsConneted() const {
    // With no checker the answer is false, so the panel is shown just as for an unverified
    // connection.
    Reachability* reachability = Reachability::Current();
    return reachability && reachability->IsVerified();
}

void NetworkCheck::OnStatusChanged(ReachabilityStatus status) {
    // A repeated status stops here; otherwise each repeat while connected would load "MainMenu"
    // again.
    if (status == _oldStatus) {
        return;
    }
    _oldStatus = status;
    ReCheckNetwork();
}

void NetworkCheck::ReCheckNetwork() {
    engine::GameObject* panel = _networkAlertPanel.Get();
    if (!IsConneted()) {
        if (panel) {
            panel->SetActive(true);
        }
        return;
    }
    if (engine::SceneManager::ActiveSceneName() == "Loading") {
        return;
    }
    if (panel) {
        panel->SetActive(false);
    }
    engine::SceneManager::LoadScene("MainMenu");
}

void NetworkCheck::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_networkAlertPanel", _networkAlertPanel);
}

} // namespace game::ui
