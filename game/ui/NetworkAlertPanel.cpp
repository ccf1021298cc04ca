/*
 * Holds the view manager's pending-show status on while this component is enabled and clears it on
 * disable; without a manager it does nothing.
 */
#include "game/ui/NetworkAlertPanel.h"

#include "game/ui/ViewManager.h"

namespace game::ui {

void NetworkAlertPanel::OnEnable() {
    if (auto* viewManager = ViewManager::Instance()) {
        viewManager->SetPendingShowViewStatus(true);
    }
}

void NetworkAlertPanel::OnDisable() {
    if (auto* viewManager = ViewManager::Instance()) {
        viewManager->SetPendingShowViewStatus(false);
    }
}

} // namespace game::ui
