/*
 * Creates two separate root canvases, puts the manager on the lower one and hands it the popups
 * built under the upper one.
 */
#include "game/ui/ViewManagerPrefab.h"

#include "game/ui/PopupPrefabs.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

ViewManager* ViewManagerPrefab::Build() {
    engine::ui::Canvas* screens = UiFactory::CreateCanvas("Screens", ScreensSortingOrder);
    auto* viewManager = screens->GetGameObject()->AddComponent<ViewManager>();
    engine::ui::Canvas* popups = UiFactory::CreateCanvas("Popups", PopupsSortingOrder);
    // The popups hang under their own root and not under the manager's object, so deactivating a
    // screen or that object leaves them untouched.
    engine::Transform* root = popups->GetTransform();
    viewManager->SetLoadingNetwork(PopupPrefabs::BuildLoadingNetwork(root));
    viewManager->SetTooltipDialog(PopupPrefabs::BuildTooltipDialog(root));
    viewManager->SetConfirmDialog(PopupPrefabs::BuildConfirmDialog(root));
    viewManager->SetAlertDialog(PopupPrefabs::BuildAlertDialog(root));
    return viewManager;
}

} // namespace game::ui
