#pragma once

namespace game::ui {

class ViewManager;

// The shell of a screen scene: a screens canvas holding the view manager, and a popups canvas above it
// with the alert, the confirmation, the tooltip bubble and the waiting spinner, wired to the manager.
// Scene builders put their screens under the manager's object and register them with AddView.
class ViewManagerPrefab {
public:
    static ViewManager* Build();
    static constexpr int ScreensSortingOrder = 0;
    static constexpr int PopupsSortingOrder = 50;
};

} // namespace game::ui
