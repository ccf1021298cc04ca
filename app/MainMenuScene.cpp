/*
 * Builds the menu from two lists of prefab builders, one for the full screens and one for the
 * screens laid over them. The overlay screens are constructed first, on their own canvas, and kept
 * aside until the view manager exists. The manager then gets the full screens, the overlay screens
 * and the offline panel, and is told last which view to open. A new screen normally needs only an
 * entry in one of the lists.
 */
#include "app/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/EnergySystem.h"
#include "game/ui/EnterNameViewController.h"
#include "game/ui/EnterNameViewPrefab.h"
#include "game/ui/InventoryViewController.h"
#include "game/ui/InventoryViewPrefab.h"
#include "game/ui/LeaderBoardViewController.h"
#include "game/ui/LeaderBoardViewPrefab.h"
#include "game/ui/LibraryViewController.h"
#include "game/ui/LibraryViewPrefab.h"
#include "game/ui/LoginViewController.h"
#include "game/ui/LoginViewPrefab.h"
#include "game/ui/MailCenterViewController.h"
#include "game/ui/MailCenterViewPrefab.h"
#include "game/ui/MainMenuShopViewController.h"
#include "game/ui/MainMenuShopViewPrefab.h"
#include "game/ui/MainMenuViewController.h"
#include "game/ui/MainMenuViewPrefab.h"
#include "game/ui/NetworkCheck.h"
#include "game/ui/SettingViewController.h"
#include "game/ui/SettingsViewPrefab.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"

namespace app {

namespace {
constexpr int OverlayScreensSortingOrder = 5;
}

// Each lambda adapts a prefab's Build to the common ScreenPrefab signature, and the pointer it
// returns converts to ViewBase*. That conversion needs the full class of the view, not just a
// forward declaration.
std::vector<ScreenPrefab> MainMenuScreens() {
    return {
        [](engine::Transform* parent) { return game::ui::LoginViewPrefab::Build(parent); },
        [](engine::Transform* parent) { return game::ui::MainMenuViewPrefab::Build(parent); },
        [](engine::Transform* parent) { return game::ui::MainMenuShopViewPrefab::Build(parent); },
        [](engine::Transform* parent) { return game::ui::InventoryViewPrefab::Build(parent); },
        [](engine::Transform* parent) { return game::ui::LibraryViewPrefab::Build(parent); },
        [](engine::Transform* parent) { return game::ui::LeaderBoardViewPrefab::Build(parent); },
        [](engine::Transform* parent) { return game::ui::MailCenterViewPrefab::Build(parent); },
    };
}

std::vector<ScreenPrefab> MainMenuOverlayScreens() {
    return {
        [](engine::Transform* parent) { return game::ui::EnterNameViewPrefab::Build(parent); },
        [](engine::Transform* parent) { return game::ui::SettingsViewPrefab::Build(parent); },
    };
}

void BuildMainMenuScene() {
    // First: it survives the scene and reads its tuning through the game data holder the loader made. A
    // second one, when the menu comes back, removes itself.
    engine::GameObject::Create("EnergySystem")->AddComponent<game::net::EnergySystem>();

    // Made before the view manager on purpose: the construction order is what lets these screens
    // be updated, and so handle Escape, ahead of the screens beneath them.
    engine::ui::Canvas* overlays =
        game::ui::UiFactory::CreateCanvas("OverlayScreens", OverlayScreensSortingOrder);
    // Holds the overlay screens between their construction and their registration, in list order.
    // The pointers are only borrowed; the objects sit under the overlay canvas.
    std::vector<game::ui::ViewBase*> overlayViews;
    for (const ScreenPrefab& build : MainMenuOverlayScreens()) {
        // A builder that returns null is left out, and the rest of the menu is still built.
        if (game::ui::ViewBase* view = build(overlays->GetTransform())) {
            overlayViews.push_back(view);
        }
    }

    game::ui::ViewManager* views = game::ui::ViewManagerPrefab::Build();
    for (const ScreenPrefab& build : MainMenuScreens()) {
        if (game::ui::ViewBase* view = build(views->GetTransform())) {
            views->AddView(view);
        }
    }
    for (game::ui::ViewBase* view : overlayViews) {
        views->AddView(view);
    }
    // The offline panel of the run's network watcher: while it shows, the screens take no input, also when
    // it came up before this scene did.
    if (auto* watcher = framework::core::ServiceLocator::Get<game::ui::NetworkCheck>("default")) {
        views->AddOverlayUI(watcher->NetworkAlertPanel());
    }
    // The view is looked up by name, so this comes after the login screen has been added.
    views->SetFirstActiveView("login_view");
}

} // namespace app
