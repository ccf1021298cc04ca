/*
 * Assembles the charm equipment scene from prefabs. The settings screen, the tooltip and the drag
 * layer each get a canvas of their own, made before the view manager because the builders need
 * those transforms as parents. The equipment view then receives the drag canvas and the manager's
 * confirm dialog, so it can only be built once the manager exists.
 */
#include "app/CharmsEquipmentScene.h"

#include "framework/core/ServiceLocator.h"
#include "game/ui/CharmDetailUI.h"
#include "game/ui/CharmWidgetsPrefab.h"
#include "game/ui/CharmsEquipManager.h"
#include "game/ui/CharmsEquipViewPrefab.h"
#include "game/ui/NetworkCheck.h"
#include "game/ui/SettingViewController.h"
#include "game/ui/SettingsViewPrefab.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"

namespace app {

namespace {
// Over the screens, under the popups: the settings, then the charm tooltip and the dragged charms.
constexpr int OverlaySortingOrder = 5;
constexpr int TooltipSortingOrder = 20;
constexpr int DragSortingOrder = 30;
} // namespace

void BuildCharmsEquipmentScene() {
    engine::ui::Canvas* overlays = game::ui::UiFactory::CreateCanvas("OverlayScreens", OverlaySortingOrder);
    game::ui::SettingViewController* settings = game::ui::SettingsViewPrefab::Build(overlays->GetTransform());
    engine::ui::Canvas* tooltips = game::ui::UiFactory::CreateCanvas("Tooltips", TooltipSortingOrder);
    game::ui::CharmDetailUI* tooltip =
        game::ui::CharmWidgetsPrefab::BuildCharmDetail("CharmTooltip", tooltips->GetTransform(), {460, 560});
    engine::ui::Canvas* drags = game::ui::UiFactory::CreateCanvas("DraggedCharms", DragSortingOrder);

    game::ui::ViewManager* views = game::ui::ViewManagerPrefab::Build();
    views->AddView(
        game::ui::CharmsEquipViewPrefab::Build(views->GetTransform(), drags, views->GetConfirmDialog()));
    // Built under its own canvas and not under the manager's transform, so it has to be handed
    // over as a separate view.
    views->AddView(settings);
    views->SetCharmDetailPanel(tooltip);
    // With no watcher registered under "default" the scene still builds, just without the offline
    // panel.
    if (auto* watcher = framework::core::ServiceLocator::Get<game::ui::NetworkCheck>("default")) {
        views->AddOverlayUI(watcher->NetworkAlertPanel());
    }
    views->SetFirstActiveView("charm_view");
}

} // namespace app
