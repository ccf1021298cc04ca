#pragma once

#include <functional>
#include <vector>

#include "engine/core/Transform.h"

namespace game::ui {
class ViewBase;
}

namespace app {

// A screen's prefab builder: builds the screen (inactive) under the parent and returns it.
using ScreenPrefab = std::function<game::ui::ViewBase*(engine::Transform* parent)>;

// The screens of the "MainMenu" scene, in scene order. The view manager finds each by its view name. The
// menu screens that the main menu's buttons open ("shop_view", "inventory_view", "library_view",
// "leader_board_view", "mail_center") are added here, each by its prefab builder.
std::vector<ScreenPrefab> MainMenuScreens();

// Screens shown over the current one (they keep it open): they sit on a canvas above the screens and are
// updated before them, so that their Escape handling comes first.
std::vector<ScreenPrefab> MainMenuOverlayScreens();

// Builds the "MainMenu" scene: the energy system, the overlay screens, the view manager with the screens
// and the shared popups; the first screen shown is "login_view".
void BuildMainMenuScene();

} // namespace app
