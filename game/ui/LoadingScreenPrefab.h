#pragma once

namespace framework::core {
class SceneLoader;
}

namespace game::ui {

class LoadingProgressBar;
class LoadingSceneController;

// The "Loading" scene's screens: the splash, the loader screen behind it and the transition bar.
class LoadingScreenPrefab {
public:
    static LoadingSceneController* Build(framework::core::SceneLoader* loader);
    // The transition bar on its own canvas, built inactive.
    static LoadingProgressBar* BuildProgressBar();

    static constexpr int ScreenSortingOrder = 10;
    static constexpr int BarSortingOrder = 80;
};

} // namespace game::ui
